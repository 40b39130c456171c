/*
 * Turns the room index, the star thresholds and the count of landed stars into the bar's fill, the
 * one star mark that shows, and the timer and room texts. Build creates the widgets and wires them
 * into the component; UpdateFillamount then recomputes the display from its arguments and
 * collectedStars. SpawnStarBonus raises that count only when a flying star has landed, so the mark
 * follows the flight and not the moment of passing a threshold. Show and Hide share fadeSequence
 * and act on the main container, while the extra-info methods work on the two labels' own alpha.
 */
#include "game/play/cube/StarStepCounter.h"

#include "engine/ui/SpriteLibrary.h"
#include "game/levels/settings/GameSprites.h"

#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/play/cube/StarBonus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Brindell::Zintar2::Game
{

using FrontEnd::UIElements;
using FrontEnd::UIElementsVisibilityManager;

namespace
{
// A quotient that is not a number (0 / 0 for an empty segment) counts as a full segment.
float Segment(float _numerator, float _denominator)
{
    const float quotient = _numerator / _denominator;
    // A positive numerator over zero is infinity, which min brings down to 1, so an empty segment
    // is full whether or not the step has passed it. Nothing limits the low end here:
    // ComputeFillAmount keeps the later numerators at zero or more.
    return std::isnan(quotient) ? 1.0f : std::min(quotient, 1.0f);
}

// A threshold that is not given reads as 0, an empty stretch, so the callers need no special case
// for a short span.
int Threshold(std::span<const int> _thresholds, std::size_t _index)
{
    return _index < _thresholds.size() ? _thresholds[_index] : 0;
}
} // namespace

void StarStepCounter::OnEnable()
{
    UIElementsVisibilityManager::RegisterElement(*this);
}

void StarStepCounter::OnDisable()
{
    UIElementsVisibilityManager::UnregisterElement(*this);
}

void StarStepCounter::SetLevelDefinition(const Definitions::LevelDefinition* _levelDefinition)
{
    levelDefinition = _levelDefinition;
    // The count belongs to one level: left over from the last one, it would make ComputeShownStar
    // start at a later mark.
    collectedStars = 0;
    if (goldCubeIndicator != nullptr)
        goldCubeIndicator->Reset();
}

// The thresholds are lengths of consecutive stretches, not running totals, so each segment
// measures the step less the stretches before it. With 10, 10, 20 and step 15 the segments give 1,
// 0.5 and 0, a fill of 0.5.
float StarStepCounter::ComputeFillAmount(int _step, std::span<const int> _t)
{
    const float step = static_cast<float>(_step);
    const float t0 = static_cast<float>(Threshold(_t, 0));
    const float t1 = static_cast<float>(Threshold(_t, 1));
    const float t2 = static_cast<float>(Threshold(_t, 2));
    return (Segment(step, t0) + Segment(std::max(step - t0, 0.0f), t1) +
            Segment(std::max(step - t0 - t1, 0.0f), t2)) /
           3.0f;
}

// Combines the landed stars with the step, and gives -1 when the step has run past the stretch
// that belongs to the count. With thresholds 10, 10, 20 and one star collected, step 20 gives 1
// and step 21 gives -1, until the second star lands and the answer becomes 2.
int StarStepCounter::ComputeShownStar(int _step, std::span<const int> _t, bool _singleStep, int _collected)
{
    const int t0 = Threshold(_t, 0);
    const int t1 = Threshold(_t, 1);
    const int t2 = Threshold(_t, 2);
    if (_singleStep)
    {
        // For a single step the mark is simply the count, as long as the step is within the sum of
        // the thresholds. Past that sum only a full count of 3 still shows a mark.
        if (_step <= t0 + t1 + t2 && _collected <= 2)
            return _collected == 2 ? 2 : _collected == 1 ? 1 : 0;
        return _collected == 3 ? 3 : -1;
    }
    // Mark 0 stays before the first threshold whatever the count, and after it for as long as no
    // star has landed.
    if (_step < t0 || _collected <= 0)
        return 0;
    if (_collected == 1 && _step <= t0 + t1)
        return 1;
    if (_collected == 2 && _step <= t0 + t1 + t2)
        return 2;
    if (_collected == 3)
        return 3;
    return -1;
}

std::string StarStepCounter::FormatTime(float _seconds)
{
    char text[32];
    // The width of five includes the point: 7.5 prints as 07.50 and ends as 07'50, while 123.4
    // takes the room it needs and ends as 123'40.
    std::snprintf(text, sizeof(text), "%05.2f", static_cast<double>(std::max(_seconds, 0.0f)));
    std::string formatted = text;
    std::replace(formatted.begin(), formatted.end(), '.', '\'');
    return formatted;
}

std::string StarStepCounter::FormatRoomText(int _step, std::optional<int> _totalSteps)
{
    char text[32];
    if (_totalSteps.has_value())
    {
        // Padding the step to the width of the total keeps the text from changing length as the
        // player advances: step 7 of 120 prints as 007.
        const int digits = static_cast<int>(std::to_string(*_totalSteps).size());
        std::snprintf(text, sizeof(text), "%0*d", digits, _step);
        return std::string(text) + " <size=80%>/ " + std::to_string(*_totalSteps) + "</size>";
    }
    // Without a total there is no width to copy, so two digits are the minimum: 7 prints as 07,
    // and 123 stays 123.
    std::snprintf(text, sizeof(text), "%02d", _step);
    return std::string(text) + " <size=80%>/ <sprite name=\"InfiniteIcon\"></size>";
}

// Reads the answer back from the marks, so it tells what the last UpdateFillamount set. After
// Build and before the first update it is -1, since the marks start inactive.
int StarStepCounter::ShownStar() const
{
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] != nullptr && stars[i]->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void StarStepCounter::UpdateFillamount(int _step, std::optional<int> _totalSteps, float _time,
                                       std::span<const int> _stepByStarThresholds, bool _singleStep)
{
    // Track and fill take the same sprite, so the filled part has the outline of the track beneath
    // it.
    const std::optional<Engine::UI::Sprite>& filler = fillerSprites[_singleStep ? 0 : 1];
    if (background != nullptr)
        background->sprite = filler;
    if (counter != nullptr)
    {
        counter->sprite = filler;
        counter->fillAmount = ComputeFillAmount(_step, _stepByStarThresholds);
    }
    const int shown = ComputeShownStar(_step, _stepByStarThresholds, _singleStep, collectedStars);
    // Every mark is set on each call, which also clears the previous one. A shown value of -1
    // matches no index and turns them all off.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] != nullptr)
            stars[i]->SetActive(static_cast<int>(i) == shown);
    if (timer != nullptr)
        timer->SetText(FormatTime(_time));
    if (roomText != nullptr)
        roomText->SetText(FormatRoomText(_step, _totalSteps));
}

void StarStepCounter::Show()
{
    // If the element may not be visible, a call to show becomes an instant hide, which also stops
    // a fade already running. The two durations have no effect on that path.
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::StepCounter))
    {
        Hide(true, FADE_DURATION, FADE_DURATION);
        return;
    }
    // The labels may have been left at alpha 0 by HideExtraInfo, and the container's fade does not
    // touch their colours.
    ShowExtraInfo();
    // Fading in and fading out write the same alpha, so the old sequence has to stop before
    // another begins.
    fadeSequence.Kill();
    fadeSequence = Engine::Tweens::NewSequence();
    // The getter supplies the container's present alpha instead of a fixed 0, so a fade that
    // interrupts another can go on from where that one stopped.
    fadeSequence.Insert(
        0.0f, Engine::Tweens::To<float>([this] { return mainContainer ? mainContainer->alpha : 0.0f; },
                                        [this](float _alpha)
                                        {
                                            if (mainContainer)
                                                mainContainer->alpha = _alpha;
                                        },
                                        1.0f, FADE_DURATION));
    // The tween's lambdas hold this component's pointer, so the sequence is tied to its life.
    fadeSequence.SetLink(this);
}

void StarStepCounter::Hide(bool _instant, float _delay, float _duration)
{
    // Killed on the instant path too: a fade still running would write over the zero set below.
    fadeSequence.Kill();
    if (_instant)
    {
        if (mainContainer != nullptr)
            mainContainer->alpha = 0.0f;
        return;
    }
    fadeSequence = Engine::Tweens::NewSequence();
    fadeSequence.Insert(
        _delay, Engine::Tweens::To<float>([this] { return mainContainer ? mainContainer->alpha : 0.0f; },
                                          [this](float _alpha)
                                          {
                                              if (mainContainer)
                                                  mainContainer->alpha = _alpha;
                                          },
                                          0.0f, _duration));
    fadeSequence.SetLink(this);
}

// Works in one direction: it hides the bar when it may not be visible, but leaves it to a call of
// Show to bring it back.
void StarStepCounter::UpdateVisibility()
{
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::StepCounter))
        Hide(true, FADE_DURATION, FADE_DURATION);
}

void StarStepCounter::ShowExtraInfo()
{
    if (timer != nullptr)
        timer->color.a = 1.0f;
    if (roomText != nullptr)
        roomText->color.a = 1.0f;
}

// Only the alpha of the label colours changes, so UpdateFillamount goes on setting the texts while
// they are unseen and ShowExtraInfo reveals current values.
void StarStepCounter::HideExtraInfo()
{
    if (timer != nullptr)
        timer->color.a = 0.0f;
    if (roomText != nullptr)
        roomText->color.a = 0.0f;
}

void StarStepCounter::SetGoldCubeReached(bool _reached)
{
    if (goldCubeIndicator != nullptr)
        goldCubeIndicator->SetIsReached(_reached);
}

void StarStepCounter::SetGoldCubeFailed(bool _failed)
{
    if (goldCubeIndicator != nullptr)
        goldCubeIndicator->SetIsFailed(_failed, false);
}

namespace
{
StarBonus& MakeStar(Engine::UI::UIElement& _parent, const char* _name, const glm::vec2& _position,
                    const std::optional<Engine::UI::Sprite>& _sprite, const Engine::Object* _owner)
{
    Engine::UI::UIElement& element = _parent.AddChild(_name);
    // Anchored at the parent's minimum corner, so positions count from there, as does the landing
    // place that SpawnStarBonus computes.
    element.rect.anchorMin = element.rect.anchorMax = {0.0f, 0.0f};
    element.rect.anchoredPosition = _position;
    element.rect.sizeDelta = {StarStepCounter::STAR_SIZE, StarStepCounter::STAR_SIZE};
    auto& group = element.AddComponent<Engine::UI::CanvasGroup>();
    auto& image = element.AddComponent<Engine::UI::Image>();
    image.sprite = _sprite;
    image.color = {1.0f, 0.85f, 0.3f, 1.0f};
    // The star passes over the interface and must not catch presses meant for what lies under it.
    image.raycastTarget = false;
    auto& star = element.AddComponent<StarBonus>();
    star.container = &group;
    star.owner = _owner;
    return star;
}
} // namespace

// Makes two stars at the same place: one flashes and is destroyed, the other appears, flies to the
// anchor target and is then counted. Without a parent nothing is made and the count does not rise.
void StarStepCounter::SpawnStarBonus(const glm::vec2& _position, float _delay)
{
    if (starBonusParent == nullptr)
        return;
    Engine::UI::UIElement* parent = starBonusParent;
    StarBonus& star = MakeStar(*parent, "StarBonus", _position, starSprite, this);
    StarBonus& flash = MakeStar(*parent, "StarFlash", _position, starSprite, this);
    star.InitialSize = {STAR_SIZE, STAR_SIZE};
    // With no anchor target the path ends where it starts, at the normal size; the animations
    // still run and the star still counts.
    glm::vec2 anchorPosition = _position;
    glm::vec2 anchorSize{STAR_SIZE, STAR_SIZE};
    if (anchorTarget != nullptr)
    {
        // Taking off the parent's minimum corner turns world coordinates into the space of
        // _position: a centre at (500, 900) under a parent starting at (100, 100) becomes (400,
        // 800).
        anchorPosition = anchorTarget->WorldRect().Center() - parent->WorldRect().min;
        anchorSize = anchorTarget->WorldRect().size;
    }
    star.CreateBezier(anchorPosition, anchorSize, deadAngle, tangentStartDistance, tangentEndDistance);
    flash.Element().rect.localScale = glm::vec3(1.0f);

    Engine::UI::UIElement* flashElement = &flash.Element();
    flash.Scale(_delay).OnComplete([parent, flashElement] { parent->DestroyChild(*flashElement); });
    Engine::UI::UIElement* starElement = &star.Element();
    StarBonus* flying = &star;
    // The flight is requested only when the appearing has finished, so attractionDuration and
    // attractionCurve are read at that moment and not when the star is spawned.
    star.ScaleAppear(_delay).OnComplete(
        [this, parent, starElement, flying]
        {
            flying->GetAnimation(attractionDuration, attractionCurve)
                .OnComplete(
                    [this, parent, starElement]
                    {
                        parent->DestroyChild(*starElement);
                        App::AudioManager::PlaySound(App::Sound::DiamondsCollect);
                        // The count rises on landing, and the next UpdateFillamount moves the
                        // shown mark.
                        ++collectedStars;
                    });
        });
}

// Builds the whole bar transparent and without a mark: Show has to fade it in, and
// UpdateFillamount has to choose the mark and write the texts.
StarStepCounter* StarStepCounter::Build(Engine::GameObject& _host, Engine::UI::UIElement& _parent)
{
    auto* bar = _host.AddComponent<StarStepCounter>();
    Engine::UI::UIElement& root = _parent.AddChild("StarStepCounter");
    // The gold cube stands past the bar's right end: the bar leaves it room inside the window, however
    // narrow.
    root.rect.anchorMin = {0.06f, 1.0f};
    root.rect.anchorMax = {0.94f, 1.0f};
    root.rect.pivot = {0.5f, 1.0f};
    // With the horizontal anchors apart, the width here is added to the anchored span. Taking off
    // 100 and shifting the centre by -50 leaves the left edge in place and moves the right edge in
    // by the full 100.
    root.rect.sizeDelta = {-GOLD_CUBE_ROOM, 90.0f};
    root.rect.anchoredPosition = {-GOLD_CUBE_ROOM * 0.5f, -16.0f};
    bar->mainContainer = &root.AddComponent<Engine::UI::CanvasGroup>();
    bar->mainContainer->alpha = 0.0f;

    Engine::UI::UIElement& track = root.AddChild("Background");
    track.rect.anchorMin = {0.0f, 0.6f};
    track.rect.anchorMax = {1.0f, 0.6f};
    track.rect.sizeDelta = {0.0f, 18.0f};
    bar->background = &track.AddComponent<Engine::UI::Image>();
    bar->background->color = {1.0f, 1.0f, 1.0f, 0.2f};
    Engine::UI::UIElement& fill = track.AddChild("Counter");
    fill.rect.Stretch();
    bar->counter = &fill.AddComponent<Engine::UI::Image>();
    bar->counter->color = {1.0f, 0.85f, 0.3f, 1.0f};
    bar->counter->fillAmount = 0.0f;
    // Round-ended bars: plain for a single step, in three segments otherwise.
    bar->fillerSprites = {Engine::UI::SpriteLibrary::Get("bar_filler_single"),
                          Engine::UI::SpriteLibrary::Get("bar_filler_steps")};
    bar->background->sprite = bar->fillerSprites[1];
    bar->counter->sprite = bar->fillerSprites[1];
    bar->starSprite = Engine::UI::SpriteLibrary::Get(App::GameSprites::STAR);

    for (int i = 0; i < 4; ++i)
    {
        Engine::UI::UIElement& mark = root.AddChild("Star" + std::to_string(i));
        // The marks stand at 1/3, 2/3 and the end of the bar. The fourth shares the end with the
        // third, which works because at most one mark shows at a time.
        mark.rect.anchorMin = mark.rect.anchorMax = {i < 3 ? (i + 1) / 3.0f : 1.0f, 0.6f};
        mark.rect.sizeDelta = {STAR_SIZE * 0.75f, STAR_SIZE * 0.75f};
        auto& image = mark.AddComponent<Engine::UI::Image>();
        image.sprite = Engine::UI::SpriteLibrary::Get(App::GameSprites::STAR);
        image.preserveAspect = true;
        mark.SetActive(false);
        bar->stars[i] = &mark;
    }
    // The first mark serves as the landing place through its rectangle, even while it is not the
    // mark that shows.
    bar->anchorTarget = bar->stars[0];

    Engine::UI::UIElement& gold = root.AddChild("GoldCube");
    gold.rect.anchorMin = gold.rect.anchorMax = {1.0f, 0.6f};
    // Half the reserved width past the bar's end puts the cube in the middle of the free strip.
    gold.rect.anchoredPosition = {GOLD_CUBE_ROOM * 0.5f, 0.0f};
    gold.rect.sizeDelta = {40.0f, 40.0f};
    Engine::UI::UIElement& rays = gold.AddChild("RayCircus");
    rays.rect.Stretch();
    // On a stretched element this adds to the parent's size: 40 + 30 gives rays 70 wide, still
    // inside the 100 reserved.
    rays.rect.sizeDelta = {30.0f, 30.0f};
    auto& rayImage = rays.AddComponent<Engine::UI::Image>();
    rayImage.sprite = Engine::UI::SpriteLibrary::Get("gold_rays");
    rayImage.color = {1.0f, 0.9f, 0.5f, 0.7f};
    Engine::UI::UIElement& mark = gold.AddChild("Indicator");
    mark.rect.Stretch();
    bar->goldCubeIndicator = &gold.AddComponent<GoldCubeIndicator>();
    bar->goldCubeIndicator->indicator = &mark.AddComponent<Engine::UI::Image>();
    bar->goldCubeIndicator->indicator->sprite = Engine::UI::SpriteLibrary::Get("gold_cube");
    bar->goldCubeIndicator->indicator->preserveAspect = true;
    // The picture is gold already; a lost gold cube greys it.
    bar->goldCubeIndicator->reachableColor = Engine::Color::White();
    bar->goldCubeIndicator->rayCircus = &rays;

    const auto text = [&root](const char* _name, float _anchorX, Engine::TextAlignment _alignment)
    {
        Engine::UI::UIElement& element = root.AddChild(_name);
        element.rect.anchorMin = element.rect.anchorMax = {_anchorX, 0.0f};
        // Pivot and anchor share the same x, so each label lies inward from its own end of the
        // bar.
        element.rect.pivot = {_anchorX, 0.0f};
        element.rect.sizeDelta = {400.0f, 40.0f};
        auto& label = element.AddComponent<Engine::UI::Label>();
        label.fontSize = 28.0f;
        label.wordWrap = false;
        label.alignment = _alignment;
        return &label;
    };
    bar->roomText = text("RoomText", 0.0f, Engine::TextAlignment::Left);
    bar->timer = text("Timer", 1.0f, Engine::TextAlignment::Right);
    // Flying stars become children of the interface and not of the bar, so the bar's alpha does
    // not fade them.
    bar->starBonusParent = &_parent;
    return bar;
}

} // namespace Brindell::Zintar2::Game
