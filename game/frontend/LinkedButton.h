// One tab of a tab bar: the icon and translated name of a track or a collection, an optional badge and a
// selection bar that slides in from the side of the tab chosen before.
#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

#include <string>

namespace Engine::UI
{
class Image;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}
namespace Brindell::Internationalization
{
class UITranslate;
}

namespace Brindell::Zintar2::FrontEnd
{

class LinkedButton : public Engine::UI::Button
{
  public:
    static constexpr float INDICATOR_DURATION = 0.15f;

    // The definition and whether the tab is locked.
    Engine::Event<const Collections::Definitions::GenericDefinition*, bool> OnClicked;
    Engine::UI::Image* icon = nullptr;
    Internationalization::UITranslate* label = nullptr;
    // The badge's element, and the kind of news it counts (none: -1).
    Engine::UI::UIElement* badge = nullptr;
    int badgeType = -1;
    Engine::UI::UIElement* indicator = nullptr;

    const Collections::Definitions::GenericDefinition* Definition() const { return definition; }
    // A track or a collection.
    virtual void Init(const Collections::Definitions::GenericDefinition* _definition, int _notificationType);
    virtual void OnClickCallback();
    void TriggerOnClicked(bool _locked) { OnClicked.Raise(definition, _locked); }
    void SetActive(bool _instant);
    // Slides the bar out toward _direction (+1 right, -1 left).
    void DeActivate(int _direction, bool _instant);
    bool IsActivated() const { return activated; }

    void OnDestroy() override;

    // The key and icon of a track or collection definition (empty for another kind).
    static std::string I18nKeyOf(const Collections::Definitions::GenericDefinition* _definition);
    static std::string IconOf(const Collections::Definitions::GenericDefinition* _definition);

  protected:
    const Collections::Definitions::GenericDefinition* definition = nullptr;

  private:
    float IndicatorWidth() const;
    void MoveIndicator(float _x, bool _instant);

    Engine::Tween indicatorTween;
    Engine::SubscriptionId clickSubscription = 0;
    bool activated = false;
};

} // namespace Brindell::Zintar2::FrontEnd
