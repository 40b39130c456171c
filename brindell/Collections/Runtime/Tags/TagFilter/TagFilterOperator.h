// An operator of a filter: an And multiplies its children's weights, an Or adds them by branch
// weight. Groups and leaves are kept in two lists, so the text form puts groups first.
#pragma once

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterBranchLeaf.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterBranchOperator.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterOperatorType.h"

#include <vector>

namespace Brindell::Collections::Tags
{

class TagFilterOperator : public TagFilter
{
  public:
    explicit TagFilterOperator(TagFilterOperatorType _type = TagFilterOperatorType::And)
        : filterOperator(_type)
    {
    }
    TagFilterOperator(TagFilterOperatorType _type, std::vector<std::unique_ptr<TagFilter>> _filters);
    TagFilterOperator(std::vector<TagFilterBranchLeaf> _leaves, TagFilterOperatorType _type,
                      std::vector<TagFilterBranchOperator> _groups);
    // An Or holding the leaf at weight 1.
    explicit TagFilterOperator(std::unique_ptr<TagFilterLeaf> _leaf);
    ~TagFilterOperator() override;

    // An operator goes to the groups, a leaf to the leaves; an absent filter is ignored.
    void AddFilter(std::unique_ptr<TagFilter> _filter, float _weight);
    int Count() const { return static_cast<int>(subFiltersGroups.size() + subFiltersLeaves.size()); }
    float TotalWeight() const;
    void Clear();

    static float MergeWeightsOr(float _w1, float _w2) { return _w1 + _w2; }
    static float MergeWeightsAnd(float _w1, float _w2) { return _w1 * _w2; }
    // The expanded form: an Or of Ands whose branch weights are percentages.
    TagFilterOperator* DevelopFilter();

    std::string ToString() const override;
    bool IsEmpty() const override { return Count() == 0; }
    void FilterSelf(TaggableItems _itemsWithTags) override;
    void PropagateExclusion(const TagFilter& _filterForExclusion, bool _mergeToResult,
                            TaggableItems _itemsWithTags) override;
    void Clean() override;
    bool IsMatching(const Tag& _tag) override;
    using TagFilter::IsMatching;
    std::unique_ptr<TagFilter> Clone() const override;

    TagFilterOperatorType filterOperator;
    bool dontUseFilterWeights = false;
    std::vector<TagFilterBranchOperator> subFiltersGroups;
    std::vector<TagFilterBranchLeaf> subFiltersLeaves;
    std::unique_ptr<TagFilterOperator> developedORFilter;
    bool canDevelop = false;

  private:
    void AndSteps(TaggableItems _itemsWithTags);
    void OrSteps(TaggableItems _itemsWithTags);
    void MergeAnd(std::size_t _count);
    void MergeOr(std::size_t _count);
    bool Merge(std::size_t _count);
    void RescaleToPercent();
};

} // namespace Brindell::Collections::Tags
