// The star bar of a level with stars: how far the player has come toward the three stars, which star
// is next, the gold-cube mark, the room counter and the running timer's remaining time; stars fly into
// it from the character's place when a threshold is passed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/IUIElement.h"
#include "game/play/cube/GoldCubeIndicator.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Game
{

class StarStepCounter : public Engine::Component, public FrontEnd::IUIElement
{
  public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float STAR_SIZE = 64.0f;
    // Width kept right of the bar for the gold cube, in pixels.
    static constexpr float GOLD_CUBE_ROOM = 100.0f;

    std::array<Engine::UI::UIElement*, 4> stars{};
    // [0] for single-step levels, [1] otherwise.
    std::array<std::optional<Engine::UI::Sprite>, 2> fillerSprites;
    Engine::UI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::Image* background = nullptr;
    Engine::UI::Image* counter = nullptr;
    GoldCubeIndicator* goldCubeIndicator = nullptr;
    Engine::UI::Label* roomText = nullptr;
    Engine::UI::Label* timer = nullptr;
    // Where flying stars are made (the bar's interface) and where they land.
    Engine::UI::UIElement* starBonusParent = nullptr;
    Engine::UI::UIElement* anchorTarget = nullptr;
    std::optional<Engine::UI::Sprite> starSprite;
    float tangentEndDistance = 40.0f;
    float tangentStartDistance = 40.0f;
    float deadAngle = 60.0f;
    std::function<float(float)> attractionCurve;
    float attractionDuration = 0.25f;

    void SetLevelDefinition(const Definitions::LevelDefinition* _levelDefinition);
    // Once a frame while a level runs: the room index, the room count (none for endless levels), the
    // running timer's seconds, the three room counts between stars, and the single-step flag.
    void UpdateFillamount(int _step, std::optional<int> _totalSteps, float _time,
                          std::span<const int> _stepByStarThresholds, bool _singleStep);
    void Show();
    void Hide(bool _instant, float _delay, float _duration);
    void UpdateVisibility() override;
    void ShowExtraInfo();
    void HideExtraInfo();
    // A star flies from _position (canvas units of the bar's interface) into the bar after _delay.
    void SpawnStarBonus(const glm::vec2& _position, float _delay);
    void SetGoldCubeReached(bool _reached);
    void SetGoldCubeFailed(bool _failed);

    int CollectedStars() const { return collectedStars; }
    const Definitions::LevelDefinition* LevelDefinition() const { return levelDefinition; }
    // Which star mark shows (0 to 3), or -1 for none.
    int ShownStar() const;

    // The share of the bar filled: each third fills with its own segment.
    static float ComputeFillAmount(int _step, std::span<const int> _stepByStarThresholds);
    static int ComputeShownStar(int _step, std::span<const int> _stepByStarThresholds, bool _singleStep,
                                int _collectedStars);
    // Seconds as "00'00": at least two digits, the separator "'", two decimals; never negative.
    static std::string FormatTime(float _seconds);
    static std::string FormatRoomText(int _step, std::optional<int> _totalSteps);

    // The bar's interface under _parent (the in-game canvas), driven by a new component on _host.
    static StarStepCounter* Build(Engine::GameObject& _host, Engine::UI::UIElement& _parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Sequence fadeSequence;
    const Definitions::LevelDefinition* levelDefinition = nullptr;
    int collectedStars = 0;
};

} // namespace Brindell::Zintar2::Game
