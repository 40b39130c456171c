// The victory of a level with stars: the rooms counted up on a round gauge, one star lit per segment
// with a flash, a burst of sparkles and a sound, then a tap anywhere routes the player on: to the
// gold-cube screen for a new gold cube, to the diamonds reward for new stars, or straight to the end.
#pragma once

#include "game/frontend/MovableControl.h"
#include "game/frontend/results/CommitType.h"
#include "game/frontend/results/UiParticleBurst.h"
#include "game/play/VictoryOutcome.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"

#include <array>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Game
{

class VictoryManager : public Engine::Component, public Platforms::IAndroidBackButtonConsumer
{
  public:
    Engine::Event<> OnVictoryBackgroundShown;
    Engine::Event<> OnVictoryBackgroundHidden;
    Engine::Event<> OnVictoryStarted;
    Engine::Event<> OnVictoryEnded;
    Engine::Event<int, FrontEnd::CommitType> OnDiamondsRequested;
    Engine::Event<const VictoryOutcome&> OnGoldCubeRequested;

    FrontEnd::MovableControl* elementsContainer = nullptr;
    // The screen's own dimmed backdrop over play, faded in with the gauge (the menu's backdrop may add to
    // it).
    Engine::UI::CanvasGroup* backdrop = nullptr;
    FrontEnd::MovableControl* congratsText = nullptr;
    FrontEnd::MovableControl* levelCompletedText = nullptr;
    FrontEnd::MovableControl* instructionText = nullptr;
    Engine::UI::Label* scoreText = nullptr;
    Engine::UI::CanvasGroup* whiteFlash = nullptr;
    Engine::UI::CanvasGroup* circleFlash = nullptr;
    Engine::UI::UIElement* centerItemContainer = nullptr;
    Engine::UI::CanvasGroup* bigStar = nullptr;
    Engine::UI::CanvasGroup* circleBorder = nullptr;
    Engine::UI::RadialImage* circleCounter = nullptr;
    std::vector<FrontEnd::MovableControl*> circleCounterParts;
    Engine::UI::CanvasGroup* starsEmpty = nullptr;
    std::array<Engine::UI::CanvasGroup*, 3> stars{};
    std::array<Engine::UI::CanvasGroup*, 3> starsEffects{};
    FrontEnd::UiParticleBurst* particleVictory = nullptr;
    std::array<Engine::UI::UIElement*, 3> particleAnchors{};
    Engine::UI::Button* finishButton = nullptr;

    // _stepByStarThreshold: the rooms of each star segment.
    void Animate(int _roomCount, const VictoryOutcome& _outcome,
                 const std::array<int, 3>& _stepByStarThreshold);
    void OnFullScreenButtonClicked();
    void Hide();
    void HideWithoutDiamonds();
    void HideForDiamonds();
    void HideForGoldCube();
    void Reset();
    // Escape taps the screen once its count has finished.
    bool HandleAndroidBackButtonPressed() override;

    const VictoryOutcome& Outcome() const { return victoryOutcome; }
    // The count has finished and the screen waits for its tap.
    bool IsWaitingForTap() const;
    // The label of the count at v rooms of a segment that starts after _before rooms.
    static std::string ScoreLabel(float _value, int _before);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Tween Segment(int _segment, float _end, float _duration);
    void StarBurst(Engine::Sequence& _sequence, int _star, float _time);
    void SetGauge(float _fill);
    void EndOfCount();

    VictoryOutcome victoryOutcome;
    std::array<int, 3> steps{};
    Engine::Sequence animateSequence;
    bool waitingForTap = false;
};

} // namespace Brindell::Zintar2::Game
