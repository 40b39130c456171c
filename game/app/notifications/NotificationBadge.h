// The counter on a menu button: how many things wait there (collectibles the player can afford, levels not
// played yet), hidden at zero, and a short tooltip that pops out of it. It follows the profile's diamond
// and play-count changes, counting once at the end of a frame whatever the number of changes.
#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIComponent.h"
#include "game/app/notifications/NotificationsType.h"

#include <optional>
#include <string>

namespace Engine::UI
{
class CanvasGroup;
class Label;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Internationalization
{
class UITranslate;
}
namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::App
{

class NotificationBadge : public Engine::UI::UIComponent
{
  public:
    static constexpr float TOOLTIP_DURATION = 0.25f;

    NotificationsType notificationType = NotificationsType::None;
    Engine::UI::CanvasGroup* container = nullptr;
    Engine::UI::Label* number = nullptr;
    Engine::UI::CanvasGroup* tooltip = nullptr;
    Internationalization::UITranslate* tooltipText = nullptr;
    Engine::Sequence tooltipSequence;

    // A round badge at the top right corner of _button, with its tooltip above it.
    static NotificationBadge& Build(Engine::UI::UIElement& _button, NotificationsType _type);

    std::optional<NotificationsType> Type() const { return notificationType; }
    void SetType(std::optional<NotificationsType> _type);
    int NotificationsCount() const;
    static int CountFor(NotificationsType _type, const SaveSystem::PlayerState& _profile);

    void RefreshContent();
    void ResetTooltip();
    void ShowTooltip(const std::string& _translationKey, float _delay);
    void HideTooltip();

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Listen();
    void StopListening();
    void SetTooltip(float _progress);

    SaveSystem::PlayerState* listenedProfile = nullptr;
    Engine::SubscriptionId diamondsSubscription = 0;
    Engine::SubscriptionId playCountSubscription = 0;
    bool refreshAtEndOfFrame = false;
    bool started = false;
};

} // namespace Brindell::Zintar2::App
