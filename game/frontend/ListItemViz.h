// A carousel row: an item view of its own definition that owns an ordered list of item views laid out on
// a moving child object, the rail. It drags, flings with friction, snaps to the nearest item, keeps to its
// bounds, raises hover, selection and click events, moves to a given item in a timed move, and drives its
// selection indicator. Rows nest: a row is an item of the row above, and clicks bubble up.
#pragma once

#include "game/frontend/IScrollList.h"
#include "game/frontend/ItemViz.h"
#include "game/frontend/ListAxis.h"
#include "game/frontend/SelectionIndicator.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

template <class T, class Q, class U> class ListItemViz : public ItemViz<T>, public IScrollList
{
  public:
    static constexpr float DEFAULT_FRICTION_TICK = 1.0f;
    // The frame rate at which a fling's friction is the per-frame factor it names.
    static constexpr float FRICTION_REFERENCE_FPS = 30.0f;

    Engine::Event<> OnItemSelected;
    Engine::Event<> OnItemHovered;
    Engine::Event<> OnItemClicked;

    ListAxis listAxis = ListAxis::X;
    float autoScrollSpeedThreshold = 0.5f;
    float frictionTick = DEFAULT_FRICTION_TICK;
    SelectionIndicator* selectionIndicator = nullptr;

    float FrictionTick() const { return frictionTick; }
    bool ItemsGenerated() const { return itemsGenerated; }
    float AutoScrollSpeedAtStartValue() const { return autoScrollSpeedAtStart; }
    virtual float AutoScrollSpeedAtStart() const { return autoScrollSpeedAtStart; }
    const std::vector<U*>& Items() const { return items; }

    // The rail: its local position is the scroll position.
    Engine::Transform& ItemsContainer()
    {
        if (rail == nullptr)
        {
            Engine::GameObject* created = Engine::GameObject::Create("[Rail]", &this->GetGameObject());
            rail = &created->GetTransform();
            rail->SetLocalPosition(glm::vec3(0.0f));
        }
        return *rail;
    }
    void SetItemsContainer(Engine::Transform& _rail) { rail = &_rail; }

    // ---- Queries ----

    glm::vec3 StartBoundary() const override { return glm::vec3(0.0f); }
    bool IsScrolling() const override { return autoScrollEnabled || reachTarget || manualScroll; }
    bool IsAutoScrolling() const { return autoScrollEnabled; }
    bool IsManualScrolling() const { return manualScroll; }
    bool IsReachingTarget() const { return reachTarget; }
    // A move onto an item (GotoDistance) is under way, before the rail snaps and scrolls no more.
    bool IsGoingToItem() const { return gotoSequence.IsActive(); }
    virtual bool HideItemsWhenOutOfScreen() const { return true; }
    static float ScreenWidthSize()
    {
        const Engine::ScreenInfo screen = Engine::Device::Screen();
        const float dpi = screen.dpi > 0.0f ? screen.dpi : 96.0f;
        return static_cast<float>(screen.width) / dpi;
    }

    U* SelectedItem() const { return selectedItem; }
    U* PreviouslySelectedItem() const { return previouslySelectedItem; }
    U* ClickedItem() const { return clickedItem; }
    void SetClickedItem(U* _item) { clickedItem = _item; }
    virtual void ResetClickedItem() { clickedItem = nullptr; }
    U* ItemById(std::string_view _gameId) const
    {
        for (U* item : items)
            if (const auto* definition =
                    dynamic_cast<const Definitions::ZT2GenericDefinition*>(item->Definition());
                definition != nullptr && definition->GameId() == _gameId)
                return item;
        return nullptr;
    }
    U* GetItemRelativeToItemViz(const U* _item, int _offset) const
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == _item)
            {
                const long index = static_cast<long>(i) + _offset;
                return index >= 0 && index < static_cast<long>(items.size())
                           ? items[static_cast<std::size_t>(index)]
                           : nullptr;
            }
        return nullptr;
    }
    U* GetItemRelativeToSelected(int _offset) const
    {
        return GetItemRelativeToItemViz(selectedItem, _offset);
    }
    U* SelectedItemPrevious() const { return GetItemRelativeToSelected(-1); }
    U* SelectedItemNext() const { return GetItemRelativeToSelected(+1); }
    glm::vec3 TargetItemByDefinition(const Q* _definition) const
    {
        for (U* item : items)
            if (item->Definition() == _definition)
                return item->GetTransform().GetLocalPosition();
        return glm::vec3(0.0f);
    }
    glm::vec3 FirstTargetItem() const
    {
        return items.empty() ? glm::vec3(0.0f) : items.front()->GetTransform().GetLocalPosition();
    }
    const Q* FirstItemDefinition() const { return items.empty() ? nullptr : items.front()->Definition(); }
    float GetAxisPosition(const glm::vec3& _vector) const { return _vector[static_cast<int>(listAxis)]; }
    void SetAxisPosition(glm::vec3& _vector, float _value) const
    {
        _vector[static_cast<int>(listAxis)] = _value;
    }
    template <class F> void ForEach(F&& _action) const
    {
        for (U* item : items)
            _action(*item);
    }

    // ---- Targeting ----

    // The rail position that centres the item nearest to the candidate position; the nearest item becomes
    // the selected one. Ties keep the earlier item.
    virtual glm::vec3 Target(glm::vec3 _position)
    {
        previouslySelectedItem = selectedItem;
        selectedItem = items.empty() ? nullptr : items.front();
        ++targetingCount;
        float best = -GetAxisPosition(StartBoundary());
        const float axis = GetAxisPosition(_position);
        for (U* item : items)
        {
            const float value = -GetAxisPosition(item->GetTransform().GetLocalPosition());
            if (std::abs(axis - value) < std::abs(axis - best))
            {
                selectedItem = item;
                best = value;
            }
        }
        SetAxisPosition(_position, best);
        return _position;
    }
    // How many targetings ran: the hover checks count the ones they have seen.
    virtual unsigned TargetingCount() const { return targetingCount; }
    // The latest targeting changed the selection.
    virtual bool HoveredItemChanged() const { return selectedItem != previouslySelectedItem; }

    // ---- Building ----

    virtual void GenerateItems()
    {
        for (U* item : items)
            SubscribeClick(*item);
        itemsGenerated = true;
    }
    virtual void ClearItems()
    {
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            items[i]->OnClicked.Unsubscribe(clickSubscriptions[i]);
            Engine::Object::DestroyImmediate(&items[i]->GetGameObject());
        }
        items.clear();
        clickSubscriptions.clear();
        selectedItem = nullptr;
    }

    // ---- Scrolling ----

    void Scroll(glm::vec2 _delta) override
    {
        selectedItemAtScrollStart = selectedItem;
        autoScrollEnabled = false;
        manualScroll = true;
        Engine::Transform& container = ItemsContainer();
        container.SetLocalPosition(container.GetLocalPosition() + glm::vec3(_delta.x, _delta.y, 0.0f));
        Target(container.GetLocalPosition());
    }
    void AutoScroll(glm::vec2 _speed, float _friction) override
    {
        autoScrollEnabled = true;
        reachTarget = false;
        manualScroll = false;
        friction = _friction;
        autoScrollSpeed = glm::vec3(_speed.x, _speed.y, 0.0f);
        const Engine::ScreenInfo screen = Engine::Device::Screen();
        autoScrollSpeedAtStart = glm::length(_speed) / (screen.dpi > 0.0f ? screen.dpi : 96.0f);
        if (glm::length(_speed) < 0.1f)
            reachTarget = true;
    }
    virtual void StopScroll()
    {
        autoScrollEnabled = false;
        Engine::Transform& container = ItemsContainer();
        container.SetLocalPosition(Target(container.GetLocalPosition()));
    }
    void ReachTarget() { reachTarget = true; }

    // Moves the rail's x by -_distance over _duration, then snaps onto the nearest item and calls back.
    void GotoDistance(float _distance, float _duration, std::function<void()> _endCallback)
    {
        Engine::Transform& container = ItemsContainer();
        gotoSequence.Kill();
        gotoSequence = Engine::Tweens::NewSequence();
        gotoSequence
            .Append(Engine::Tweens::LocalMoveX(container, -_distance, _duration)
                        .SetRelative(true)
                        .SetEase(Engine::Ease::OutBack))
            .AppendCallback(
                [this, _endCallback]
                {
                    AutoScroll(glm::vec2(0.0f), 0.0f);
                    if (_endCallback)
                        _endCallback();
                })
            .SetLink(this);
    }
    virtual void GotoNextItem(std::function<void()> /*_endCallback*/) {}
    virtual void GotoItem(int /*_globalIndex*/, std::function<void()> /*_endCallback*/) {}
    virtual void GotoClickedItem() {}

    // ---- Items shown ----

    void HideItems(bool _excludeSelected)
    {
        for (U* item : items)
            item->GetGameObject().SetActive(_excludeSelected && item == selectedItem);
    }
    void ShowItems()
    {
        for (U* item : items)
            item->GetGameObject().SetActive(true);
    }

    void HideSelectionIndicator(bool _instant) override
    {
        if (selectionIndicator != nullptr)
            selectionIndicator->Hide(_instant);
    }
    void ShowSelectionIndicator() override
    {
        if (selectionIndicator != nullptr)
            selectionIndicator->Show();
    }
    void CloseSelectionIndicator() override
    {
        if (selectionIndicator != nullptr)
            selectionIndicator->Close();
    }
    void OpenSelectionIndicator() override
    {
        if (selectionIndicator != nullptr)
            selectionIndicator->Open();
    }

    // The selection came to rest: OnItemSelected, then the previous item deselected and the new one selected.
    void RunSelectionSequence()
    {
        OnItemSelected.Raise();
        if (previouslySelectedItem != nullptr)
            previouslySelectedItem->DeSelect(nullptr, false);
        if (selectedItem != nullptr)
            selectedItem->Select();
    }

  protected:
    void Update() override { PerFrameStep(); }

    void OnDestroy() override
    {
        gotoSequence.Kill();
        for (std::size_t i = 0; i < items.size() && i < clickSubscriptions.size(); ++i)
            items[i]->OnClicked.Unsubscribe(clickSubscriptions[i]);
        clickSubscriptions.clear();
        OnItemClicked.Clear();
        OnItemHovered.Clear();
        OnItemSelected.Clear();
    }

    // The item views are appended here by the rows as they build them.
    void AppendItem(U& _item)
    {
        items.push_back(&_item);
        if (itemsGenerated)
            SubscribeClick(_item);
    }

    virtual void PerFrameStep()
    {
        Engine::Transform& container = ItemsContainer();
        const float deltaTime = Engine::Time::deltaTime;
        if (autoScrollEnabled)
        {
            glm::vec3 position = container.GetLocalPosition();
            if (reachTarget)
            {
                const glm::vec3 target = Target(position);
                // A rail already on its target stops there: its speed cannot carry it past the item.
                for (int axis = 0; axis < 2; ++axis)
                    autoScrollSpeed[axis] = reachFactor * (target[axis] - position[axis]);
            }
            position += autoScrollSpeed * deltaTime;
            // Friction is a per-frame factor at 30 frames a second, applied per unit of time so that a
            // fling coasts the same at any frame rate.
            autoScrollSpeed *= std::pow(friction, deltaTime * FRICTION_REFERENCE_FPS);
            glm::vec3 target = Target(position);
            const float speed = glm::length(autoScrollSpeed);
            if (speed < glm::length(target - position) || speed < 0.01f)
            {
                position += autoScrollSpeed * deltaTime;
                if (reachTarget)
                {
                    autoScrollEnabled = false;
                    reachTarget = false;
                    position = Target(position);
                    container.SetLocalPosition(position);
                    RunSelectionSequence();
                }
                else
                    reachTarget = true;
            }
            container.SetLocalPosition(position);
            if (autoScrollEnabled && (position.x > StartBoundary().x || position.x < -EndBoundary().x))
                reachTarget = true;
        }
        RaiseHoverIfChanged(TargetingCount());
    }

    // A change of the hovered item counts once, at the first step after the targeting that made it (a
    // finger held still over a new item does not tick again every frame).
    void RaiseHoverIfChanged(unsigned _targetingCount)
    {
        if (IsScrolling() && _targetingCount != hoverCheckedCount && HoveredItemChanged())
        {
            friction *= frictionTick;
            OnItemHovered.Raise();
        }
        hoverCheckedCount = _targetingCount;
    }

    void SubscribeClick(U& _item)
    {
        clickSubscriptions.push_back(
            _item.OnClicked.Subscribe([this](ItemVizBase* _clicked) { OnChildClicked(_clicked); }));
    }
    void OnChildClicked(ItemVizBase* _clicked)
    {
        clickedItem = dynamic_cast<U*>(_clicked);
        OnItemClicked.Raise();
        this->Clicked(this);
    }

    std::vector<U*> items;
    std::vector<Engine::SubscriptionId> clickSubscriptions;
    Engine::Transform* rail = nullptr;
    U* selectedItem = nullptr;
    U* previouslySelectedItem = nullptr;
    U* selectedItemAtScrollStart = nullptr;
    U* clickedItem = nullptr;
    bool itemsGenerated = false;
    bool autoScrollEnabled = false;
    bool reachTarget = false;
    bool manualScroll = false;
    unsigned targetingCount = 0;
    unsigned hoverCheckedCount = 0;
    float reachFactor = 10.0f;
    float friction = 0.95f;
    glm::vec3 autoScrollSpeed{0.0f};
    float autoScrollSpeedAtStart = 0.0f;
    Engine::Sequence gotoSequence;
};

} // namespace Brindell::Zintar2::FrontEnd
