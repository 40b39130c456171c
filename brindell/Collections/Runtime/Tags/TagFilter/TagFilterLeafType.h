// What a filter leaf compares: the item's tags, a named filter ("@") or the item's id ("#").
#pragma once

namespace Brindell::Collections::Tags
{

enum class TagFilterLeafType
{
    Tag = 0,
    FilterId = 1,
    DefinitionId = 2,
};

} // namespace Brindell::Collections::Tags
