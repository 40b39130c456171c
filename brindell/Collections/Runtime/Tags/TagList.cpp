// Joining, searching and printing tag lists.
#include "brindell/Collections/Runtime/Tags/TagList.h"

namespace Brindell::Collections::Tags
{

// Builds a tag list from plain texts, keeping their order and duplicates, and walks it to join,
// search or print the tags.
TagList::TagList(const std::vector<std::string>& _tags)
{
    tags.reserve(_tags.size());
    for (const std::string& text : _tags)
        tags.emplace_back(text);
}

// Writes the link after each tag, then cuts the last one off: "a && b && " becomes "a && b".
std::string TagList::Join(std::string_view _link) const
{
    std::string joined;
    for (const Tag& tag : tags)
    {
        joined += tag.Value();
        joined += _link;
    }
    if (joined.size() > _link.size())
        joined.resize(joined.size() - _link.size());
    return joined;
}

// Stops at the first match; an empty list gives false.
bool TagList::HasMatchingTag(const Tag& _tag) const
{
    for (const Tag& tag : tags)
    {
        if (_tag.Matches(tag))
            return true;
    }
    return false;
}

std::string TagList::ToString() const
{
    std::string text = " [";
    for (std::size_t i = 0; i < tags.size(); ++i)
    {
        if (i > 0)
            text += ", ";
        text += tags[i].Value();
    }
    return text + "]";
}

} // namespace Brindell::Collections::Tags
