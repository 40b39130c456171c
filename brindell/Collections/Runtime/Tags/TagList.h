// The stored list of a definition's or an object's tags, in authored order.
#pragma once

#include "brindell/Collections/Runtime/Tags/Tag.h"

#include <span>
#include <string>
#include <vector>

namespace Brindell::Collections::Tags
{

class TagList
{
  public:
    TagList() = default;
    explicit TagList(std::vector<Tag> _tags) : tags(std::move(_tags)) {}
    explicit TagList(const std::vector<std::string>& _tags);
    TagList(std::initializer_list<Tag> _tags) : tags(_tags) {}

    std::vector<Tag>& Tags() { return tags; }
    const std::vector<Tag>& Tags() const { return tags; }
    int Count() const { return static_cast<int>(tags.size()); }

    // The tags' texts joined by the link ("a && b" with " && ").
    std::string Join(std::string_view _link) const;

    // The given tag, as the pattern, matches at least one tag of the list.
    bool HasMatchingTag(const Tag& _tag) const;

    // " [a, b]": the leading blank is part of the form.
    std::string ToString() const;
    std::string EditorLabel() const { return ToString(); }

    auto begin() const { return tags.begin(); }
    auto end() const { return tags.end(); }

  private:
    std::vector<Tag> tags;
};

} // namespace Brindell::Collections::Tags
