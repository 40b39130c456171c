// Turns a filter text ("status=ok && !fontManagerSkip", "[3](a b) || c") into a tree, one
// character at a time with a stack of open groups. The language has no precedence: a group's
// operator is the last "&" or "|" written in it, and operators need blanks around them.
#pragma once

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeaf.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeafType.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterOperator.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brindell::Collections::Tags
{

class TagFilterParser
{
  public:
    // Groups may nest this deep; deeper texts are refused rather than risk the stack.
    static constexpr int MAX_GROUP_DEPTH = 200;

    // The tree, or null with the reason in _error: a bracketed weight that is not a number, a ")"
    // too many followed by anything that needs an open group, or groups nested too deep.
    static std::unique_ptr<TagFilter> TryParse(std::string_view _string, std::string& _error);
    // As TryParse, logging the reason as an error.
    static std::unique_ptr<TagFilter> Parse(std::string_view _string);
    // What a text that parses still gets wrong, as a checker sees it: a group never closed, a ")"
    // without a group, an operator with nothing on one side of it, a negative weight; empty when none.
    // The game reads such texts as they come; tools and checks refuse them.
    static std::string FindMistake(std::string_view _string);
    // TryParse, refusing also a text with a mistake.
    static std::unique_ptr<TagFilter> TryParseWellFormed(std::string_view _string, std::string& _error);

    static void CreateLeaf(TagFilterOperator& _father, std::string_view _leafText, bool _isExcluded,
                           float _weight, TagFilterLeafType _type);
};

} // namespace Brindell::Collections::Tags
