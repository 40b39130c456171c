// The axis along which a carousel compares its items.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

enum class ListAxis
{
    X = 0,
    Y = 1,
    Z = 2,
};

} // namespace Brindell::Zintar2::FrontEnd
