// Named filters: parsing on load and the text classifiers of the authoring tools.
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDefinition.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "engine/core/Log.h"

namespace Brindell::Collections::Definitions
{

// Holds a named filter as an owned object, built from text after loading or handed over by code
// through Init. Until either happens, the filter is a leaf made from an empty tag, so Filter() is
// not null after construction. The static classifiers sort a text into definition reference,
// named-filter reference or filter text.
TagFilterDefinition::TagFilterDefinition()
    : filter(std::make_unique<Tags::TagFilterLeaf>(Tag(""), false, Tags::TagFilterLeafType::Tag))
{
    isEnabled = true;
}

void TagFilterDefinition::Init(const std::string& _id, std::unique_ptr<Tags::TagFilterOperator> _filter,
                               const TagList* _tagList)
{
    GenericDefinition::Init(_id, _tagList != nullptr ? *_tagList : TagList());
    // Takes over ownership and destroys the previous filter; a null argument makes Filter() return
    // null.
    filter = std::move(_filter);
}

namespace
{
bool IsReference(std::string_view _str, char _mark)
{
    // The empty test must come before front(). "@fire" is a reference, while "@fire @ice" contains
    // a space and so counts as filter text.
    return !_str.empty() && _str.find(' ') == std::string_view::npos && _str.front() == _mark;
}
} // namespace

bool TagFilterDefinition::IsTargetDefinitionId(std::string_view _str)
{
    return IsReference(_str, '#');
}
bool TagFilterDefinition::IsTagFilterDefinitionId(std::string_view _str)
{
    return IsReference(_str, '@');
}
bool TagFilterDefinition::IsStrTagFilter(std::string_view _str)
{
    return !IsTargetDefinitionId(_str) && !IsTagFilterDefinitionId(_str);
}

void TagFilterDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("databaseKey", databaseKey);
    _fields.Field("allowEmptyFilter", allowEmptyFilter);
    _fields.Field("description", description);
    _fields.Field("tagFilterToParse", tagFilterToParse);
}

void TagFilterDefinition::OnAfterDeserialize()
{
    std::string error;
    std::unique_ptr<Tags::TagFilter> parsed = Tags::TagFilterParser::TryParse(tagFilterToParse, error);
    if (!parsed)
    {
        Engine::Log::Error("TagFilterDefinition.OnAfterDeserialize: named filter \"" + Id() + "\" (" +
                           ResourcePath() + ") does not parse: " + error);
        return;
    }
    // Pointers obtained earlier from Filter() end here, because the old filter is destroyed.
    filter = std::move(parsed);
}

} // namespace Brindell::Collections::Definitions
