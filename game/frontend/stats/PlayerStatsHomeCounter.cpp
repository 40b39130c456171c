// The home rank panel and its catch-up animation.
#include "game/frontend/stats/PlayerStatsHomeCounter.h"

#include "brindell/Maths/Runtime/Geometry/Intersections.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/profile/PlayerStateManager.h"

#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{
namespace
{
// The bar's fill inside the current rank, as a fraction; the bar code below treats 1 as full.
float Ratio(const PlayerRankInfo& _info)
{
    return _info.RankCompletionRatio();
}
// Stars are counted over all ranks, not just inside this one: 20 up to the rank and 5 in it give
// 25.
int Stars(const PlayerRankInfo& _info)
{
    return _info.starsUpToRank + _info.starsInRank;
}
// The star total at which the rank is complete, on the same scale as Stars: 20 up to the rank and
// 15 for the next give 35, so the text reads "25/35".
int Top(const PlayerRankInfo& _info)
{
    return _info.starsUpToRank + _info.rank.starsForNextRank;
}
// To the nearest whole number, halves to even.
int Nearest(float _value)
{
    return static_cast<int>(std::nearbyint(_value));
}
} // namespace

void PlayerStatsHomeCounter::Start()
{
    MovableControl::Start();
    // Without a profile nothing is observed, and observedState stays null, which the other methods
    // check for.
    if (!SaveSystem::PlayerStateManager::HasPlayerState())
        return;
    observedState = SaveSystem::PlayerStateManager::PlayerState();
    currentRankInfo = PlayerStatsManager::GetCurrentRank(*observedState);
    // The first display is immediate; only later changes are animated.
    Display(currentRankInfo);
    starsSubscription = observedState->OnStarsUnlocked.Subscribe([this] { OnStarsUnlocked(); });
}

void PlayerStatsHomeCounter::OnDestroy()
{
    updateSequence.Kill();
    // The profile may have been replaced or dropped since Start. The stored pointer is compared
    // with the live one before it is used, so a state that is no longer current is not touched.
    if (observedState != nullptr && SaveSystem::PlayerStateManager::HasPlayerState() &&
        SaveSystem::PlayerStateManager::PlayerState() == observedState)
        observedState->OnStarsUnlocked.Unsubscribe(starsSubscription);
    observedState = nullptr;
    MovableControl::OnDestroy();
}

// Only records the new rank. The animation waits for the next Show, and several unlocks before
// then collapse into one move, since each overwrites the pending info.
void PlayerStatsHomeCounter::OnStarsUnlocked()
{
    if (observedState == nullptr)
        return;
    const PlayerRankInfo info = PlayerStatsManager::GetCurrentRank(*observedState);
    if (!(info == currentRankInfo))
        nextRankInfoToDisplay = info;
}

void PlayerStatsHomeCounter::Show(float _delay, bool _instant)
{
    // The slide starts first; the catch-up animation has its own delay and so follows it.
    MovableControl::Show(_delay, _instant);
    if (nextRankInfoToDisplay)
        PlayUpdateAnimation();
}

void PlayerStatsHomeCounter::RefreshVisualElements(float _completionRatio, int _stars, int _maxStars,
                                                   const std::string& _i18nKey)
{
    // The mask's right anchor is the completion ratio, so the mask covers that share of its
    // parent's width.
    if (fillMask != nullptr)
        fillMask->anchorMax.x = _completionRatio;
    // The content is widened by the inverse of the mask's ratio, so it keeps the full bar's width
    // and is cropped rather than squeezed: at 0.25 it is 4 times as wide as the mask. Near zero
    // the division is avoided and 1 is used.
    if (fillContent != nullptr)
        fillContent->anchorMax.x =
            Maths::Geometry::Intersections::AreApproximatelyEqual(_completionRatio, 0.0f)
                ? 1.0f
                : 1.0f / _completionRatio;
    if (completionText != nullptr)
        completionText->SetText(std::to_string(_stars) + "/" + std::to_string(_maxStars));
    // An empty key leaves the name alone. The animation steps pass one so that the old name stays
    // until its own swap.
    if (!_i18nKey.empty() && rankNameTextTranslate != nullptr)
        rankNameTextTranslate->UpdateKey(_i18nKey);
}

void PlayerStatsHomeCounter::Display(const PlayerRankInfo& _info)
{
    RefreshVisualElements(Ratio(_info), Stars(_info), Top(_info), _info.rank.i18nKey);
}

void PlayerStatsHomeCounter::SetNameLift(float _y, float _alpha)
{
    if (rankNameText == nullptr)
        return;
    rankNameText->Element().rect.anchoredPosition.y = _y;
    rankNameText->color.a = _alpha;
}

void PlayerStatsHomeCounter::PlayUpdateAnimation()
{
    // A run still in progress is stopped first, so two sequences never write to the same bar.
    updateSequence.Kill();
    // Both infos are copied, so the steps below do not depend on the members changing meanwhile.
    const PlayerRankInfo current = currentRankInfo;
    const PlayerRankInfo next = *nextRankInfoToDisplay;
    updateSequence = Engine::Tweens::NewSequence();
    // Within one rank the bar and star count move straight from old to new. Going from 10 to 13
    // stars, half progress gives 11.5, shown as 12.
    if (next.rankIndex == current.rankIndex)
    {
        updateSequence.Insert(
            0.0f, Engine::Tweens::Float(0.0f, 1.0f, UPDATE_DURATION,
                                        [this, current, next](float _p)
                                        {
                                            RefreshVisualElements(
                                                Ratio(current) + _p * (Ratio(next) - Ratio(current)),
                                                Nearest(Stars(current) + _p * (Stars(next) - Stars(current))),
                                                Top(next), "");
                                        }));
    }
    else
    {
        // For a new rank, the old bar fills to its end and the new one then grows from empty. Time
        // is shared by distance so both move at one speed: 0.2 left and 0.3 new split the 0.5 s
        // into 0.2 s and 0.3 s. With no distance at all, the first part takes everything, which
        // avoids dividing by zero.
        const float leftOfOldBar = 1.0f - Ratio(current);
        const float newBar = Ratio(next);
        const float sum = leftOfOldBar + newBar;
        const float firstPart = sum > 0.0f ? UPDATE_DURATION * leftOfOldBar / sum : UPDATE_DURATION;
        updateSequence.Insert(
            0.0f,
            Engine::Tweens::Float(0.0f, 1.0f, firstPart,
                                  [this, current](float _p)
                                  {
                                      RefreshVisualElements(
                                          Ratio(current) + _p * (1.0f - Ratio(current)),
                                          Nearest(Stars(current) + _p * (Top(current) - Stars(current))),
                                          Top(current), "");
                                  }));
        // The count restarts from the new rank's base, so ranks passed over in between are not
        // shown.
        updateSequence.Insert(firstPart,
                              Engine::Tweens::Float(0.0f, 1.0f, UPDATE_DURATION - firstPart,
                                                    [this, next](float _p)
                                                    {
                                                        RefreshVisualElements(Ratio(next) * _p,
                                                                              Nearest(next.starsUpToRank +
                                                                                      _p * next.starsInRank),
                                                                              Top(next), "");
                                                    }));
        // The name rises and fades out from 1.0 s to 1.5 s; the completion step pins it at exactly
        // the lifted, invisible state.
        updateSequence.Insert(1.0f, Engine::Tweens::Float(0.0f, 1.0f, 0.5f,
                                                          [this](float _p)
                                                          { SetNameLift(NAME_LIFT * _p, 1.0f - _p); })
                                        .SetEase(Engine::Ease::OutCubic)
                                        .OnComplete([this] { SetNameLift(NAME_LIFT, 0.0f); }));
        // The text changes at 2.0 s, while the name is invisible, just as it begins to come back
        // down.
        updateSequence.InsertCallback(2.0f,
                                      [this, next]
                                      {
                                          if (rankNameTextTranslate != nullptr)
                                              rankNameTextTranslate->UpdateKey(next.rank.i18nKey);
                                      });
        updateSequence.Insert(2.0f, Engine::Tweens::Float(0.0f, 1.0f, 0.5f,
                                                          [this](float _p)
                                                          { SetNameLift(NAME_LIFT * (1.0f - _p), _p); })
                                        .SetEase(Engine::Ease::OutCubic));
    }
    // The new rank becomes current only when the sequence completes. Display then writes the exact
    // figures and the name, whatever the last step rounded to.
    updateSequence.OnComplete(
        [this, next]
        {
            currentRankInfo = next;
            nextRankInfoToDisplay.reset();
            Display(next);
        });
    // The delay of moveSpeed holds back the whole sequence, so the times above count from after
    // it.
    updateSequence.SetDelay(moveSpeed).SetIgnoreTimeScale(true).SetLink(this);
}

} // namespace Brindell::Zintar2::PlayerStats
