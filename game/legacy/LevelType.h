// Which legacy campaign a generator walks.
#pragma once

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

enum class LevelType
{
    story = 0,
    endless = 1,
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
