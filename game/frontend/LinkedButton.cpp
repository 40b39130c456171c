/*
 * Fills a tab from a track or collection definition, passes its clicks on with that definition,
 * and animates its selection bar. Init sets the content and connects the button's click to
 * OnClickCallback, which raises OnClicked. SetActive and DeActivate both place the bar through its
 * horizontal offset: zero is under the tab, and one bar width to either side is out of sight. The
 * side where a bar was left decides where it enters from the next time.
 */
#include "game/frontend/LinkedButton.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/app/notifications/NotificationBadge.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

// The kind is found by casting, tracks first. A null definition fails both casts and gives an
// empty key, as an unknown kind does; IconOf works the same way.
std::string LinkedButton::I18nKeyOf(const Collections::Definitions::GenericDefinition* _definition)
{
    if (const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition))
        return track->I18nKey();
    if (const auto* collection = dynamic_cast<const Definitions::CollectionDefinition*>(_definition))
        return collection->I18nKey();
    return {};
}

std::string LinkedButton::IconOf(const Collections::Definitions::GenericDefinition* _definition)
{
    if (const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition))
        return track->Icon();
    if (const auto* collection = dynamic_cast<const Definitions::CollectionDefinition*>(_definition))
        return collection->Icon();
    return {};
}

void LinkedButton::Init(const Collections::Definitions::GenericDefinition* _definition, int _notificationType)
{
    definition = _definition;
    badgeType = _notificationType;
    // The badge counts what waits behind the tab (levels not played, collectibles within reach).
    App::NotificationBadge* counter =
        badge != nullptr ? badge->GetComponent<App::NotificationBadge>() : nullptr;
    // A badge is built only when there is something to count and none is attached yet. A badge
    // already attached is reused, and a kind of zero or less clears its type.
    if (counter == nullptr && _notificationType > 0)
    {
        counter =
            &App::NotificationBadge::Build(Element(), static_cast<App::NotificationsType>(_notificationType));
        badge = &counter->Element();
    }
    if (counter != nullptr)
        counter->SetType(_notificationType > 0
                             ? std::optional(static_cast<App::NotificationsType>(_notificationType))
                             : std::nullopt);
    const std::string iconName = IconOf(_definition);
    // An empty icon name leaves the present sprite in place, whereas the label's key is updated
    // even when it is empty.
    if (icon != nullptr && !iconName.empty())
        icon->sprite = Engine::UI::SpriteLibrary::Get(iconName);
    if (label != nullptr)
        label->UpdateKey(I18nKeyOf(_definition));
    // Dropping the earlier subscription first keeps a second Init from making one click raise
    // OnClicked twice.
    onClick.Unsubscribe(clickSubscription);
    clickSubscription = onClick.Subscribe([this] { OnClickCallback(); });
}

// Reports the tab as not locked. The click handler calls this virtually, so a derived tab can
// override it and report true.
void LinkedButton::OnClickCallback()
{
    TriggerOnClicked(false);
}

void LinkedButton::OnDestroy()
{
    // The tween writes through a raw pointer to the bar, so it must not go on running once the tab
    // is destroyed.
    indicatorTween.Kill();
    onClick.Unsubscribe(clickSubscription);
}

float LinkedButton::IndicatorWidth() const
{
    return indicator != nullptr ? indicator->rect.sizeDelta.x : 0.0f;
}

void LinkedButton::MoveIndicator(float _x, bool _instant)
{
    if (indicator == nullptr)
        return;
    // A slide still under way would keep writing the same offset, and its completion could hide a
    // bar that has just been shown.
    indicatorTween.Kill();
    // The bar shows only under its own tab: it slides in from the side and out of sight.
    const bool stays = _x == 0.0f;
    // A bar sliding in must be visible before it moves. One sliding out stays visible until the
    // tween completes.
    if (stays)
        indicator->SetActive(true);
    if (_instant)
    {
        indicator->rect.anchoredPosition.x = _x;
        indicator->SetActive(stays);
        return;
    }
    Engine::UI::UIElement* bar = indicator;
    // The slide ignores the time scale, so it also runs while game time is stopped.
    indicatorTween = Engine::Tweens::To<float>([bar] { return bar->rect.anchoredPosition.x; },
                                               [bar](float _value) { bar->rect.anchoredPosition.x = _value; },
                                               _x, INDICATOR_DURATION)
                         .SetIgnoreTimeScale(true)
                         .OnComplete([bar, stays] { bar->SetActive(stays); });
}

void LinkedButton::SetActive(bool _instant)
{
    activated = true;
    MoveIndicator(0.0f, _instant);
}

void LinkedButton::DeActivate(int _direction, bool _instant)
{
    // A tab that was not selected has nothing to animate: its hidden bar is parked at once on the
    // requested side. With a width of 120, direction -1 puts it at x = -120, and the next
    // SetActive brings it in from the left.
    if (!activated)
    {
        indicatorTween.Kill();
        if (indicator != nullptr)
        {
            indicator->rect.anchoredPosition.x = static_cast<float>(_direction) * IndicatorWidth();
            indicator->SetActive(false);
        }
        return;
    }
    MoveIndicator(static_cast<float>(_direction) * IndicatorWidth(), _instant);
    activated = false;
}

} // namespace Brindell::Zintar2::FrontEnd
