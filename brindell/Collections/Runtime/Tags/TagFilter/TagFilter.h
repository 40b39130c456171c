// A parsed tag filter: a tree of operators and leaves that weighs a sequence of tagged items.
// Every weight list an evaluation needs comes from the pool of float lists and goes back when the
// tree is cleaned, so a tree must not be evaluated twice at the same time; a named filter that an
// evaluation reaches again from inside itself is reported and accepts nothing.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Extensions/ListExtensions.h"
#include "brindell/Collections/Runtime/Tags/ITaggable.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Brindell::Collections::Tags
{

using TaggableItems = std::span<const ITaggable* const>;

class TagFilter
{
  public:
    static const Tag WEIGHT_TAG;

    virtual ~TagFilter() = default;

    virtual std::string ToString() const = 0;
    virtual bool IsEmpty() const = 0;
    // Weighs the items into this node's own ItemsWeight.
    virtual void FilterSelf(TaggableItems _itemsWithTags) = 0;
    // Carries the rejections (zero weights) of _filterForExclusion into this node.
    virtual void PropagateExclusion(const TagFilter& _filterForExclusion, bool _mergeToResult,
                                    TaggableItems _itemsWithTags) = 0;
    // Hands every weight list of the tree back to the pool.
    virtual void Clean() = 0;
    virtual bool IsMatching(const Tag& _tag) = 0;
    virtual std::unique_ptr<TagFilter> Clone() const = 0;

    bool CanSimplify() const;
    // Replaces an operator with exactly one child by that child, as long as that holds.
    static std::unique_ptr<TagFilter> ExtractSimplified(std::unique_ptr<TagFilter> _filter);
    static std::unique_ptr<TagFilter> And(std::vector<std::unique_ptr<TagFilter>> _filters);

    // Fills the list with one weight per item: a distribution that adds up to 1, or all zeros.
    void Filter(TaggableItems _itemsWithTags, std::vector<float>* _itemsWeightToFill);
    // Whether the filter gives the one item a weight above 0.
    bool IsMatching(const ITaggable* _item);
    // The index of the item drawn by weight, or -1; the randomizer is a copy.
    template <class Randomizer> int PickIndex(TaggableItems _itemsWithTags, Randomizer _randomizer)
    {
        Pooling::PoolList<float>::Lease weights;
        Filter(_itemsWithTags, weights.Get());
        return PickIndexFrom(*weights, _randomizer);
    }

    // Typed forms over any range of items: pointers, owning pointers or objects that are ITaggable.
    template <class Range> void Filter(const Range& _itemsWithTags, std::vector<float>* _itemsWeightToFill)
    {
        if (_itemsWeightToFill == nullptr)
            return;
        Pooling::PoolList<const ITaggable*>::Lease items;
        Gather(_itemsWithTags, *items);
        Filter(TaggableItems(*items), _itemsWeightToFill);
    }
    // Appends, in order, every item above weight 0 that is of the list's element type.
    template <class Range, class List>
    void FilterAndFill(const Range& _itemsWithTags, List& _filtereditemsToFill)
    {
        Pooling::PoolList<const ITaggable*>::Lease items;
        Gather(_itemsWithTags, *items);
        Pooling::PoolList<float>::Lease weights;
        Filter(TaggableItems(*items), weights.Get());
        std::size_t index = 0;
        for (const auto& item : _itemsWithTags)
        {
            if ((*weights)[index++] > 0.0f)
                AppendIfOfType(_filtereditemsToFill, item);
        }
    }
    template <class T> bool IsMatching(const T& _item)
    {
        if constexpr (std::is_convertible_v<const T&, const ITaggable*>)
            return IsMatching(static_cast<const ITaggable*>(_item));
        else
            return IsMatching(AsTaggable(_item));
    }
    // The item drawn by weight (a pointer to it), or null.
    template <class Range, class Randomizer> auto Pick(const Range& _listToFilter, Randomizer _randomizer)
    {
        Pooling::PoolList<const ITaggable*>::Lease items;
        Gather(_listToFilter, *items);
        const int index = PickIndex(TaggableItems(*items), _randomizer);
        using Element = decltype(ElementPointer(*std::begin(_listToFilter)));
        if (index < 0)
            return Element(nullptr);
        auto it = std::begin(_listToFilter);
        std::advance(it, index);
        return ElementPointer(*it);
    }
    template <class Range, class Randomizer>
    auto EnsurePick(const Range& _listToFilter, Randomizer _randomizer)
    {
        return Pick(_listToFilter, _randomizer);
    }

    // The draw over known weights: the first item whose running sum passes a float drawn in [0, total].
    template <class Randomizer>
    static int PickIndexFrom(std::span<const float> _itemsWeight, Randomizer _randomizer)
    {
        const float total = ListExtensions::ExSum(_itemsWeight);
        const float drawn = _randomizer.Range(0.0f, total);
        float running = 0.0f;
        for (std::size_t i = 0; i < _itemsWeight.size(); ++i)
        {
            running += _itemsWeight[i];
            if (running > drawn)
                return static_cast<int>(i);
        }
        return -1;
    }
    template <class Range, class Randomizer>
    static auto PickFrom(const Range& _itemsWithTags, Randomizer _randomizer,
                         std::span<const float> _itemsWeight)
    {
        const int index = PickIndexFrom(_itemsWeight, _randomizer);
        using Element = decltype(ElementPointer(*std::begin(_itemsWithTags)));
        if (index < 0)
            return Element(nullptr);
        auto it = std::begin(_itemsWithTags);
        std::advance(it, index);
        return ElementPointer(*it);
    }

    // Every item's own weight factor, one per item.
    static void InitWeights(TaggableItems _itemsWithTags, std::vector<float>& _itemsWeight);
    static float GetItemWeightFactor(const ITaggable* _itemWithTags);
    // The share of the total weight held by the items that _filter accepts.
    static float GetNormalizedPercent(TagFilter& _filter, std::span<const float> _weights,
                                      TaggableItems _items);

    int depth = 0;
    // Scratch weights of one evaluation; absent between evaluations.
    std::vector<float>* ItemsWeight = nullptr;

    // The pointer a filter works on for any kind of item.
    template <class T> static const ITaggable* AsTaggable(const T& _item)
    {
        if constexpr (std::is_pointer_v<T>)
            return _item;
        else if constexpr (requires { _item.get(); })
            return _item.get();
        else
            return &_item;
    }

    // Runs FilterSelf while marking the node busy, so that a named filter reached again from
    // inside its own evaluation is seen instead of recursing without end.
    void EvaluateSelf(TaggableItems _itemsWithTags);
    bool evaluating = false;
    // Set while a walk through named filters (exclusion, cleaning, tag tests) is inside this node.
    bool visiting = false;

  protected:
    void FreeItemsWeight();
    std::vector<float>& EnsureItemsWeight();

  private:
    template <class Range> static void Gather(const Range& _range, std::vector<const ITaggable*>& _out)
    {
        for (const auto& item : _range)
            _out.push_back(AsTaggable(item));
    }
    template <class T> static auto ElementPointer(const T& _item)
    {
        if constexpr (std::is_pointer_v<T>)
            return _item;
        else if constexpr (requires { _item.get(); })
            return _item.get();
        else
            return &_item;
    }
    template <class List, class T> static void AppendIfOfType(List& _list, const T& _item)
    {
        using Wanted = typename List::value_type;
        auto pointer = ElementPointer(_item);
        if constexpr (std::is_pointer_v<Wanted>)
        {
            using WantedClass = std::remove_pointer_t<Wanted>;
            using ItemClass = std::remove_pointer_t<decltype(pointer)>;
            if constexpr (std::is_convertible_v<decltype(pointer), Wanted>)
                _list.push_back(pointer);
            else if constexpr (std::is_polymorphic_v<ItemClass>)
            {
                if (auto* cast =
                        dynamic_cast<WantedClass*>(const_cast<std::remove_const_t<ItemClass>*>(pointer)))
                    _list.push_back(cast);
            }
        }
        else
        {
            _list.push_back(*pointer);
        }
    }
};

} // namespace Brindell::Collections::Tags
