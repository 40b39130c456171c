/*
 * Plays a diamond grant in two timed sequences and settles the counter on the profile's balance.
 * Show freezes the requested kind, checks it against the profile and plays the centre pop; after
 * COLLECT_TIME it hands over to FinishAnimation, which flies the parts, and that ends in
 * FinishDiamondsAnimation, where daily and purchased diamonds are committed. Both sequences live
 * in animateSequence, so killing it stops whichever one runs, and isAnimating marks a grant that
 * still has to be finished. The number on the counter is kept in playerDiamonds, apart from the
 * profile, since the two differ while diamonds fly.
 */
#include "game/frontend/results/MoneyManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/app/AchievementsHelpers.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using App::AudioManager;
using App::Sound;
using Engine::Ease;

// Null while there is no profile. It is fetched anew for each use, because the profile can be
// replaced between two calls.
SaveSystem::PlayerState* Profile()
{
    return SaveSystem::PlayerStateManager::HasPlayerState() ? SaveSystem::PlayerStateManager::PlayerState()
                                                            : nullptr;
}

// Wording for the log alone; the player's text comes from the translation keys in Show.
const char* KindName(CommitType _type)
{
    switch (_type)
    {
    case CommitType::Daily:
        return "daily";
    case CommitType::Level:
        return "level";
    case CommitType::Purchase:
        return "purchase";
    }
    return "unknown";
}
} // namespace

MoneyManager::MoneyManager() = default;

// Covers an object destroyed without OnDestroy; after OnDestroy the stored pointer is null and
// nothing more happens.
MoneyManager::~MoneyManager()
{
    UnsubscribeFromProfile();
}

void MoneyManager::Start()
{
    started = true;
    UIElementsVisibilityManager::RegisterElement(*this);
    // Read before Init, which writes this size back into each part; without it the parts would
    // shrink to the 1 by 1 default.
    if (!moneyParts.empty() && moneyParts.front() != nullptr)
        diamondsPartIntialSize = moneyParts.front()->Element().rect.sizeDelta;
    UpdateDisplayedBalance();
    // The first paths are measured on a laid-out screen.
    if (mainContainer != nullptr)
        if (Engine::UI::Canvas* canvas = mainContainer->Element().OwnerCanvas())
            canvas->Layout();
    // Measures the first 20 parts, so ComputeDuration has a range of lengths before a grant is
    // shown.
    Init(START_PATH_COUNT);
    SubscribeToProfile();
}

// The sequence goes first, so that none of its callbacks runs on a component being torn down. The
// visibility element is registered in Start, hence the test of started.
void MoneyManager::OnDestroy()
{
    animateSequence.Kill();
    if (started)
        UIElementsVisibilityManager::UnregisterElement(*this);
    App::KawaseBlurManager::UnregisterConsumer(this);
    UnsubscribeFromProfile();
}

// Called from Start and from each Show, so a profile swapped in between gets the subscription
// before the next grant.
void MoneyManager::SubscribeToProfile()
{
    SaveSystem::PlayerState* profile = Profile();
    if (profile == subscribedProfile)
        return;
    // A profile that was replaced is gone with its subscribers: only the live one is let go.
    UnsubscribeFromProfile();
    subscribedProfile = profile;
    if (profile != nullptr)
        balanceSubscription =
            profile->OnDiamondsBalanceChanged.Subscribe([this] { OnDiamondsBalanceChangedCallback(); });
}

// The stored pointer is only compared until it matches the live profile: one that no longer
// matches is forgotten without being dereferenced.
void MoneyManager::UnsubscribeFromProfile()
{
    if (subscribedProfile != nullptr && subscribedProfile == Profile())
        subscribedProfile->OnDiamondsBalanceChanged.Unsubscribe(balanceSubscription);
    subscribedProfile = nullptr;
    balanceSubscription = 0;
}

// Serves the achievement and leaves the counter alone, so a balance change does not disturb the
// number that the flights count up. TryGetAchievementInt has to come before the comparison that
// reads the threshold; when it fails, nothing is unlocked.
void MoneyManager::OnDiamondsBalanceChangedCallback()
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    SaveSystem::PlayerState* profile = Profile();
    std::int32_t threshold = 0;
    if (settings != nullptr && profile != nullptr &&
        settings->TryGetAchievementInt(App::AchievementKey::Diamonds_500, threshold) &&
        profile->TotalCashedInDiamonds() >= threshold)
        App::AchievementsHelpers::UnlockAchievement(App::AchievementKey::Diamonds_500);
}

// ---- The counter ----

void MoneyManager::ShowBalance(int _balance)
{
    if (diamondCounter != nullptr)
        diamondCounter->SetText(SaveSystem::PlayerState::DiamondsToString(_balance));
}

// Drops whatever the flights have counted and takes the profile's balance, or 0 without a profile.
void MoneyManager::UpdateDisplayedBalance()
{
    const SaveSystem::PlayerState* profile = Profile();
    playerDiamonds = profile != nullptr ? profile->Diamonds : 0;
    ShowBalance(playerDiamonds);
}

void MoneyManager::UpdateVisibility()
{
    if (UIElementsVisibilityManager::CanBeVisible(UIElements::MoneyCounter))
        ShowCounter();
    else
        HideCounter();
}

// Tests the flag itself because FinishAnimation calls it directly, without UpdateVisibility; a
// call while the counter is barred hides it instead.
void MoneyManager::ShowCounter()
{
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::MoneyCounter))
    {
        HideCounter();
        return;
    }
    ViewTweens::SetGroup(counterContainer, 1.0f, true, true);
}

void MoneyManager::HideCounter()
{
    ViewTweens::SetGroup(counterContainer, 0.0f, false, false);
}

void MoneyManager::SetBlurContainerVisible(bool _visible)
{
    ViewTweens::SetActive(blurBackground, _visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

// ---- The reward ----

void MoneyManager::Init(int _diamonds)
{
    // Puts the views back to the pose the sequences start from, since an earlier show leaves them
    // scaled, faded or moved.
    ViewTweens::SetAlpha(background, 0.0f);
    ViewTweens::SetAlpha(diamondFlash, 0.0f);
    if (diamondFlash != nullptr)
        ViewTweens::SetScale(&diamondFlash->Element(), 1.0f);
    if (diamondCenterCounter != nullptr)
    {
        ViewTweens::SetScale(&diamondCenterCounter->Element(), 1.0f);
        diamondCenterCounter->color.a = 1.0f;
    }
    ViewTweens::SetAlpha(diamondCenterBackground, 1.0f);
    ViewTweens::SetAlpha(circus, 0.0f);
    if (circus != nullptr)
        ViewTweens::SetScale(&circus->Element(), 0.1f);
    ViewTweens::SetAlpha(diamondCenter, 0.0f);
    if (diamondCenter != nullptr)
        ViewTweens::SetScale(&diamondCenter->Element(), 0.5f);
    ViewTweens::Hide(congratsText, 0.0f, true);
    ViewTweens::Hide(winText, 0.0f, true);

    for (std::size_t i = 0; i < moneyParts.size(); ++i)
    {
        MoneyPart* part = moneyParts[i];
        if (part == nullptr)
            continue;
        // The part returns to the centre before CreateBezier, which takes the start of the path
        // from the current position; left at the counter after a flight, it would get a path that
        // starts where it ends.
        part->Element().SetActive(true);
        part->Element().rect.anchoredPosition = {0.0f, 0.0f};
        if (part->image != nullptr)
            part->image->rotation = 0.0f;
        part->InitialSize = diamondsPartIntialSize;
        part->Element().rect.sizeDelta = diamondsPartIntialSize;
        part->CreateBezier(moneyCounterAnchor, deadAngle, tangentStartDistance, tangentEndDistance);
        // Only parts that will fly widen the range. It is not narrowed again, so it covers earlier
        // shows too: after lengths of 400 to 800, a new path of 900 makes it 400 to 900.
        if (static_cast<int>(i) < _diamonds)
        {
            minTrajectoryLength = std::min(minTrajectoryLength, part->BezierLength);
            maxTrajectoryLength = std::max(maxTrajectoryLength, part->BezierLength);
        }
    }
    // The parts stay invisible during the centre pop; FinishAnimation fades them in.
    ViewTweens::SetAlpha(moneyPartsContainer, 0.0f);
    ViewTweens::SetGroup(mainContainer, 0.0f, false, false);
}

// Asked before anything is shown. A level is accepted when the profile holds a progression for it,
// whatever that progression contains; without a profile every kind is refused.
bool MoneyManager::IsGrantAccepted(CommitType _commitType, const std::string& _levelId)
{
    SaveSystem::PlayerState* profile = Profile();
    if (profile == nullptr)
        return false;
    switch (_commitType)
    {
    case CommitType::Level:
    {
        SaveSystem::LevelProgression progression;
        return profile->TryGetProgressionForLevel(_levelId, progression);
    }
    case CommitType::Daily:
        return profile->CanTryDailyReward();
    case CommitType::Purchase:
        return profile->CanTryDiamondPurchase();
    }
    return false;
}

void MoneyManager::CommitRunningGrant()
{
    if (!isAnimating)
        return;
    // Stopped first, or its closing callback could commit the same grant a second time.
    animateSequence.Kill();
    // The diamonds still in the air land at once.
    if (particleDiamonds != nullptr)
        particleDiamonds->Clear();
    // The ShowFor methods have already written the next grant's kind and level here, and
    // FinishDiamondsAnimation resets the kind to Level, so both are put aside and restored. The
    // commit itself goes by grantCommitType, which still belongs to the old grant.
    const CommitType incoming = commitType;
    const std::string incomingLevel = levelId;
    FinishDiamondsAnimation(diamonds);
    commitType = incoming;
    levelId = incomingLevel;
}

void MoneyManager::ShowForVictory(const std::string& _levelId, int _diamonds, float _multiplier,
                                  bool _showButtons)
{
    levelId = _levelId;
    commitType = CommitType::Level;
    Show(_diamonds, _multiplier, _showButtons);
}

void MoneyManager::ShowForDaily(int _diamonds)
{
    // levelId keeps its old value, which IsGrantAccepted does not read for this kind.
    commitType = CommitType::Daily;
    Show(_diamonds, 1.0f, false);
}

void MoneyManager::ShowForPurchase(int _diamonds)
{
    commitType = CommitType::Purchase;
    Show(_diamonds, 1.0f, false);
}

// Ends a grant that never opened: the counter takes the real balance and listeners still get
// OnDiamondsEnded, so a sequence of screens waiting for it can go on. The blur is not registered
// at this point, so there is none to release.
void MoneyManager::EndRefusedGrant()
{
    int balance = playerDiamonds;
    if (SaveSystem::PlayerState* profile = Profile())
        balance = profile->Diamonds;
    playerDiamonds = balance;
    ShowBalance(balance);
    const CommitType ended = grantCommitType;
    isAnimating = false;
    OnDiamondsEnded.Raise(ended);
    // When a listener has started another grant, isAnimating is set again and that grant's kind is
    // left alone.
    if (!isAnimating)
        commitType = CommitType::Level;
}

void MoneyManager::Show(int _diamonds, float, bool)
{
    SubscribeToProfile();
    // Diamonds on their way are never lost: the grant on screen is committed before the next starts.
    CommitRunningGrant();
    // Frozen after the old grant is finished, which still needed the previous values, and before
    // the show, during which commitType and levelId may already be set for another one.
    grantCommitType = commitType;
    grantLevelId = levelId;
    // A negative amount counts as 0: an accepted grant still plays, but no part flies.
    diamonds = std::max(0, _diamonds);
    if (!IsGrantAccepted(grantCommitType, grantLevelId))
    {
        // Nothing would be added: no diamond is shown flying into the counter.
        Engine::Log::Warning("MoneyManager.Show: the profile takes no " +
                             std::string(KindName(grantCommitType)) + " grant now; " +
                             std::to_string(diamonds) + " diamonds are not shown");
        EndRefusedGrant();
        return;
    }
    // Held until FinishDiamondsAnimation or OnDestroy lets go.
    App::KawaseBlurManager::RegisterConsumer(this);
    isAnimating = true;
    // A level's diamonds are in the profile since its victory: the counter counts up to the balance
    // from where it stood before them.
    if (grantCommitType == CommitType::Level)
        if (const SaveSystem::PlayerState* profile = Profile())
        {
            // With 130 in the profile after a victory worth 30, the counter starts at 100. Daily
            // and purchased diamonds are not in the balance yet, so for them it stays where it is.
            playerDiamonds = profile->Diamonds - diamonds;
            ShowBalance(playerDiamonds);
        }
    // Init closes mainContainer, so the group can be opened only after it.
    Init(diamonds);
    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    ViewTweens::SetGroup(mainContainer, 1.0f, false, true);
    if (diamondCenterCounter != nullptr)
        diamondCenterCounter->SetText(SaveSystem::PlayerState::DiamondsToString(diamonds));
    ViewTweens::SetAlpha(circus, 1.0f);
    ViewTweens::SetAlpha(diamondFlash, 1.0f);

    Engine::UI::UIElement* circusElement = circus != nullptr ? &circus->Element() : nullptr;
    Engine::UI::UIElement* centreElement = diamondCenter != nullptr ? &diamondCenter->Element() : nullptr;
    Engine::UI::UIElement* flashElement = diamondFlash != nullptr ? &diamondFlash->Element() : nullptr;
    // The pop takes 0.25 s; then the flash grows to six times its size while fading out, finished
    // at 0.75 s.
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f, ViewTweens::Scale(circusElement, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f, ViewTweens::Fade(diamondCenter, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f, ViewTweens::Scale(centreElement, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.25f, ViewTweens::Scale(flashElement, 6.0f, 0.5f).SetEase(Ease::OutBack));
    animateSequence.Insert(0.25f, ViewTweens::Fade(diamondFlash, 0.0f, 0.5f));
    const CommitType shown = grantCommitType;
    // The kind is captured by value, so the text matches this grant whatever happens to the
    // members in the meantime.
    animateSequence.InsertCallback(0.25f,
                                   [this, shown]
                                   {
                                       ViewTweens::Show(congratsText, 0.0f, false);
                                       if (winText != nullptr)
                                       {
                                           const char* key = shown == CommitType::Daily
                                                                 ? "victory.money.dailyBonus.text"
                                                             : shown == CommitType::Purchase
                                                                 ? "victory.money.purchase.text"
                                                                 : "victory.money.levelCompleted.youwin.text";
                                           winText->Text(Internationalization::I18n::Tr(key));
                                       }
                                       ViewTweens::Show(winText, 0.0f, false);
                                       AudioManager::PlaySound(Sound::DiamondsAppear);
                                   });
    // The last tween ends at 0.75 s, which leaves the amount readable for another 1.5 s before the
    // second sequence takes over.
    animateSequence.InsertCallback(COLLECT_TIME,
                                   [this]
                                   {
                                       animateSequence.Kill();
                                       FinishAnimation(diamonds);
                                   });
    animateSequence.SetLink(this);
}

// Longer paths take up to 0.75 s more, so the diamonds land one after another. With
// attractionDuration 0.5 and a range of 400 to 800, a path of 600 takes 0.5 + 200 / 400 * 0.75 =
// 0.875 s and the longest 1.25 s.
float MoneyManager::ComputeDuration(float _length) const
{
    const float range = maxTrajectoryLength - minTrajectoryLength;
    // A single length met so far (or none) leaves no range to spread the flights over.
    if (!std::isfinite(range) || range <= 0.0f)
        return attractionDuration;
    return attractionDuration + (_length - minTrajectoryLength) / range * 0.75f;
}

void MoneyManager::FinishAnimation(int _diamonds)
{
    // The flag comes first, since ShowCounter hides the group while CanBeVisible denies it.
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, true);
    ShowCounter();
    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    diamonds = _diamonds;
    // Parts beyond the amount are switched off: 5 diamonds leave parts 0 to 4 active.
    for (std::size_t i = 0; i < moneyParts.size(); ++i)
        if (moneyParts[i] != nullptr)
            moneyParts[i]->Element().SetActive(static_cast<int>(i) < _diamonds);
    ViewTweens::Hide(congratsText, 0.0f, false);
    ViewTweens::Hide(winText, 0.0f, false);

    const int partCount = static_cast<int>(moneyParts.size());
    // A landing is worth one diamond until the amount exceeds the parts; then it is worth the
    // integer quotient. With 20 parts, 30 diamonds give 1 each and 50 give 2, so the flights add
    // 20 and 40, and the remaining 10 appear when FinishDiamondsAnimation sets the balance. Having
    // no parts gives 0 instead of a division by zero.
    int increment = 1;
    if (partCount < _diamonds)
        increment = partCount > 0 ? _diamonds / partCount : 0;

    Engine::UI::UIElement* circusElement = circus != nullptr ? &circus->Element() : nullptr;
    Engine::UI::UIElement* counterElement =
        diamondCenterCounter != nullptr ? &diamondCenterCounter->Element() : nullptr;
    // By 0.25 s the backdrop is gone and the parts are visible, in time for the burst and the
    // flights that start then.
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 0.0f, 0.25f));
    animateSequence.Insert(0.0f, ViewTweens::Fade(moneyPartsContainer, 1.0f, 0.25f));
    animateSequence.Insert(0.0f, ViewTweens::Scale(circusElement, 0.1f, 0.25f));
    animateSequence.Insert(0.25f, ViewTweens::FadeGraphic(diamondCenterCounter, 0.0f, 0.25f));
    animateSequence.Insert(0.25f, ViewTweens::Scale(counterElement, 3.0f, 0.25f));
    animateSequence.InsertCallback(0.25f,
                                   [this]
                                   {
                                       ViewTweens::SetAlpha(diamondCenterBackground, 0.0f);
                                       ViewTweens::SetAlpha(circus, 0.0f);
                                       if (particleDiamonds != nullptr)
                                       {
                                           particleDiamonds->Clear();
                                           particleDiamonds->Play();
                                       }
                                       AudioManager::PlaySound(Sound::DiamondsExplosion);
                                   });
    for (int i = 0; i < std::min(_diamonds, partCount); ++i)
    {
        MoneyPart* part = moneyParts[static_cast<std::size_t>(i)];
        if (part == nullptr)
            continue;
        // The counter moves on landing, not on launch, and each part has its own flight time. A
        // null part is passed over and adds nothing; the closing balance makes up for it.
        animateSequence.Insert(0.25f,
                               part->GetTrajectoryTween(ComputeDuration(part->BezierLength), attractionCurve)
                                   .OnComplete(
                                       [this, increment]
                                       {
                                           playerDiamonds += increment;
                                           ShowBalance(playerDiamonds);
                                           AudioManager::PlaySound(Sound::DiamondsCollect);
                                       }));
    }
    animateSequence.InsertCallback(0.5f,
                                   [this]
                                   {
                                       if (particleDiamonds != nullptr)
                                           particleDiamonds->Stop();
                                   });
    // Appended instead of inserted at a fixed time, because the end depends on the longest flight.
    animateSequence.AppendCallback([this, _diamonds] { FinishDiamondsAnimation(_diamonds); });
    animateSequence.SetLink(this);
}

// Also reached from CommitRunningGrant with flights unfinished, so the amount comes as an argument
// and not from what has landed.
void MoneyManager::FinishDiamondsAnimation(int _amount)
{
    ViewTweens::SetGroup(mainContainer, 0.0f, false, false);
    SaveSystem::PlayerState* profile = Profile();
    // The counted number remains the result when there is no profile to ask.
    int balance = playerDiamonds;
    if (profile != nullptr)
    {
        switch (grantCommitType)
        {
        case CommitType::Purchase:
            profile->CommitDiamondPurchase(_amount, balance);
            Engine::Log::Info("Diamonds Purchase: (Earned: " + std::to_string(_amount) +
                              " - New balance: " + std::to_string(balance) + ")");
            break;
        case CommitType::Level:
            // Recorded with the victory already: the screen only showed it.
            balance = profile->Diamonds;
            break;
        case CommitType::Daily:
            profile->CommitDailyReward(_amount, balance);
            Engine::Log::Info("Daily Reward: (Earned: " + std::to_string(_amount) +
                              " - New balance: " + std::to_string(balance) + ")");
            break;
        }
    }
    // Replaces the counted value, which settles the remainder of the increments and any flight
    // that did not land.
    playerDiamonds = balance;
    ShowBalance(playerDiamonds);
    const CommitType ended = grantCommitType;
    // Let go of the screen before the listeners run: one of them may show the next grant at once.
    isAnimating = false;
    App::KawaseBlurManager::UnregisterConsumer(this);
    OnDiamondsEnded.Raise(ended);
    // Level is the default again, so a later direct Show does not inherit the kind of this grant.
    if (!isAnimating)
        commitType = CommitType::Level;
}

} // namespace Brindell::Zintar2::FrontEnd
