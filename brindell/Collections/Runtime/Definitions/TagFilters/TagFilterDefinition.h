// A named tag filter: a filter text parsed when the asset loads, referred to as "@" + its id.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeaf.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterOperator.h"

#include <memory>
#include <string>

namespace Brindell::Collections::Definitions
{

class TagFilterDefinition : public GenericDefinition
{
  public:
    TagFilterDefinition();

    Tags::TagFilter* Filter() const { return filter.get(); }
    const std::string& DatabaseKey() const { return databaseKey; }
    bool AllowEmptyFilter() const { return allowEmptyFilter; }
    const std::string& Description() const { return description; }
    const std::string& FilterText() const { return tagFilterToParse; }

    // A named filter made by code, without a text.
    void Init(const std::string& _id, std::unique_ptr<Tags::TagFilterOperator> _filter,
              const TagList* _tagList);
    using GenericDefinition::Init;

    // "#id", no blank: a reference to one definition; "@id": a reference to a named filter.
    static bool IsTargetDefinitionId(std::string_view _str);
    static bool IsTagFilterDefinitionId(std::string_view _str);
    static bool IsStrTagFilter(std::string_view _str);

    void Transfer(Engine::AssetFields& _fields);
    // Parses the text; a text that does not parse is logged and the filter stays as it was.
    void OnAfterDeserialize() override;

  private:
    std::string databaseKey;
    bool allowEmptyFilter = false;
    std::string description;
    std::unique_ptr<Tags::TagFilter> filter;
    std::string tagFilterToParse;
};

} // namespace Brindell::Collections::Definitions
