// Splitting and matching of tags.
#include "brindell/Collections/Runtime/Tags/Tag.h"

#include "engine/core/Culture.h"

namespace Brindell::Collections::Tags
{

// Derives a tag's identifier and value from its text, on construction and after a load, and
// compares tags by those parts.
Tag::Tag(std::string _str) : value(std::move(_str))
{
    Split();
}

void Tag::Split()
{
    // Splits at the first "=" only: "a=b=c" gives "a" and "b=c".
    const std::size_t equal = value.find('=');
    if (equal == std::string::npos)
    {
        id = value;
        specifiedValue.clear();
        return;
    }
    id = value.substr(0, equal);
    specifiedValue = value.substr(equal + 1);
}

bool Tag::Matches(const Tag& _otherTag) const
{
    if (!Engine::Culture::EqualsOrdinalIgnoreCase(id, _otherTag.id))
        return false;
    if (!HasSpecifiedValue())
        return true;
    return Engine::Culture::EqualsOrdinalIgnoreCase(specifiedValue, _otherTag.specifiedValue);
}

void Tag::OnBeforeSerialize()
{
    // "status=" has an empty value, so it is stored as "status".
    value = specifiedValue.empty() ? id : id + "=" + specifiedValue;
}

void Tag::OnAfterDeserialize()
{
    Split();
}

} // namespace Brindell::Collections::Tags
