// The base of every authored definition: an asset whose name is its id, an enabled flag and tags,
// with the tag queries content code reads tagged properties with ("gameId=ClassicTrack").
#pragma once

#include "brindell/Collections/Runtime/Tags/ITaggable.h"
#include "brindell/Collections/Runtime/Tags/TagList.h"
#include "brindell/GameObjects/Runtime-Extensions/EngineObjectExtensions.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"

#include "brindell/Collections/Runtime/InsertionOrderedMap.h"
#include <initializer_list>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brindell::Collections::Definitions
{

using Tags::Tag;
using Tags::TagList;

class GenericDefinition : public Engine::Asset, public Tags::ITaggable
{
  public:
    GenericDefinition() = default;

    virtual std::string ToString() const;
    // "{DISABLED }#id [tags] (of type Class, at )".
    std::string ToString(bool _addExtendedInfo) const;

    // The asset's name, taken on the first read and kept afterwards.
    const std::string& Id() const override;
    bool IsEnabled() const final { return isEnabled; }
    std::span<const Tag> GetTags() const override { return tags.Tags(); }
    const TagList& Tags() const { return tags; }
    virtual bool ShouldTestDatabasePresence() const { return true; }

    // Names the definition (its id unless Id was read before) and sets its tags.
    virtual void Init(const std::string& _id, TagList _tags);
    void Init(const std::string& _id, std::vector<Tag> _tags) { Init(_id, TagList(std::move(_tags))); }

    bool HasTag(const Tag& _searchedTag) const;
    int CountTag(const Tag& _searchedTag) const;
    // The first tag the searched one matches, or a tag made from the empty text.
    Tag GetFirstTag(const Tag& _searchedTag) const;
    std::optional<Tag> TryGetFirstTag(const Tag& _searchedTag) const;
    void FillWithTagsMatching(std::vector<Tag>& _tagsToFill, const Tag& _searchedTag) const;
    // The value of the first matching tag ("" when it has none); nothing when no tag matches.
    std::optional<std::string> GetTagValue(const Tag& _tag) const;
    bool IsTestAsset() const { return false; }
    // Each definition satisfies the other's tags taken as a filter.
    bool HasMatchingTagWith(const GenericDefinition& _otherdefinition) const;

    // The message, then the definition's class, id and path: how content code reports one definition.
    std::string BuildDetailedMessage(std::string_view _msg,
                                     std::initializer_list<Engine::FormatArg> _msgFormatParams = {}) const;

    // The class name content records use, else the C++ class name without its namespaces.
    std::string ShortClassName() const;

    // An id table from a list: absent items and repeated ids are skipped with a warning.
    template <class U>
    static InsertionOrderedMap<std::string, U*> ListToDictionary(const std::vector<U*>& _list,
                                                                 const Engine::Asset* _source);

    void Transfer(Engine::AssetFields& _fields);
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

  protected:
    bool isEnabled = true;
    TagList tags;

  private:
    mutable std::string id;
};

// Text forms of id tables and definition lists for the messages above.
std::string DefinitionTableText(const std::vector<std::string>& _ids);
std::string DefinitionListText(const std::vector<const GenericDefinition*>& _list);

template <class U>
InsertionOrderedMap<std::string, U*> GenericDefinition::ListToDictionary(const std::vector<U*>& _list,
                                                                         const Engine::Asset* _source)
{
    InsertionOrderedMap<std::string, U*> dictionary;
    std::unordered_map<std::string, int> positions;
    std::vector<std::string> order;
    int counter = 0;
    for (U* item : _list)
    {
        if (item == nullptr)
        {
            std::vector<const GenericDefinition*> all(_list.begin(), _list.end());
            Engine::Log::Warning(
                "Definition dictionary building: null found in the list :" + DefinitionListText(all) +
                " at " + GameObjects::EngineObjectExtensions::ExGetEditorAssetPath(_source, "no_path_found"));
        }
        else if (auto kept = positions.find(item->Id()); kept != positions.end())
        {
            const std::string table = DefinitionTableText(order);
            const Engine::FormatArg args[] = {kept->second, counter, item->Id(), item->Name(), table};
            Engine::Log::Warning(Engine::CompositeFormat("Definition dict: Duplicate found at indices {0} et "
                                                         "{1} - Id {2} (file: {3}) will not be added "
                                                         "to definitions in {4}",
                                                         args));
        }
        else
        {
            dictionary.insert_or_assign(item->Id(), item);
            positions.emplace(item->Id(), counter);
            order.push_back(item->Id());
        }
        ++counter;
    }
    return dictionary;
}

} // namespace Brindell::Collections::Definitions
