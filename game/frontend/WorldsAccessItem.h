// One world of the world picker: its name, level range, stars, completion, gold cubes and lock look.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine::UI
{
class Button;
class Image;
class Label;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Internationalization
{
class UITranslate;
}
namespace Brindell::Zintar2::Definitions
{
class WorldDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class WorldsAccessItem : public Engine::Component
{
  public:
    Engine::Event<const Definitions::WorldDefinition*> OnClicked;
    Internationalization::UITranslate* titleTranslate = nullptr;
    Internationalization::UITranslate* levelsTranslate = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* themeImage = nullptr;
    Engine::UI::Image* themeImageEnd = nullptr;
    Engine::UI::UIElement* selectedIndicator = nullptr;
    Engine::UI::UIElement* progressContainer = nullptr;
    Internationalization::UITranslate* starProgress = nullptr;
    Engine::UI::Image* worldCompletion = nullptr;
    Engine::UI::Label* worldCompletionText = nullptr;
    Engine::UI::UIElement* goldCubeIndicator = nullptr;
    Engine::UI::Label* goldCubeIndicatorText = nullptr;
    Engine::UI::UIElement* lockContainer = nullptr;
    // The element that holds the entry (destroyed with it).
    Engine::UI::UIElement* root = nullptr;

    const Definitions::WorldDefinition* WorldDefinition() const { return worldDefinition; }
    bool IsGoldCubeVisible() const { return true; }

    void Init(const Definitions::WorldDefinition* _world, bool _selected);
    void UpdateProgress();
    void UpdateLockStatus();
    void Select(bool _selected);
    // The integer part of collected / total x 100.
    static int CompletionPercent(int _collected, int _total);

  protected:
    void OnDestroy() override;

  private:
    const Definitions::WorldDefinition* worldDefinition = nullptr;
    Engine::SubscriptionId clickSubscription = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
