// One level cube of the level select: its locked, unlocked and gold looks, its stars, best room count and
// twist icons, its lift when selected, its touch flash, the mark of a level that opens another track, and
// its moves aside while the level is played in its place. Its looks are driven by the cube's animation
// state machine through the parameters "unlocked", "gold", "unlock", "setGold", "removeGold" and "lock".
#pragma once

#include "game/frontend/IHideableLevelManagerVizElement.h"
#include "game/frontend/ItemViz.h"

#include "engine/render/Color.h"
#include "engine/tween/Sequence.h"
#include "game/profile/LevelProgression.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Animator;
class BoxCollider;
class MeshRenderer;
class Texture;
class Transform;
} // namespace Engine
namespace Engine::UI
{
class WorldLabel;
}
namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class LevelViz : public ItemViz<Definitions::LevelDefinition>, public IHideableLevelManagerVizElement
{
  public:
    static constexpr const char* UNLOCKED_PARAMETER = "unlocked";
    static constexpr const char* GOLD_PARAMETER = "gold";
    static constexpr const char* UNLOCK_TRIGGER = "unlock";
    static constexpr const char* SET_GOLD_TRIGGER = "setGold";
    static constexpr const char* REMOVE_GOLD_TRIGGER = "removeGold";
    static constexpr const char* LOCK_TRIGGER = "lock";
    // How far neighbours stand aside while a level is played in the selected cube's place.
    static inline float gameCubeOffset = 6.0f;
    // The icon of a modifier, by its id (none: the slot stays as it is).
    static inline std::function<std::shared_ptr<Engine::Texture>(const std::string&)> modifierIcon;

    Engine::Event<> OnceLockOrUnlockAnimationComplete;
    Engine::Event<> OnceGoldAnimationComplete;

    // The level's id (kept for the developer tools) and the number shown on the cube.
    Engine::UI::WorldLabel* levelName = nullptr;
    Engine::UI::WorldLabel* levelNumber = nullptr;
    Engine::UI::WorldLabel* score = nullptr;
    // The cube that lifts and stands aside (its labels with it), and the body that turns.
    Engine::Transform* cube = nullptr;
    Engine::Transform* body = nullptr;
    Engine::BoxCollider* cubeCollider = nullptr;
    glm::vec3 selectedRelativePosition{0.0f, 0.45f, 0.0f};
    float selectAnimationDuration = 0.25f;
    Engine::Animator* lockAnimator = nullptr;
    Engine::MeshRenderer* cubeRenderer = nullptr;
    Engine::MeshRenderer* lockRenderer = nullptr;
    Engine::MeshRenderer* starRenderer = nullptr;
    Engine::MeshRenderer* unlockingSprite = nullptr;
    Engine::MeshRenderer* touchFeedback = nullptr;
    // The star pictures for 1, 2 and 3 stars.
    std::vector<std::shared_ptr<Engine::Texture>> stars;
    float lockAlpha = 0.5f;
    // The twist icons: layout group k-1 holds k icons.
    std::vector<Engine::GameObject*> modifiersGroups;
    std::vector<Engine::MeshRenderer*> firstModifiers;
    std::vector<Engine::MeshRenderer*> secondModifiers;
    Engine::MeshRenderer* thirdModifier = nullptr;
    float selectedModifierAlpha = 0.75f;
    float deselectedModifierAlpha = 0.25f;
    Engine::Color playedScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color unplayedScoreColor{0.35f, 0.35f, 0.38f, 1.0f};

    LevelViz();
    ~LevelViz() override;

    void Init(const Definitions::LevelDefinition* _definition) override;
    // Daily and weekly cubes: the level generated for the current date.
    void UpdateGameplayDefinition();
    void InitState(bool _goldRefresh);
    void RefreshModifiers();

    const Definitions::LevelDefinition* BaseDefinition() const { return baseDefinition; }
    bool IsUnlocked() const;
    bool IsVisuallyUnlocked() const;
    bool IsGold() const;
    bool IsVisuallyGold() const;
    SaveSystem::LevelProgression LevelProgression() const;

    void Select() override;
    void DeSelect(std::function<void()> _callback, bool _instant) override;
    void OnClickedFeedback() override;
    void HideForGame(Levels::Generation::Token _direction, bool _instant) override;
    void ResetPosition() override;
    void Rotate(Levels::Generation::Token _direction);

    void Unlock(std::function<void()> _callback);
    void Lock(std::function<void()> _callback);
    void SetToGold(std::function<void()> _callback);
    void SetToNormal();
    void Fade(float _percent);
    void NotifyLockOrUnlockAnimationComplete();
    void NotifyGoldAnimationComplete();
    void ShowUnlocking();
    void HideUnlocking(bool _instant);

    // The cube object that lifts and moves aside.
    Engine::Transform& CubeTransform() const;
    // Stars shown (0 to 3) and the twist icons' alpha, as drawn now.
    int ShownStars() const { return shownStars; }
    float ModifierAlpha() const { return modifierAlpha; }
    bool IsUnlockingShown() const { return unlockingShown; }

  protected:
    void OnDestroy() override;

  private:
    void FadeModifierIcons(float _alpha, float _duration);
    void SetModifierAlpha(float _alpha);
    void EnableStateMachine(bool _enabled);

    const Definitions::LevelDefinition* baseDefinition = nullptr;
    std::unique_ptr<Definitions::LevelDefinition> gameplayDefinition;
    Engine::Sequence typeSequence;
    Engine::Sequence moveSequence;
    Engine::Sequence modifierSequence;
    Engine::Sequence feedbackSequence;
    float modifierAlpha = 0.0f;
    int shownStars = 0;
    bool unlockingShown = false;
};

} // namespace Brindell::Zintar2::FrontEnd
