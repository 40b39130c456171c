// How an operator combines its children: every one ("&") or any one ("|").
#pragma once

namespace Brindell::Collections::Tags
{

enum class TagFilterOperatorType
{
    And = 0,
    Or = 1,
};

} // namespace Brindell::Collections::Tags
