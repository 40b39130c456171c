// One clickable item view of a menu carousel: it shows one definition and can be selected and deselected.
// A tap reaches it only once the first-run tutorial is over.
#pragma once

#include "game/frontend/IClickableItem.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/play/tutorial/TutorialManager.h"

#include <functional>

namespace Brindell::Zintar2::FrontEnd
{

class ItemVizBase : public Engine::Component, public IClickableItem
{
  public:
    // Raised when this item, or a row nested in it, is clicked; the argument is what was clicked.
    Engine::Event<ItemVizBase*> OnClicked;
    bool clickable = true;

    bool IsClickable() const override { return clickable; }
    bool Selected() const { return selected; }

    void OnPointerClick() override
    {
        if (Tutorial::TutorialManager::Phase() != Tutorial::TutorialPhase::AfterTutorial)
            return;
        OnClickedFeedback();
        OnClicked.Raise(this);
    }
    // This view's feedback, then OnClicked with the given item (a nested row's click going up).
    void Clicked(ItemVizBase* _item)
    {
        OnClickedFeedback();
        OnClicked.Raise(_item);
    }

    virtual void Select() { selected = true; }
    // Subclasses animate and call the callback when done; the base ignores both arguments.
    virtual void DeSelect(std::function<void()> /*_callback*/, bool /*_instant*/) { selected = false; }
    virtual void OnClickedFeedback() {}

  protected:
    bool selected = false;
};

template <class T> class ItemViz : public ItemVizBase
{
  public:
    const T* Definition() const { return definition; }
    virtual void Init(const T* _definition) { definition = _definition; }

  protected:
    const T* definition = nullptr;
};

} // namespace Brindell::Zintar2::FrontEnd
