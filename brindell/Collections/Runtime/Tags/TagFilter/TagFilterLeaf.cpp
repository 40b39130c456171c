// Weighing by one leaf, and the hop into a named filter for "@" leaves.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterLeaf.h"

#include "engine/core/Log.h"

namespace Brindell::Collections::Tags
{
namespace
{
// Gives each item a weight according to a single leaf, and converts leaves from and to text.
// FilterSelf fills the leaf's ItemsWeight first; PropagateExclusion can then zero what a sibling
// rejected, and Clean gives the list back. Tag and id leaves decide through Accepts, while an "@"
// leaf evaluates another filter, copies its weights and keeps it in filterLinked so that the two
// later steps can follow it. The evaluating and visiting marks and a depth counter shared by all
// leaves keep chains of named filters from recursing without end.
TagFilterLeaf::NamedFilterLookup& LookupOverride()
{
    static TagFilterLeaf::NamedFilterLookup lookup;
    return lookup;
}
// Named filters entered and not yet left by the evaluation running now.
int g_namedDepth = 0;

// Lowers the count in its destructor, so the depth is restored on every way out of the scope, an
// exception included.
struct NamedHop
{
    NamedHop() { ++g_namedDepth; }
    ~NamedHop() { --g_namedDepth; }
};
} // namespace

void TagFilterLeaf::SetNamedFilterLookup(NamedFilterLookup _lookup)
{
    LookupOverride() = std::move(_lookup);
}

TagFilter* TagFilterLeaf::FindNamedFilter(const std::string& _filterId)
{
    if (LookupOverride())
        return LookupOverride()(_filterId);
    return FindConfiguredNamedFilter(_filterId);
}

std::unique_ptr<TagFilterLeaf> TagFilterLeaf::FromText(std::string_view _text)
{
    bool excluded = false;
    TagFilterLeafType type = TagFilterLeafType::Tag;
    if (!_text.empty() && _text.front() == '!')
    {
        excluded = true;
        _text.remove_prefix(1);
    }
    // At most one kind mark is taken, and a "!" counts only before it: "#!a" gives an id leaf with
    // the text "!a", not an excluded leaf.
    if (!_text.empty() && _text.front() == '#')
    {
        type = TagFilterLeafType::DefinitionId;
        _text.remove_prefix(1);
    }
    else if (!_text.empty() && _text.front() == '@')
    {
        type = TagFilterLeafType::FilterId;
        _text.remove_prefix(1);
    }
    return std::make_unique<TagFilterLeaf>(Tag(_text), excluded, type);
}

std::string TagFilterLeaf::ToString() const
{
    std::string text = isExcluded ? "!" : "";
    if (tagFilterLeafType == TagFilterLeafType::DefinitionId)
        text += "#";
    else if (tagFilterLeafType == TagFilterLeafType::FilterId)
        text += "@";
    return text + tag.Value();
}

bool TagFilterLeaf::Accepts(const ITaggable* _item)
{
    if (_item == nullptr || !_item->IsEnabled())
        return false;
    if (tagFilterLeafType == TagFilterLeafType::DefinitionId)
    {
        const bool same = Tag(_item->Id()) == tag;
        return isExcluded ? !same : same;
    }
    // The first matching tag settles the answer. An item without tags therefore passes an excluded
    // tag leaf and fails a plain one.
    for (const Tag& itemTag : _item->GetTags())
    {
        const bool matching = tag.Matches(itemTag);
        if (!isExcluded && matching)
            return true;
        if (isExcluded && matching)
            return false;
    }
    return isExcluded;
}

void TagFilterLeaf::FilterSelf(TaggableItems _itemsWithTags)
{
    std::vector<float>& weights = EnsureItemsWeight();
    if (tagFilterLeafType != TagFilterLeafType::FilterId)
    {
        // Items start at 1 and rejected ones drop to 0: four items with the first and third
        // accepted give 1, 0, 1, 0, normalized to 0.5, 0, 0.5, 0.
        ListExtensions::ExMirrorSize(weights, _itemsWithTags, 1.0f);
        for (std::size_t i = 0; i < _itemsWithTags.size(); ++i)
        {
            if (!Accepts(_itemsWithTags[i]))
                weights[i] = 0.0f;
        }
        ListExtensions::ExNormalize(weights);
        return;
    }

    // A named filter: its weights stand for this leaf's. One that cannot be weighed accepts nothing.
    filterLinked = nullptr;
    // The link is cleared before the lookup, so after a failure PropagateExclusion and Clean
    // cannot walk into a filter left from an earlier evaluation.
    TagFilter* named = FindNamedFilter(tag.Value());
    std::string problem;
    // These tests must precede EvaluateSelf, which would otherwise enter a filter that is still
    // busy. Sixteen named filters may be nested; the seventeenth is refused.
    if (named == nullptr)
        problem = "unable to find filter with id \"" + tag.Value() + "\"";
    else if (named->evaluating || named->ItemsWeight == ItemsWeight)
        problem = "filter \"@" + tag.Value() + "\" refers to itself through named filters";
    else if (g_namedDepth >= MAX_NAMED_FILTER_DEPTH)
        problem = "filter \"@" + tag.Value() + "\" is reached through more than " +
                  std::to_string(MAX_NAMED_FILTER_DEPTH) + " named filters";
    if (!problem.empty())
    {
        Engine::Log::Error("TagFilterLeaf.FilterSelf: " + problem + "; it accepts no item");
        ListExtensions::ExResize(weights, static_cast<int>(_itemsWithTags.size()), 0.0f);
        return;
    }
    {
        NamedHop hop;
        named->EvaluateSelf(_itemsWithTags);
    }
    filterLinked = named;
    weights = *named->ItemsWeight;
}

void TagFilterLeaf::PropagateExclusion(const TagFilter& _filterForExclusion, bool _mergeToResult,
                                       TaggableItems _itemsWithTags)
{
    if (ItemsWeight == nullptr || _filterForExclusion.ItemsWeight == nullptr)
        return;
    // The exclusion runs through the named filter's own tree, so its branches can share their
    // weights out again before the result is copied back. If that filter is already being visited,
    // the leaf falls through to plain zeroing.
    if (filterLinked != nullptr && !filterLinked->visiting && filterLinked->ItemsWeight != nullptr)
    {
        filterLinked->visiting = true;
        filterLinked->PropagateExclusion(_filterForExclusion, _mergeToResult, _itemsWithTags);
        filterLinked->visiting = false;
        *ItemsWeight = *filterLinked->ItemsWeight;
        return;
    }
    std::vector<float>& weights = *ItemsWeight;
    const std::vector<float>& excluding = *_filterForExclusion.ItemsWeight;
    // Only an exact 0 rejects. Weights 0.5, 0.25, 0.25 with the first item rejected become 0, 0.5,
    // 0.5 after normalizing.
    for (std::size_t i = 0; i < weights.size() && i < excluding.size(); ++i)
    {
        if (excluding[i] == 0.0f)
            weights[i] = 0.0f;
    }
    ListExtensions::ExNormalize(weights);
}

void TagFilterLeaf::Clean()
{
    FreeItemsWeight();
    if (filterLinked != nullptr && !filterLinked->visiting)
    {
        filterLinked->visiting = true;
        filterLinked->Clean();
        filterLinked->visiting = false;
    }
}

bool TagFilterLeaf::IsMatching(const Tag& _tag)
{
    if (tagFilterLeafType == TagFilterLeafType::FilterId)
    {
        TagFilter* named = FindNamedFilter(tag.Value());
        if (named == nullptr || named->visiting || g_namedDepth >= MAX_NAMED_FILTER_DEPTH)
        {
            Engine::Log::Error("TagFilterLeaf.IsMatching: filter \"@" + tag.Value() +
                               "\" is missing or refers to itself; it matches no tag");
            return false;
        }
        NamedHop hop;
        named->visiting = true;
        const bool matching = named->IsMatching(_tag);
        named->visiting = false;
        return matching;
    }
    const bool matching = tag.Matches(_tag);
    return isExcluded ? !matching : matching;
}

std::unique_ptr<TagFilter> TagFilterLeaf::Clone() const
{
    // Scratch weights and filterLinked are not carried over; the copy looks its named filter up
    // again when it is evaluated.
    auto copy = std::make_unique<TagFilterLeaf>(tag, isExcluded, tagFilterLeafType);
    copy->depth = depth;
    return copy;
}

} // namespace Brindell::Collections::Tags
