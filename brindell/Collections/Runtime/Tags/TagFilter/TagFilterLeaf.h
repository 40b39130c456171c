// A leaf of a filter: a tag to find among the item's tags, an id to compare with the item's
// ("#"), or the name of a named filter that stands in its place ("@"); "!" inverts the first two.
#pragma once

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilter.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeafType.h"

#include <functional>

namespace Brindell::Collections::Tags
{

// The configuration's named filter of that id, or null; defined with the named-filter database.
TagFilter* FindConfiguredNamedFilter(const std::string& _filterId);

class TagFilterLeaf : public TagFilter
{
  public:
    TagFilterLeaf(Tag _tag, bool _isExcluded, TagFilterLeafType _type)
        : tag(std::move(_tag)), isExcluded(_isExcluded), tagFilterLeafType(_type)
    {
    }
    // "!" first, then "#" or "@", then the tag: "!#level1" is an excluded id leaf.
    static std::unique_ptr<TagFilterLeaf> FromText(std::string_view _text);

    bool IsExcluded() const { return isExcluded; }
    const Tag& GetTag() const { return tag; }
    TagFilterLeafType Type() const { return tagFilterLeafType; }
    // The named filter that a "@" leaf weighed last.
    TagFilter* filterLinked = nullptr;

    std::string ToString() const override;
    bool IsEmpty() const override { return false; }
    void FilterSelf(TaggableItems _itemsWithTags) override;
    void PropagateExclusion(const TagFilter& _filterForExclusion, bool _mergeToResult,
                            TaggableItems _itemsWithTags) override;
    void Clean() override;
    bool IsMatching(const Tag& _tag) override;
    using TagFilter::IsMatching;
    std::unique_ptr<TagFilter> Clone() const override;

    // Whether a tag or id leaf accepts the item; absent and disabled items never pass.
    bool Accepts(const ITaggable* _item);

    // Where "@" leaves find named filters; tests may put their own in place (nullptr restores the
    // configuration's named-filter database).
    using NamedFilterLookup = std::function<TagFilter*(const std::string& _filterId)>;
    static void SetNamedFilterLookup(NamedFilterLookup _lookup);
    static TagFilter* FindNamedFilter(const std::string& _filterId);

    // How many named filters one evaluation may pass through inside each other.
    static constexpr int MAX_NAMED_FILTER_DEPTH = 16;

  private:
    Tag tag;
    bool isExcluded;
    TagFilterLeafType tagFilterLeafType;
};

} // namespace Brindell::Collections::Tags
