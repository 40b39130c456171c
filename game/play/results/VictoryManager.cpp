/*
 * Plays the end-of-level count as one timed sequence, then waits for a tap that decides which
 * event is raised. Animate resets the screen, stores the outcome and the three segment sizes, and
 * lays counting tweens and star bursts on animateSequence; its last callback, EndOfCount, opens
 * the screen to input. A tap or the Android back button then goes through
 * OnFullScreenButtonClicked, which picks one of the Hide routes. Input counts only between
 * EndOfCount and Hide, a state held by waitingForTap together with the finish button's own flags.
 */
#include "game/play/results/VictoryManager.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/frontend/results/MenuTheme.h"
#include "game/frontend/results/ScreenButton.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/profile/LevelProgressionImprovements.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::Game
{

using App::AudioManager;
using App::Sound;
using FrontEnd::ViewTweens;
using SaveSystem::LevelProgressionImprovements;

namespace
{
// The filled part of a segment, such as 3 rooms of 12 giving 0.25. It sets both the gauge and the
// length of a partly filled segment's tween; the zero case also keeps the division from running on
// 0.
float Share(float _value, int _segment)
{
    // A zero segment counts as already full.
    return _segment > 0 ? _value / static_cast<float>(_segment) : 1.0f;
}
} // namespace

void VictoryManager::Start()
{
    // Reset ends by showing elementsContainer, so the container has to be hidden after it, not
    // before.
    Reset();
    ViewTweens::Hide(elementsContainer, 0.0f, true);
}

void VictoryManager::OnDestroy()
{
    // The sequence's callbacks hold this, so it must not outlive the component; the same goes for
    // the back-button registration.
    animateSequence.Kill();
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
}

// With _before 10, a _value of 2.4 reads "12"; with _before 0, a _value of 6.9995 is lifted past 7
// by the small margin and reads "07".
std::string VictoryManager::ScoreLabel(float _value, int _before)
{
    // The count ends on its whole number even when the last step falls a hair short of it. Below ten it
    // is written with two digits in every segment, so that the number does not narrow in mid-count.
    const int rooms = _before + static_cast<int>(std::floor(_value + 1e-3f));
    if (rooms < 10)
        return std::string("0").append(std::to_string(rooms));
    return std::to_string(rooms);
}

void VictoryManager::SetGauge(float _fill)
{
    if (circleCounter != nullptr)
        circleCounter->radialFill = _fill;
}

bool VictoryManager::IsWaitingForTap() const
{
    // All the conditions must hold: the flag alone is not enough if the button was switched off
    // elsewhere, and without a finish button the answer is false even after the count.
    return waitingForTap && finishButton != nullptr && finishButton->Element().ActiveSelf() &&
           finishButton->interactable;
}

void VictoryManager::Reset()
{
    // Killed first, so that no pending step of an earlier run can change the parts while or after
    // they are put back.
    animateSequence.Kill();
    waitingForTap = false;
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    for (FrontEnd::MovableControl* part : circleCounterParts)
        ViewTweens::Hide(part, 0.0f, true);
    for (int i = 0; i < 3; ++i)
    {
        ViewTweens::SetAlpha(stars[i], 0.0f);
        ViewTweens::SetAlpha(starsEffects[i], 0.0f);
        ViewTweens::SetScale(ViewTweens::ElementOf(starsEffects[i]), 1.0f);
    }
    ViewTweens::Hide(congratsText, 0.0f, true);
    ViewTweens::Hide(levelCompletedText, 0.0f, true);
    ViewTweens::Hide(instructionText, 0.0f, true);
    // The border is inactive but already holds its dim alpha: the callback at 0.6 s in Animate
    // only activates it, and the third star raises it to 0.75.
    ViewTweens::SetAlpha(circleBorder, 0.25f);
    ViewTweens::SetActive(ViewTweens::ElementOf(circleBorder), false);
    ViewTweens::SetAlpha(circleFlash, 0.0f);
    ViewTweens::SetAlpha(starsEmpty, 0.0f);
    ViewTweens::SetAlpha(bigStar, 0.0f);
    ViewTweens::SetAlpha(whiteFlash, 0.0f);
    ViewTweens::SetAlpha(backdrop, 0.0f);
    if (scoreText != nullptr)
    {
        // Matches what ScoreLabel gives for zero rooms, so the text does not change form when the
        // count starts.
        scoreText->SetText("00");
        scoreText->color.a = 0.0f;
    }
    SetGauge(0.0f);
    ViewTweens::SetScale(centerItemContainer, 1.0f);
    ViewTweens::Show(elementsContainer, 0.0f, true);
    if (finishButton != nullptr)
    {
        finishButton->interactable = false;
        finishButton->Element().SetActive(false);
    }
    if (particleVictory != nullptr)
    {
        particleVictory->Clear();
        // Without a current theme the particles keep the colours they already have.
        if (const Definitions::ThemeDefinition* theme = FrontEnd::MenuTheme::Current())
        {
            particleVictory->startColor = {1.0f, 200.0f / 255.0f, 0.0f, 1.0f};
            particleVictory->endColor = theme->PrimaryColor();
        }
    }
}

// Counts one segment from 0 to _end rooms, where _end is below the segment's size if the player
// stopped inside it. The rooms of the earlier segments are added only in the label. The sizes are
// captured by value, so a running tween does not read steps again.
Engine::Tween VictoryManager::Segment(int _segment, float _end, float _duration)
{
    const int s1 = steps[0];
    const int s2 = steps[1];
    const int s3 = steps[2];
    return ViewTweens::Value(0.0f, _end, _duration,
                             [this, _segment, s1, s2, s3](float _v)
                             {
                                 std::string label;
                                 switch (_segment)
                                 {
                                 case 1:
                                     label = ScoreLabel(_v, 0);
                                     SetGauge(Share(_v, s1) * 0.33f);
                                     break;
                                 case 2:
                                     label = ScoreLabel(_v, s1);
                                     // Each segment owns about a third of the ring. With 2 rooms
                                     // of a segment of 5, the gauge stands at 0.4 * 0.33 + 0.33 =
                                     // 0.462.
                                     SetGauge(Share(_v, s2) * 0.33f + 0.33f);
                                     break;
                                 case 3:
                                     label = ScoreLabel(_v, s1 + s2);
                                     SetGauge(Share(_v, s3) * 0.33f + 0.67f);
                                     break;
                                 default:
                                     // Rooms beyond all three segments only raise the number; the
                                     // gauge stays full, as segment 3 left it.
                                     label = ScoreLabel(_v, s1 + s2 + s3);
                                     break;
                                 }
                                 if (scoreText != nullptr)
                                     scoreText->SetText(label);
                             })
        .SetEase(Engine::Ease::Linear);
}

// _star counts from 1, the arrays from 0. The callback sets the flashes and the centre to their
// peak values, and the tweens inserted at the same _time bring them back within 0.25 s.
void VictoryManager::StarBurst(Engine::Sequence& _sequence, int _star, float _time)
{
    const int index = _star - 1;
    _sequence.InsertCallback(_time,
                             [this, index, _star]
                             {
                                 ViewTweens::SetAlpha(stars[index], 1.0f);
                                 ViewTweens::SetAlpha(starsEffects[index], 1.0f);
                                 ViewTweens::SetAlpha(circleFlash, 0.25f);
                                 ViewTweens::SetScale(ViewTweens::ElementOf(circleFlash), 1.0f);
                                 ViewTweens::SetAlpha(whiteFlash, 0.25f);
                                 ViewTweens::SetScale(centerItemContainer, 1.25f);
                                 if (particleVictory != nullptr)
                                 {
                                     if (particleAnchors[index] != nullptr)
                                         particleVictory->Element().rect.anchoredPosition =
                                             particleAnchors[index]->rect.anchoredPosition;
                                     particleVictory->cycleCount = _star;
                                     // Stopped before it is played, since the burst of the
                                     // previous star may still be running.
                                     particleVictory->Stop();
                                     particleVictory->Play();
                                 }
                                 AudioManager::PlaySound(Sound::StarExplosion);
                                 if (_star == 3)
                                 {
                                     ViewTweens::SetScale(ViewTweens::ElementOf(bigStar), 0.5f);
                                     ViewTweens::SetAlpha(bigStar, 1.0f);
                                     ViewTweens::SetAlpha(circleBorder, 0.75f);
                                 }
                             });
    _sequence.Insert(_time, ViewTweens::Scale(ViewTweens::ElementOf(starsEffects[index]), 1.25f, 0.25f));
    _sequence.Insert(_time, ViewTweens::Fade(starsEffects[index], 0.0f, 0.25f));
    _sequence.Insert(_time, ViewTweens::Fade(circleFlash, 0.0f, 0.25f));
    _sequence.Insert(_time, ViewTweens::Scale(ViewTweens::ElementOf(circleFlash), 1.5f, 0.25f));
    _sequence.Insert(_time, ViewTweens::Fade(whiteFlash, 0.0f, 0.25f));
    _sequence.Insert(_time, ViewTweens::Scale(centerItemContainer, 1.0f, 0.25f));
    if (_star == 3)
        _sequence.Insert(
            _time,
            ViewTweens::Scale(ViewTweens::ElementOf(bigStar), 1.0f, 0.25f).SetEase(Engine::Ease::OutBack));
}

void VictoryManager::Animate(int _roomCount, const VictoryOutcome& _outcome,
                             const std::array<int, 3>& _stepByStarThreshold)
{
    Reset();
    victoryOutcome = _outcome;
    steps = _stepByStarThreshold;
    animateSequence = Engine::Tweens::NewSequence();
    // Raised once the outcome is stored, so a listener that calls Outcome() gets this victory's
    // and not the previous one's.
    OnVictoryStarted.Raise();

    const int s1 = steps[0];
    const int s2 = steps[1];
    const int s3 = steps[2];
    // Rooms left after the first segment, which is counted in full with its star whatever
    // _roomCount is. With steps {10, 5, 5} and 23 rooms, extra goes 13, 8, 3: three stars at 1.1,
    // 1.6 and 2.1 s, then 3 more rooms in segment 4.
    int extra = _roomCount - s1;

    animateSequence.InsertCallback(0.3f,
                                   [this]
                                   {
                                       OnVictoryBackgroundShown.Raise();
                                       for (FrontEnd::MovableControl* part : circleCounterParts)
                                           ViewTweens::Show(part);
                                   });
    animateSequence.Insert(0.3f, ViewTweens::Fade(starsEmpty, 1.0f, 0.3f));
    animateSequence.Insert(0.3f, ViewTweens::Fade(backdrop, 1.0f, 0.3f));
    animateSequence.Insert(0.3f, ViewTweens::FadeGraphic(scoreText, 1.0f, 0.3f));
    animateSequence.InsertCallback(0.6f,
                                   [this]
                                   {
                                       ViewTweens::SetActive(ViewTweens::ElementOf(circleBorder), true);
                                       ViewTweens::SetAlpha(circleFlash, 0.25f);
                                       ViewTweens::SetScale(ViewTweens::ElementOf(circleFlash), 1.0f);
                                       AudioManager::PlaySound(Sound::ScoreProgress);
                                   });
    animateSequence.Insert(0.6f, ViewTweens::Fade(circleFlash, 0.0f, 0.25f));
    animateSequence.Insert(0.6f, ViewTweens::Scale(ViewTweens::ElementOf(circleFlash), 1.25f, 0.25f));
    animateSequence.Insert(0.6f, Segment(1, static_cast<float>(s1), 0.5f));
    StarBurst(animateSequence, 1, 1.1f);

    // Start time of the third segment; it moves to 1.6 s only when the second one is filled.
    float third = 1.1f;
    if (extra >= s2)
    {
        animateSequence.Insert(1.1f, Segment(2, static_cast<float>(s2), 0.5f));
        StarBurst(animateSequence, 2, 1.6f);
        third = 1.6f;
        extra -= s2;
    }
    else if (extra > 0)
    {
        // The duration shrinks with the share, so the count keeps the pace of a full segment: 2
        // rooms of 5 take 0.2 s.
        animateSequence.Insert(
            1.1f, Segment(2, static_cast<float>(extra), Share(static_cast<float>(extra), s2) * 0.5f));
        // These rooms are spent. Left in place, 3 rooms short of a second segment of 5 would fill
        // a third segment of 2 and light its star.
        extra = 0;
    }
    // The second test keeps a third segment of size 0 from lighting its star when no rooms are
    // left.
    if (extra >= s3 && extra > 0)
    {
        animateSequence.Insert(third, Segment(3, static_cast<float>(s3), 0.5f));
        StarBurst(animateSequence, 3, third + 0.5f);
        extra -= s3;
        // One hundredth of a second per room, capped at one second: 30 rooms take 0.3 s, 250 take
        // 1 s.
        if (extra > 0)
            animateSequence.Insert(third + 0.5f, Segment(4, static_cast<float>(extra),
                                                         static_cast<float>(std::min(extra, 100)) / 100.0f));
    }
    else if (extra > 0)
        animateSequence.Insert(
            third, Segment(3, static_cast<float>(extra), Share(static_cast<float>(extra), s3) * 0.5f));
    // Appended rather than inserted at a fixed time, because the length of the sequence depends on
    // the branches taken above.
    animateSequence.AppendCallback([this] { EndOfCount(); });
    animateSequence.SetLink(this);
}

void VictoryManager::EndOfCount()
{
    ViewTweens::Show(congratsText);
    ViewTweens::Show(levelCompletedText);
    if (particleVictory != nullptr)
        particleVictory->Stop();
    if (finishButton != nullptr)
    {
        // IsWaitingForTap needs the button active and interactable as well as the flag, so all
        // three are set here.
        finishButton->Element().SetActive(true);
        finishButton->interactable = true;
    }
    waitingForTap = true;
    // Return taps too: the full-screen button takes the keyboard.
    if (auto* focusable = dynamic_cast<FrontEnd::ScreenButton*>(finishButton))
        focusable->Focus();
    // Registered only now, so the back button is not claimed while the count is running.
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    ViewTweens::Show(instructionText, 0.4f, false);
    AudioManager::StopSound(Sound::ScoreProgress);
}

void VictoryManager::OnFullScreenButtonClicked()
{
    // Hide clears the waiting state, so a second tap ends here and cannot raise another route's
    // event.
    if (!IsWaitingForTap())
        return;
    if (!victoryOutcome.HasImproved())
        HideWithoutDiamonds();
    else if (SaveSystem::HasImprovement(victoryOutcome.improvements, LevelProgressionImprovements::Gold))
        HideForGoldCube();
    else if (SaveSystem::HasImprovement(victoryOutcome.improvements, LevelProgressionImprovements::Stars))
        HideForDiamonds();
    else
        HideWithoutDiamonds();
}

bool VictoryManager::HandleAndroidBackButtonPressed()
{
    // False tells the caller that the press was not used here.
    if (!IsWaitingForTap())
        return false;
    OnFullScreenButtonClicked();
    return true;
}

// Shared first step of the three routes. Input is closed before any event goes out, and
// OnVictoryBackgroundHidden comes ahead of the route's own event.
void VictoryManager::Hide()
{
    waitingForTap = false;
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    ViewTweens::Hide(elementsContainer);
    if (finishButton != nullptr)
    {
        finishButton->interactable = false;
        finishButton->Element().SetActive(false);
    }
    OnVictoryBackgroundHidden.Raise();
}

// The one route that raises OnVictoryEnded; the other two raise their request instead.
void VictoryManager::HideWithoutDiamonds()
{
    Hide();
    OnVictoryEnded.Raise();
}

void VictoryManager::HideForDiamonds()
{
    Hide();
    OnDiamondsRequested.Raise(victoryOutcome.diamonds, FrontEnd::CommitType::Level);
}

void VictoryManager::HideForGoldCube()
{
    Hide();
    // Passes the whole outcome, whereas the diamonds route passes just the amount and the commit
    // type.
    OnGoldCubeRequested.Raise(victoryOutcome);
}

} // namespace Brindell::Zintar2::Game
