// Evaluation entry points shared by every node: filtering, one-item tests, item weight factors.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilter.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/FilterNumber.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterOperator.h"

namespace Brindell::Collections::Tags
{

// Runs a filter node over a span of items to produce their weights, where a weight above 0 means a
// match. Filter and IsMatching both go through EvaluateSelf, which calls the node's FilterSelf;
// ItemsWeight points at the weights, in the caller's list during Filter, and Clean follows each
// run. The evaluating flag guards both entry points against a node that reaches itself.
const Tag TagFilter::WEIGHT_TAG = Tag("weight");

bool TagFilter::CanSimplify() const
{
    const auto* op = dynamic_cast<const TagFilterOperator*>(this);
    return op != nullptr && op->Count() == 1;
}

// Unwraps single-child operators layer by layer: an And holding only an Or that holds one leaf
// comes back as that leaf. Null comes back as null.
std::unique_ptr<TagFilter> TagFilter::ExtractSimplified(std::unique_ptr<TagFilter> _filter)
{
    while (_filter && _filter->CanSimplify())
    {
        auto* op = static_cast<TagFilterOperator*>(_filter.get());
        std::unique_ptr<TagFilter> child;
        if (!op->subFiltersGroups.empty())
            child = std::move(op->subFiltersGroups.front().filter);
        else
            child = std::move(op->subFiltersLeaves.front().filter);
        // The child has already been moved out of the operator, which this assignment destroys.
        _filter = std::move(child);
    }
    return _filter;
}

std::unique_ptr<TagFilter> TagFilter::And(std::vector<std::unique_ptr<TagFilter>> _filters)
{
    return std::make_unique<TagFilterOperator>(TagFilterOperatorType::And, std::move(_filters));
}

void TagFilter::EvaluateSelf(TaggableItems _itemsWithTags)
{
    evaluating = true;
    FilterSelf(_itemsWithTags);
    evaluating = false;
}

std::vector<float>& TagFilter::EnsureItemsWeight()
{
    if (ItemsWeight == nullptr)
        ItemsWeight = Pooling::PoolList<float>::Reserve();
    return *ItemsWeight;
}

void TagFilter::FreeItemsWeight()
{
    if (ItemsWeight != nullptr)
        Pooling::PoolList<float>::Free(ItemsWeight);
    ItemsWeight = nullptr;
}

void TagFilter::Filter(TaggableItems _itemsWithTags, std::vector<float>* _itemsWeightToFill)
{
    if (_itemsWeightToFill == nullptr)
        return;
    if (evaluating)
    {
        // Only a filter that reaches itself can get here; its weights are already in use.
        ListExtensions::ExResize(*_itemsWeightToFill, static_cast<int>(_itemsWithTags.size()), 0.0f);
        return;
    }
    std::vector<float>* held = ItemsWeight;
    // Lends the caller's list to the node for this run. The node's own pointer is put back before
    // Clean, so that Clean does not act on the caller's list.
    ItemsWeight = _itemsWeightToFill;
    EvaluateSelf(_itemsWithTags);
    ItemsWeight = held;
    Clean();
}

bool TagFilter::IsMatching(const ITaggable* _item)
{
    // A filter that reaches itself counts as no match here, which ends the recursion.
    if (evaluating)
        return false;
    Pooling::PoolList<const ITaggable*>::Lease items;
    items->push_back(_item);
    EvaluateSelf(TaggableItems(*items));
    const bool matching = ItemsWeight != nullptr && !ItemsWeight->empty() && (*ItemsWeight)[0] > 0.0f;
    Clean();
    return matching;
}

void TagFilter::InitWeights(TaggableItems _itemsWithTags, std::vector<float>& _itemsWeight)
{
    ListExtensions::ExMirrorSize(_itemsWeight, _itemsWithTags, 0.0f);
    for (std::size_t i = 0; i < _itemsWithTags.size(); ++i)
        _itemsWeight[i] = GetItemWeightFactor(_itemsWithTags[i]);
}

float TagFilter::GetItemWeightFactor(const ITaggable* _itemWithTags)
{
    if (_itemWithTags == nullptr || !_itemWithTags->IsEnabled())
        return 0.0f;
    const Tag* weightTag = nullptr;
    for (const Tag& tag : _itemWithTags->GetTags())
    {
        // There is no early exit, so the last weight tag counts: "weight=2" followed by "weight=3"
        // gives 3.
        if (WEIGHT_TAG.Matches(tag))
            weightTag = &tag;
    }
    if (weightTag == nullptr || weightTag->SpecifiedValue().empty())
        return 1.0f;
    float factor = 0.0f;
    // A value that is no number, as in "weight=abc", gives 0 rather than the default 1.
    return TryReadFilterNumber(weightTag->SpecifiedValue(), factor) ? factor : 0.0f;
}

float TagFilter::GetNormalizedPercent(TagFilter& _filter, std::span<const float> _weights,
                                      TaggableItems _items)
{
    float total = 0.0f;
    float accepted = 0.0f;
    // Stops at the shorter list. With weights 1 and 3 and only the second item accepted, the
    // result is 3 / 4 = 0.75.
    for (std::size_t i = 0; i < _items.size() && i < _weights.size(); ++i)
    {
        total += _weights[i];
        if (_filter.IsMatching(_items[i]))
            accepted += _weights[i];
    }
    return accepted / total;
}

} // namespace Brindell::Collections::Tags
