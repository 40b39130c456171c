// Weighing by And and Or operators, their text form and the expanded form.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterOperator.h"

#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"

namespace Brindell::Collections::Tags
{

// Combines the weights of child leaves and groups, held in two separate lists, into one weight per
// item. FilterSelf either weighs the children directly, through AndSteps or OrSteps, or passes the
// items to the flat form built by DevelopFilter: a single Or over leaves and Ands of leaves, which
// is kept for later calls. In an And, exclusions travel between siblings before the merge. The
// merges read the children's ItemsWeight, so children must be weighed before Merge or
// PropagateExclusion runs, and Clean comes last.
TagFilterOperator::TagFilterOperator(TagFilterOperatorType _type,
                                     std::vector<std::unique_ptr<TagFilter>> _filters)
    : filterOperator(_type)
{
    for (auto& filter : _filters)
        AddFilter(std::move(filter), 1.0f);
}

// Takes the branches with their weights untouched, so an absent weight stays -1 here, whereas the
// other constructors give each child a weight of 1.
TagFilterOperator::TagFilterOperator(std::vector<TagFilterBranchLeaf> _leaves, TagFilterOperatorType _type,
                                     std::vector<TagFilterBranchOperator> _groups)
    : filterOperator(_type), subFiltersGroups(std::move(_groups)), subFiltersLeaves(std::move(_leaves))
{
}

TagFilterOperator::TagFilterOperator(std::unique_ptr<TagFilterLeaf> _leaf)
    : filterOperator(TagFilterOperatorType::Or)
{
    AddFilter(std::move(_leaf), 1.0f);
}

TagFilterOperator::~TagFilterOperator() = default;

// Sorts the child into the group or leaf list by its dynamic type and takes ownership. Null is
// ignored, and a filter of neither kind is destroyed on return.
void TagFilterOperator::AddFilter(std::unique_ptr<TagFilter> _filter, float _weight)
{
    if (!_filter)
        return;
    if (auto* op = dynamic_cast<TagFilterOperator*>(_filter.get()))
    {
        // The base pointer lets go only after the cast has succeeded, because op points to the
        // same object and becomes its sole handle until the new unique_ptr takes it.
        _filter.release();
        subFiltersGroups.push_back({_weight, std::unique_ptr<TagFilterOperator>(op)});
    }
    else if (auto* leaf = dynamic_cast<TagFilterLeaf*>(_filter.get()))
    {
        _filter.release();
        subFiltersLeaves.push_back({_weight, std::unique_ptr<TagFilterLeaf>(leaf)});
    }
}

// The divisor that turns a branch weight into a share of the whole; it is 0 for an operator
// without children.
float TagFilterOperator::TotalWeight() const
{
    float total = 0.0f;
    for (const auto& leaf : subFiltersLeaves)
        total += leaf.weight;
    for (const auto& group : subFiltersGroups)
        total += group.weight;
    return total;
}

void TagFilterOperator::Clear()
{
    subFiltersGroups.clear();
    subFiltersLeaves.clear();
}

std::string TagFilterOperator::ToString() const
{
    const bool isOr = filterOperator == TagFilterOperatorType::Or;
    const std::string separator = isOr ? " || " : " && ";
    std::string text;
    // Groups are written before leaves whatever order they were added in: an And given the leaf c
    // and then a group reads "(...) && c".
    for (std::size_t i = 0; i < subFiltersGroups.size(); ++i)
    {
        if (isOr)
            text.append("[").append(Engine::FormatFloat(subFiltersGroups[i].weight)).append("]");
        text.append("(").append(subFiltersGroups[i].filter->ToString()).append(")");
        if (!subFiltersLeaves.empty() || i + 1 < subFiltersGroups.size())
            text += separator;
    }
    for (std::size_t i = 0; i < subFiltersLeaves.size(); ++i)
    {
        if (isOr && !dontUseFilterWeights)
            text.append("[").append(Engine::FormatFloat(subFiltersLeaves[i].weight)).append("]");
        text += subFiltersLeaves[i].filter->ToString();
        if (i + 1 < subFiltersLeaves.size())
            text += separator;
    }
    return text;
}

void TagFilterOperator::FilterSelf(TaggableItems _itemsWithTags)
{
    std::vector<float>& weights = EnsureItemsWeight();
    // The expanded form does the weighing and writes straight into this node's list; the node's
    // own children are not weighed on this path.
    if (canDevelop)
    {
        DevelopFilter()->Filter(_itemsWithTags, &weights);
    }
    else if (IsEmpty())
    {
        // An operator without children restricts nothing, so the items keep their own weight
        // factors instead of dropping to 0.
        InitWeights(_itemsWithTags, weights);
    }
    else if (filterOperator == TagFilterOperatorType::And)
    {
        AndSteps(_itemsWithTags);
    }
    else if (filterOperator == TagFilterOperatorType::Or)
    {
        OrSteps(_itemsWithTags);
    }
    else
    {
        Engine::Log::Warning("unkown operator");
    }
    ListExtensions::ExNormalize(weights);
}

void TagFilterOperator::AndSteps(TaggableItems _itemsWithTags)
{
    // All children are weighed before any exclusion starts, because a leaf returns from
    // PropagateExclusion unchanged when either its own list or the excluding one is absent.
    for (auto& group : subFiltersGroups)
        group.filter->FilterSelf(_itemsWithTags);
    for (auto& leaf : subFiltersLeaves)
        leaf.filter->FilterSelf(_itemsWithTags);

    // Every child first loses what any sibling rejects, so an Or below shares its weights
    // among the items the And can still accept.
    auto propagateFrom = [&](const TagFilter& _excluding)
    {
        for (auto& group : subFiltersGroups)
        {
            if (group.filter.get() != &_excluding)
                group.filter->PropagateExclusion(_excluding, true, _itemsWithTags);
        }
        for (auto& leaf : subFiltersLeaves)
        {
            if (leaf.filter.get() != &_excluding)
                leaf.filter->PropagateExclusion(_excluding, true, _itemsWithTags);
        }
    };
    // Each child takes a turn as the excluder, so rejections reach siblings in both directions.
    // Leaves accepting items 1 and 2, and items 2 and 3, both end with weight on item 2 alone.
    for (auto& group : subFiltersGroups)
        propagateFrom(*group.filter);
    for (auto& leaf : subFiltersLeaves)
        propagateFrom(*leaf.filter);

    MergeAnd(_itemsWithTags.size());
}

void TagFilterOperator::OrSteps(TaggableItems _itemsWithTags)
{
    for (auto& leaf : subFiltersLeaves)
        leaf.filter->FilterSelf(_itemsWithTags);
    for (auto& group : subFiltersGroups)
        group.filter->FilterSelf(_itemsWithTags);
    MergeOr(_itemsWithTags.size());
}

void TagFilterOperator::MergeAnd(std::size_t _count)
{
    std::vector<float>& weights = EnsureItemsWeight();
    // Items start at 1 so that the children's weights alone decide the result; a child that has
    // not been weighed is passed over and rejects nothing.
    ListExtensions::ExResize(weights, static_cast<int>(_count), 1.0f);
    auto multiply = [&](const TagFilter& _child)
    {
        if (_child.ItemsWeight == nullptr)
            return;
        const std::vector<float>& childWeights = *_child.ItemsWeight;
        for (std::size_t i = 0; i < weights.size() && i < childWeights.size(); ++i)
            weights[i] = MergeWeightsAnd(weights[i], childWeights[i]);
    };
    for (auto& group : subFiltersGroups)
        multiply(*group.filter);
    for (auto& leaf : subFiltersLeaves)
        multiply(*leaf.filter);
    ListExtensions::ExNormalize(weights);
}

void TagFilterOperator::MergeOr(std::size_t _count)
{
    std::vector<float>& weights = EnsureItemsWeight();
    // Branch weights matter only relative to their sum: a leaf of weight 3 beside a group of
    // weight 1 gives a total of 4 and shares of 0.75 and 0.25.
    const float total = TotalWeight();
    ListExtensions::ExResize(weights, static_cast<int>(_count), 0.0f);
    auto add = [&](const TagFilter& _child, float _branchWeight)
    {
        if (_child.ItemsWeight == nullptr)
            return;
        const std::vector<float>& childWeights = *_child.ItemsWeight;
        for (std::size_t i = 0; i < weights.size() && i < childWeights.size(); ++i)
        {
            // Without branch weights, acceptance is all that counts: an item gets 1 however many
            // children accept it, and normalizing then gives all accepted items equal weight.
            if (dontUseFilterWeights)
                weights[i] = MergeWeightsOr(childWeights[i], weights[i]) > 0.0f ? 1.0f : 0.0f;
            else
                weights[i] = MergeWeightsOr(weights[i], childWeights[i] * (_branchWeight / total));
        }
    };
    for (auto& leaf : subFiltersLeaves)
        add(*leaf.filter, leaf.weight);
    for (auto& group : subFiltersGroups)
        add(*group.filter, group.weight);
    ListExtensions::ExNormalize(weights);
}

// Returns false for an operator that is neither And nor Or, leaving the weights as they were.
bool TagFilterOperator::Merge(std::size_t _count)
{
    if (filterOperator == TagFilterOperatorType::And)
        MergeAnd(_count);
    else if (filterOperator == TagFilterOperatorType::Or)
        MergeOr(_count);
    else
    {
        Engine::Log::Warning("unkown operator");
        return false;
    }
    return true;
}

// Children are corrected first and this node is merged again from them, so branches keep their
// shares. Take an Or of equal branches a, on items 1 and 2, and b, on item 3: its weights are
// 0.25, 0.25, 0.5. When item 1 is rejected, a moves its whole half to item 2, giving 0, 0.5, 0.5;
// zeroing the merged list alone would give 0, 1/3, 2/3.
void TagFilterOperator::PropagateExclusion(const TagFilter& _filterForExclusion, bool _mergeToResult,
                                           TaggableItems _itemsWithTags)
{
    for (auto& group : subFiltersGroups)
    {
        if (group.filter.get() != &_filterForExclusion)
            group.filter->PropagateExclusion(_filterForExclusion, true, _itemsWithTags);
    }
    for (auto& leaf : subFiltersLeaves)
    {
        if (leaf.filter.get() != &_filterForExclusion)
            leaf.filter->PropagateExclusion(_filterForExclusion, true, _itemsWithTags);
    }
    // A node that was never weighed has no list to correct, and merging would create one through
    // EnsureItemsWeight.
    if (_mergeToResult && ItemsWeight != nullptr)
        Merge(_itemsWithTags.size());
}

// Every child is visited, as each node holds a list of its own; a leaf carries the walk on into
// the named filter it linked.
void TagFilterOperator::Clean()
{
    FreeItemsWeight();
    for (auto& leaf : subFiltersLeaves)
        leaf.filter->Clean();
    for (auto& group : subFiltersGroups)
        group.filter->Clean();
}

// Tests one tag on its own, without branch weights. Every child of an And must match that same
// tag, whereas an item being weighed can satisfy the children with different tags. An operator
// without children matches, whether And or Or.
bool TagFilterOperator::IsMatching(const Tag& _tag)
{
    if (filterOperator == TagFilterOperatorType::And)
    {
        for (auto& group : subFiltersGroups)
        {
            if (!group.filter->IsMatching(_tag))
                return false;
        }
        for (auto& leaf : subFiltersLeaves)
        {
            if (!leaf.filter->IsMatching(_tag))
                return false;
        }
        return true;
    }
    if (filterOperator == TagFilterOperatorType::Or)
    {
        if (IsEmpty())
            return true;
        for (auto& group : subFiltersGroups)
        {
            if (group.filter->IsMatching(_tag))
                return true;
        }
        for (auto& leaf : subFiltersLeaves)
        {
            if (leaf.filter->IsMatching(_tag))
                return true;
        }
        return false;
    }
    return false;
}

// Copies the tree and its settings but not the expanded form or any scratch weights, so the copy
// builds its own expansion when it needs one. AddFilter sorts the cloned children back into their
// lists with their weights.
std::unique_ptr<TagFilter> TagFilterOperator::Clone() const
{
    auto copy = std::make_unique<TagFilterOperator>(filterOperator);
    copy->depth = depth;
    copy->dontUseFilterWeights = dontUseFilterWeights;
    copy->canDevelop = canDevelop;
    for (const auto& group : subFiltersGroups)
    {
        std::unique_ptr<TagFilter> child = group.filter->Clone();
        copy->AddFilter(std::move(child), group.weight);
    }
    for (const auto& leaf : subFiltersLeaves)
        copy->AddFilter(leaf.filter->Clone(), leaf.weight);
    return copy;
}

void TagFilterOperator::RescaleToPercent()
{
    // The total is taken before any weight changes, as both loops must divide by the same sum.
    // Weights 1 and 3 become 25 and 75; the ratios stay, so scaling again does no harm.
    const float total = TotalWeight();
    for (auto& leaf : subFiltersLeaves)
        leaf.weight = leaf.weight * 100.0f / total;
    for (auto& group : subFiltersGroups)
        group.weight = group.weight * 100.0f / total;
}

// Rewrites the tree as one Or by spreading each And over the alternatives below it: c && (a || b)
// becomes (c && a) || (c && b). The result belongs to this node, so callers must not delete the
// returned pointer.
TagFilterOperator* TagFilterOperator::DevelopFilter()
{
    if (developedORFilter)
    {
        developedORFilter->RescaleToPercent();
        return developedORFilter.get();
    }
    std::vector<TagFilterOperator*> developedGroups;
    // Groups are expanded first, so the code below meets only flat terms. The pointers stay valid
    // because each group owns its expansion.
    for (auto& group : subFiltersGroups)
        developedGroups.push_back(group.filter->DevelopFilter());
    developedORFilter = std::make_unique<TagFilterOperator>(TagFilterOperatorType::Or);
    // FilterSelf would expand a form with canDevelop set once more instead of weighing its
    // children.
    developedORFilter->canDevelop = false;
    TagFilterOperator& developed = *developedORFilter;

    if (filterOperator == TagFilterOperatorType::And)
    {
        if (Count() > 0)
        {
            // An odometer over one term of each developed group, the first group turning fastest.
            std::vector<std::size_t> digits(developedGroups.size(), 0);
            // Makes one And per choice of a term from each group, so the number of Ands is the
            // product of the term counts. With groups a 25, b 75 and x 50, y 50 the order is ax,
            // bx, ay, by, with products 1250, 3750, 1250, 3750, which the final rescale turns into
            // 12.5, 37.5, 12.5, 37.5.
            while (true)
            {
                auto combination = std::make_unique<TagFilterOperator>(TagFilterOperatorType::And);
                combination->canDevelop = false;
                // The And's own leaves apply to every alternative, so each combination gets its
                // own clones of them.
                for (const auto& leaf : subFiltersLeaves)
                    combination->AddFilter(leaf.filter->Clone(), 1.0f);
                float weight = 1.0f;
                for (std::size_t g = 0; g < developedGroups.size(); ++g)
                {
                    const TagFilterOperator& terms = *developedGroups[g];
                    const std::size_t k = digits[g];
                    // A digit counts through the group's leaves first and then its nested groups:
                    // with two leaves, digit 2 means nested group 0.
                    if (k < terms.subFiltersLeaves.size())
                    {
                        weight *= terms.subFiltersLeaves[k].weight;
                        combination->AddFilter(terms.subFiltersLeaves[k].filter->Clone(), 1.0f);
                    }
                    else if (k - terms.subFiltersLeaves.size() < terms.subFiltersGroups.size())
                    {
                        const auto& term = terms.subFiltersGroups[k - terms.subFiltersLeaves.size()];
                        weight *= term.weight;
                        // Copying the leaves alone loses nothing, since the nested groups of an
                        // expanded form are Ands built from leaves only.
                        for (const auto& leaf : term.filter->subFiltersLeaves)
                            combination->AddFilter(leaf.filter->Clone(), 1.0f);
                    }
                    else
                    {
                        weight *= 0.0f;
                    }
                }
                developed.AddFilter(std::move(combination), weight);

                // A digit that reaches its term count returns to 0 and carries into the next; a
                // carry past the last one means all combinations are made. Without groups there
                // are no digits, and the loop ends after one pass.
                std::size_t g = 0;
                for (; g < digits.size(); ++g)
                {
                    const std::size_t termCount =
                        std::max<std::size_t>(1, static_cast<std::size_t>(developedGroups[g]->Count()));
                    if (++digits[g] < termCount)
                        break;
                    digits[g] = 0;
                }
                if (g == digits.size())
                    break;
            }
        }
    }
    else
    {
        for (std::size_t g = 0; g < subFiltersGroups.size(); ++g)
        {
            const float groupWeight = subFiltersGroups[g].weight;
            const TagFilterOperator& terms = *developedGroups[g];
            // A group's weight is split among its terms in proportion: in [3](a || b) || [1]c with
            // a and b at 50 each, both get 3 / 100 * 50 = 1.5, and c keeps 1. The final rescale
            // gives 37.5, 37.5 and 25.
            const float total = terms.TotalWeight();
            for (const auto& leaf : terms.subFiltersLeaves)
                developed.AddFilter(leaf.filter->Clone(), groupWeight / total * leaf.weight);
            for (const auto& group : terms.subFiltersGroups)
                developed.AddFilter(group.filter->Clone(), groupWeight / total * group.weight);
        }
        for (const auto& leaf : subFiltersLeaves)
            developed.AddFilter(leaf.filter->Clone(), leaf.weight);
    }
    developed.RescaleToPercent();
    return &developed;
}

} // namespace Brindell::Collections::Tags
