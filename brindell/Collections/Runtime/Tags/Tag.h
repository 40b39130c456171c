// A tag: an identifier, optionally followed by "=" and a value ("status=ok"). Tags are the words
// of the tag-filter language and carry small per-item data such as a game id.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Brindell::Collections::Tags
{

class Tag
{
  public:
    Tag() = default;
    Tag(std::string _str); // NOLINT: texts convert to tags implicitly, as authored data writes them
    Tag(std::string_view _str) : Tag(std::string(_str)) {}
    Tag(const char* _str) : Tag(std::string(_str != nullptr ? _str : "")) {}

    const std::string& Value() const { return value; }
    const std::string& Id() const { return id; }
    const std::string& SpecifiedValue() const { return specifiedValue; }
    bool HasSpecifiedValue() const { return !specifiedValue.empty(); }

    operator const std::string&() const { return value; }
    const std::string& ToString() const { return value; }

    // Identifier and value equal, ordinal and case-sensitive.
    bool operator==(const Tag& _other) const
    {
        return id == _other.id && specifiedValue == _other.specifiedValue;
    }

    // This tag is the pattern: identifiers equal ignoring case, and values too when the pattern has one.
    bool Matches(const Tag& _otherTag) const;

    // The storage hooks: the stored text is rebuilt from the parts, and the parts split again on load.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

  private:
    void Split();

    std::string value;
    std::string id;
    std::string specifiedValue;
};

} // namespace Brindell::Collections::Tags

template <> struct std::hash<Brindell::Collections::Tags::Tag>
{
    // The identifier alone: equal tags share it, and so do tags that differ only by value.
    std::size_t operator()(const Brindell::Collections::Tags::Tag& _tag) const
    {
        return std::hash<std::string>{}(_tag.Id());
    }
};
