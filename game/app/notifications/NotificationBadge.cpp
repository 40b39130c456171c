/*
 * Shows a count taken from the player's profile on a button and animates a tooltip beside it.
 * Build makes the element tree and wires its parts into the component. Start and OnEnable
 * subscribe to the current profile and count at once; later profile events only set a flag, which
 * LateUpdate turns into one recount. The tooltip is driven apart from the count, by a single
 * sequence that each show or hide replaces. The event handlers and tweens capture the badge, so
 * OnDestroy has to end both.
 */
#include "game/app/notifications/NotificationBadge.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/levels/definitions/CollectibleType.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::App
{
namespace
{
// Gives null while no profile is loaded; callers take that as nothing to count and nothing to
// listen to.
SaveSystem::PlayerState* Profile()
{
    return SaveSystem::PlayerStateManager::HasPlayerState() ? SaveSystem::PlayerStateManager::PlayerState()
                                                            : nullptr;
}
} // namespace

// Counter and tooltip are siblings under the badge, each with its own canvas group, so the tooltip
// can show while the counter is hidden at zero.
NotificationBadge& NotificationBadge::Build(Engine::UI::UIElement& _button, NotificationsType _type)
{
    Engine::UI::UIElement& badgeElement = _button.AddChild("NotificationBadge");
    badgeElement.rect.anchorMin = badgeElement.rect.anchorMax = {1.0f, 1.0f};
    badgeElement.rect.sizeDelta = {52.0f, 52.0f};
    badgeElement.rect.anchoredPosition = {-6.0f, -6.0f};
    auto& badge = badgeElement.AddComponent<NotificationBadge>();
    badge.notificationType = _type;

    Engine::UI::UIElement& counter = badgeElement.AddChild("Counter");
    counter.rect.Stretch();
    badge.container = &counter.AddComponent<Engine::UI::CanvasGroup>();
    // Lets taps on the counter go through to the button beneath it; the tooltip does the same.
    badge.container->blocksRaycasts = false;
    auto& disc = counter.AddComponent<Engine::UI::Image>();
    disc.sprite = Engine::UI::SpriteLibrary::Get("circle");
    disc.color = Engine::Color{0.91f, 0.26f, 0.23f, 1.0f};
    Engine::UI::UIElement& digits = counter.AddChild("Number");
    digits.rect.Stretch();
    badge.number = &digits.AddComponent<Engine::UI::Label>();
    badge.number->fontSize = 30.0f;
    badge.number->alignment = Engine::TextAlignment::Center;
    badge.number->verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    badge.number->wordWrap = false;

    Engine::UI::UIElement& bubble = badgeElement.AddChild("Tooltip");
    bubble.rect.anchorMin = bubble.rect.anchorMax = {0.5f, 1.0f};
    // The pivot at the bottom centre makes the bubble grow upward out of the badge when SetTooltip
    // scales it.
    bubble.rect.pivot = {0.5f, 0.0f};
    bubble.rect.sizeDelta = {360.0f, 90.0f};
    bubble.rect.anchoredPosition = {0.0f, 12.0f};
    badge.tooltip = &bubble.AddComponent<Engine::UI::CanvasGroup>();
    badge.tooltip->blocksRaycasts = false;
    auto& panel = bubble.AddComponent<Engine::UI::Image>();
    panel.sprite = Engine::UI::SpriteLibrary::Get("panel");
    panel.type = Engine::UI::Image::Type::Sliced;
    Engine::UI::UIElement& text = bubble.AddChild("Text");
    text.rect.Stretch();
    // On a stretched element this is the difference from the parent's size: the text gets 360 - 24
    // = 336 by 90 - 16 = 74.
    text.rect.sizeDelta = {-24.0f, -16.0f};
    auto& label = text.AddComponent<Engine::UI::Label>();
    label.fontSize = 28.0f;
    label.alignment = Engine::TextAlignment::Center;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.color = Engine::Color{0.08f, 0.09f, 0.13f, 1.0f};
    auto& translate = text.AddComponent<Internationalization::UITranslate>();
    // There is no key yet at this point; ShowTooltip supplies it.
    translate.translateAtStart = false;
    badge.tooltipText = &translate;
    badge.ResetTooltip();
    return badge;
}

// No value means None, which counts zero and hides the counter. Before Start the type is only
// stored, as Start counts anyway.
void NotificationBadge::SetType(std::optional<NotificationsType> _type)
{
    notificationType = _type.value_or(NotificationsType::None);
    if (started)
        RefreshContent();
}

// Needs no badge, so a count can be had for any profile. None, or a value outside the enum, falls
// through to zero.
int NotificationBadge::CountFor(NotificationsType _type, const SaveSystem::PlayerState& _profile)
{
    using Definitions::CollectibleType;
    switch (_type)
    {
    case NotificationsType::Collections:
        return _profile.GetBuyableCollectibleCount();
    case NotificationsType::Characters:
        return _profile.GetBuyableCollectibleCount(CollectibleType::Character);
    case NotificationsType::Backgrounds:
        return _profile.GetBuyableCollectibleCount(CollectibleType::Background);
    case NotificationsType::Cubes:
        return _profile.GetBuyableCollectibleCount(CollectibleType::Cube);
    case NotificationsType::Classic:
        return _profile.GetUnplayedLevelByTrackCount("ClassicTrack");
    case NotificationsType::Extra:
        return _profile.GetUnplayedLevelByTrackCount("ExtraTrack");
    case NotificationsType::Challenge:
        return _profile.GetUnplayedLevelByTrackCount("ChallengeTrack");
    case NotificationsType::Daily:
        return _profile.GetUnplayedDailyLevelCount();
    case NotificationsType::None:
        break;
    }
    return 0;
}

int NotificationBadge::NotificationsCount() const
{
    const SaveSystem::PlayerState* profile = Profile();
    return profile != nullptr ? CountFor(notificationType, *profile) : 0;
}

// At zero only the alpha changes and the old digits stay. Going from 3 to 0 leaves an invisible
// "3", which is overwritten before the counter is shown with another number.
void NotificationBadge::RefreshContent()
{
    const int count = NotificationsCount();
    if (container != nullptr)
        container->alpha = count == 0 ? 0.0f : 1.0f;
    if (number != nullptr && count != 0)
        number->SetText(std::to_string(count));
}

void NotificationBadge::ResetTooltip()
{
    tooltipSequence.Kill();
    SetTooltip(0.0f);
}

// One value from 0 to 1 drives both opacity and size, so at 0.5 the bubble is half transparent and
// half as large.
void NotificationBadge::SetTooltip(float _progress)
{
    if (tooltip == nullptr)
        return;
    tooltip->alpha = _progress;
    tooltip->Element().rect.localScale = glm::vec3(_progress, _progress, 1.0f);
}

void NotificationBadge::ShowTooltip(const std::string& _translationKey, float _delay)
{
    // Ends a running show or hide first; otherwise two sequences would set the same alpha and
    // scale. An empty key keeps the text shown last.
    ResetTooltip();
    if (!_translationKey.empty() && tooltipText != nullptr)
        tooltipText->UpdateKey(_translationKey);
    tooltipSequence = Engine::Tweens::NewSequence();
    // With a delay of 1 second the bubble stays hidden for that second and is full at 1.25.
    tooltipSequence.AppendInterval(_delay)
        .Append(Engine::Tweens::Float(0.0f, 1.0f, TOOLTIP_DURATION, [this](float _p) { SetTooltip(_p); }));
}

void NotificationBadge::HideTooltip()
{
    tooltipSequence.Kill();
    // Starts from the present opacity, so hiding a bubble that is 0.4 open shrinks it from there
    // without a jump. If the delay of a show has not passed yet, the bubble simply stays hidden.
    const float from = tooltip != nullptr ? tooltip->alpha : 0.0f;
    tooltipSequence = Engine::Tweens::NewSequence();
    tooltipSequence
        .Append(Engine::Tweens::Float(from, 0.0f, TOOLTIP_DURATION, [this](float _p) { SetTooltip(_p); }))
        .AppendCallback([this] { SetTooltip(0.0f); });
}

// Can be called at any time: an unchanged profile returns early, which keeps the handlers from
// being subscribed twice.
void NotificationBadge::Listen()
{
    SaveSystem::PlayerState* profile = Profile();
    if (profile == listenedProfile)
        return;
    // Has to run before listenedProfile is overwritten, since it uses that pointer to decide
    // whether to unsubscribe.
    StopListening();
    listenedProfile = profile;
    if (profile == nullptr)
        return;
    const auto later = [this]
    {
        // A disabled badge drops the change; nothing is lost, because OnEnable counts afresh.
        if (IsActiveAndEnabled())
            refreshAtEndOfFrame = true;
    };
    diamondsSubscription = profile->OnDiamondsBalanceChanged.Subscribe(later);
    playCountSubscription = profile->OnPlayCountChanged.Subscribe(later);
}

// The old pointer is compared with the current profile before it is used, and is not dereferenced
// unless the two match.
void NotificationBadge::StopListening()
{
    // A profile that was replaced is gone with its events.
    if (listenedProfile != nullptr && listenedProfile == Profile())
    {
        listenedProfile->OnDiamondsBalanceChanged.Unsubscribe(diamondsSubscription);
        listenedProfile->OnPlayCountChanged.Unsubscribe(playCountSubscription);
    }
    listenedProfile = nullptr;
}

void NotificationBadge::Start()
{
    started = true;
    Listen();
    RefreshContent();
}

// Does nothing on the enable that comes before Start, which does the same work itself.
void NotificationBadge::OnEnable()
{
    if (!started)
        return;
    Listen();
    RefreshContent();
}

void NotificationBadge::LateUpdate()
{
    // A replaced profile is noticed by comparing pointers every frame, and the handlers then move
    // to the new one.
    if (Profile() != listenedProfile)
        Listen();
    if (!refreshAtEndOfFrame)
        return;
    // Several changes in one frame, say two to the diamonds and one to the play count, end in this
    // single recount.
    refreshAtEndOfFrame = false;
    RefreshContent();
}

void NotificationBadge::OnDestroy()
{
    tooltipSequence.Kill();
    StopListening();
}

} // namespace Brindell::Zintar2::App
