// How operators merge their children's weights; products in an And and sums in an Or is the one in use.
#pragma once

namespace Brindell::Collections::Tags
{

enum class OperatorMergeStrategy
{
    MinMax = 0,
    MulPlus = 1,
};

} // namespace Brindell::Collections::Tags
