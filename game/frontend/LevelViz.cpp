/*
 * Keeps one cube of the level select in step with its level's saved progress and plays its
 * motions. InitState reads that progress and sets the animator parameters, stars, score and twist
 * icons in one go. Unlock, Lock and SetToGold instead change one animator bool and leave a
 * callback in an event, which the state machine raises through the Notify methods when its
 * animation ends. Movement, twist icons, unlocking mark and touch flash have a sequence each, so
 * one can restart without disturbing the others. The base definition tells whether the level is
 * unlocked, while progress comes from the shown definition, which may be a generated instance.
 */
#include "game/frontend/LevelViz.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/LevelVizAnimator.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/settings/ColorName.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <cstdio>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// Reads the renderer's block before writing it, so the texture and other properties set elsewhere
// survive a change of alpha. A block without "_Color" counts as opaque white.
void SetRendererAlpha(Engine::MeshRenderer* _renderer, float _alpha)
{
    if (_renderer == nullptr)
        return;
    Engine::MaterialPropertyBlock block;
    _renderer->GetPropertyBlock(block);
    glm::vec4 color = block.GetVector("_Color", glm::vec4(1.0f));
    color.a = _alpha;
    block.SetVector("_Color", color);
    _renderer->SetPropertyBlock(block);
}

// The getter for alpha tweens: they start from what is drawn now, so a fade that is cut short
// continues without a jump. A missing renderer reads as 0.
float RendererAlpha(const Engine::MeshRenderer* _renderer)
{
    return _renderer != nullptr ? _renderer->PropertyBlock().GetVector("_Color", glm::vec4(1.0f)).a : 0.0f;
}

// The cube's own colour stands in while no global configuration is available.
Engine::Color SettingsColor(Settings::ColorName _name, const Engine::Color& _fallback)
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetColorFor(_name) : _fallback;
}
} // namespace

LevelViz::LevelViz() = default;
LevelViz::~LevelViz() = default;

// Without a separate cube object the component's own transform does the lifting and stepping
// aside, so callers need no null check.
Engine::Transform& LevelViz::CubeTransform() const
{
    return cube != nullptr ? *cube : GetTransform();
}

void LevelViz::OnDestroy()
{
    // The tweens hold pointers to this cube or its renderers, and waiting callbacks may hold their
    // callers' objects, so both are dropped before the cube goes.
    typeSequence.Kill();
    moveSequence.Kill();
    modifierSequence.Kill();
    feedbackSequence.Kill();
    OnceLockOrUnlockAnimationComplete.Clear();
    OnceGoldAnimationComplete.Clear();
}

// Fills in the labels and, for a static level, the whole state. A level that is not static waits
// for UpdateGameplayDefinition, because its progress is read from the instance generated there. A
// null definition is stored, but the labels keep their text.
void LevelViz::Init(const Definitions::LevelDefinition* _definition)
{
    baseDefinition = _definition;
    ItemViz<Definitions::LevelDefinition>::Init(_definition);
    if (_definition == nullptr)
        return;
    if (levelName != nullptr)
        levelName->SetText(_definition->GameId());
    if (levelNumber != nullptr)
        levelNumber->SetText(std::to_string(_definition->GlobalOrderInTrack()));
    if (_definition->IsStaticDefinition())
        InitState(true);
}

void LevelViz::UpdateGameplayDefinition()
{
    if (baseDefinition == nullptr || baseDefinition->IsStaticDefinition())
        return;
    // Assigning the new instance destroys the previous one, which the shown definition may still
    // point to, so that pointer must be set again right after. If no instance comes back, the cube
    // shows the base definition.
    gameplayDefinition = baseDefinition->InstantiateForGameplay();
    definition = gameplayDefinition != nullptr ? gameplayDefinition.get() : baseDefinition;
    InitState(true);
}

bool LevelViz::IsUnlocked() const
{
    return baseDefinition != nullptr && baseDefinition->Unlocked();
}

// What the cube has been told to look like, as opposed to what the save says. The bool is set when
// Unlock is called, so this turns true before the animation has played; IsVisuallyGold does the
// same for SetToGold.
bool LevelViz::IsVisuallyUnlocked() const
{
    return lockAnimator != nullptr && lockAnimator->GetBool(UNLOCKED_PARAMETER);
}

bool LevelViz::IsGold() const
{
    return LevelProgression().gold;
}

bool LevelViz::IsVisuallyGold() const
{
    return lockAnimator != nullptr && lockAnimator->GetBool(GOLD_PARAMETER);
}

// Follows the shown definition, so a dated cube reports the progress of its generated level. With
// nothing shown it gives default progress, which spares the callers a null check.
SaveSystem::LevelProgression LevelViz::LevelProgression() const
{
    const Definitions::LevelDefinition* shown = Definition();
    return shown != nullptr ? shown->LevelProgression() : SaveSystem::LevelProgression{};
}

// Every change of the icons' alpha goes through here, which keeps the stored value equal to what
// is drawn; the fades start from it.
void LevelViz::SetModifierAlpha(float _alpha)
{
    modifierAlpha = _alpha;
    for (Engine::MeshRenderer* icon : firstModifiers)
        SetRendererAlpha(icon, _alpha);
    for (Engine::MeshRenderer* icon : secondModifiers)
        SetRendererAlpha(icon, _alpha);
    SetRendererAlpha(thirdModifier, _alpha);
}

void LevelViz::FadeModifierIcons(float _alpha, float _duration)
{
    modifierSequence.Kill();
    // No duration means the value is set within this call, so the icons are right at once and no
    // sequence is left running.
    if (_duration <= 0.0f)
    {
        SetModifierAlpha(_alpha);
        return;
    }
    modifierSequence = Engine::Tweens::NewSequence();
    modifierSequence
        .Append(Engine::Tweens::To<float>([this] { return modifierAlpha; },
                                          [this](float _value) { SetModifierAlpha(_value); }, _alpha,
                                          _duration))
        .SetLink(this);
}

// Switched off for Fade, which needs the renderers to itself, and on again by each call that wants
// an animation. Without the component on this object it does nothing.
void LevelViz::EnableStateMachine(bool _enabled)
{
    if (auto* machine = GetComponent<LevelVizAnimator>())
        machine->SetEnabled(_enabled);
}

// Brings the cube to its saved state by jumping. Each bool is set along with its trigger: the
// trigger moves the state machine straight to the state, and the matching bool then gives it no
// reason to animate. Without _goldRefresh the gold layer is left as it was, so a change to gold
// can still be shown later by SetToGold. Needs both a base definition and an animator, otherwise
// nothing is touched.
void LevelViz::InitState(bool _goldRefresh)
{
    if (baseDefinition == nullptr || lockAnimator == nullptr)
        return;
    const bool unlocked = IsUnlocked();
    lockAnimator->SetBool(UNLOCKED_PARAMETER, unlocked);
    if (_goldRefresh)
        lockAnimator->SetBool(GOLD_PARAMETER, IsGold());
    const SaveSystem::LevelProgression progression = LevelProgression();
    if (unlocked)
    {
        lockAnimator->SetTrigger(UNLOCK_TRIGGER);
        if (_goldRefresh)
            lockAnimator->SetTrigger(IsGold() ? SET_GOLD_TRIGGER : REMOVE_GOLD_TRIGGER);
        // The icons must match the current selection, since a refresh can come while the cube is
        // lifted.
        SetModifierAlpha(Selected() ? selectedModifierAlpha : deselectedModifierAlpha);
        if (score != nullptr)
            score->color = progression.playCount > 0
                               ? SettingsColor(Settings::ColorName::PrimaryWhite, playedScoreColor)
                               : SettingsColor(Settings::ColorName::DarkGrey, unplayedScoreColor);
    }
    else
    {
        if (_goldRefresh)
            lockAnimator->SetTrigger(REMOVE_GOLD_TRIGGER);
        lockAnimator->SetTrigger(LOCK_TRIGGER);
        SetModifierAlpha(0.0f);
    }
    // Kept within 0 to 3: a stored 5 shows as 3 and a negative number as 0.
    shownStars = progression.unlockedStars > 0 ? std::min(progression.unlockedStars, 3) : 0;
    if (starRenderer != nullptr)
    {
        starRenderer->GetGameObject().SetActive(shownStars > 0);
        // The pictures start at one star, so 2 stars take index 1. When the list is too short, the
        // star object is shown with the texture it already has.
        if (shownStars > 0 && static_cast<std::size_t>(shownStars) <= stars.size())
        {
            Engine::MaterialPropertyBlock block;
            starRenderer->GetPropertyBlock(block);
            block.SetTexture("_MainTex", stars[static_cast<std::size_t>(shownStars - 1)]);
            starRenderer->SetPropertyBlock(block);
        }
    }
    if (score != nullptr)
    {
        // At least two digits: 7 becomes "07" and 123 stays "123". The longest int takes 11
        // characters and the terminator, so 16 are enough.
        char text[16];
        std::snprintf(text, sizeof text, "%02d", progression.bestRoomCount);
        score->SetText(text);
    }
    // Scaled to nothing, the flash stays out of sight until a click.
    if (touchFeedback != nullptr)
        touchFeedback->GetTransform().SetLocalScale(glm::vec3(0.0f));
    RefreshModifiers();
}

void LevelViz::RefreshModifiers()
{
    // All layouts go off first, so a level with fewer twists than the last one leaves no old group
    // showing, and the early returns below leave none at all.
    for (Engine::GameObject* group : modifiersGroups)
        if (group != nullptr)
            group->SetActive(false);
    const Definitions::LevelDefinition* shown = Definition();
    if (shown == nullptr)
        return;
    const auto& modifiers = shown->modifiers;
    // At most three twists are drawn. With four, count is 3 and the group at index 2 is shown; the
    // fourth has no slot.
    const int count = std::min<int>(static_cast<int>(modifiers.size()), 3);
    if (count < 1 || static_cast<std::size_t>(count) > modifiersGroups.size())
        return;
    if (modifiersGroups[static_cast<std::size_t>(count - 1)] != nullptr)
        modifiersGroups[static_cast<std::size_t>(count - 1)]->SetActive(true);
    auto iconOf = [&](int _index)
    { return modifierIcon ? modifierIcon(modifiers[static_cast<std::size_t>(_index)]) : nullptr; };
    auto apply = [](Engine::MeshRenderer* _image, const std::shared_ptr<Engine::Texture>& _icon)
    {
        // With no icon for this id the renderer keeps its present texture, and its alpha is
        // untouched in either case.
        if (_image == nullptr || _icon == nullptr)
            return;
        Engine::MaterialPropertyBlock block;
        _image->GetPropertyBlock(block);
        block.SetTexture("_MainTex", _icon);
        _image->SetPropertyBlock(block);
    };
    // One twist can have a renderer in several layouts, so its icon goes to all of them, whichever
    // group is active.
    for (Engine::MeshRenderer* image : firstModifiers)
        apply(image, iconOf(0));
    if (count > 1)
        for (Engine::MeshRenderer* image : secondModifiers)
            apply(image, iconOf(1));
    if (count > 2)
        apply(thirdModifier, iconOf(2));
}

// Lifts the cube and brightens its icons. A second call while selected returns early, so the lift
// does not start over.
void LevelViz::Select()
{
    if (Selected())
        return;
    selected = true;
    moveSequence.Kill();
    moveSequence = Engine::Tweens::NewSequence();
    moveSequence
        .Append(Engine::Tweens::LocalMove(CubeTransform(), selectedRelativePosition, selectAnimationDuration)
                    .SetEase(Engine::Ease::OutBack))
        .SetLink(this);
    if (IsUnlocked())
    {
        FadeModifierIcons(selectedModifierAlpha, 0.25f);
        const SaveSystem::LevelProgression progression = LevelProgression();
        // The mark is for a level that opens another track and has not earned a star yet.
        // IsUnlocked has already ruled out a null base definition.
        if (progression.unlockedStars < 1 && baseDefinition->IsUnlockingOtherTrackLevel())
            ShowUnlocking();
    }
    else
        FadeModifierIcons(0.0f, 0.0f);
}

// Lowers the cube and calls back once it is down. An instant call runs the callback before
// returning, and before the icons and the unlocking mark are put back.
void LevelViz::DeSelect(std::function<void()> _callback, bool _instant)
{
    if (!Selected())
    {
        // A cube that is not selected has nothing to undo: whoever waits on it goes on at once (the game
        // hand-off waits on this to build the level).
        if (_callback)
            _callback();
        return;
    }
    // Cleared before any callback can run, so a callback that asks finds the cube no longer
    // selected.
    selected = false;
    moveSequence.Kill();
    if (_instant)
    {
        CubeTransform().SetLocalPosition(glm::vec3(0.0f));
        if (_callback)
            _callback();
    }
    else
    {
        moveSequence = Engine::Tweens::NewSequence();
        moveSequence
            .Append(Engine::Tweens::LocalMove(CubeTransform(), glm::vec3(0.0f), selectAnimationDuration))
            .AppendCallback(
                [_callback]
                {
                    if (_callback)
                        _callback();
                })
            .SetLink(this);
    }
    if (IsUnlocked())
        FadeModifierIcons(deselectedModifierAlpha, _instant ? 0.0f : 0.15f);
    HideUnlocking(_instant);
}

void LevelViz::OnClickedFeedback()
{
    if (touchFeedback == nullptr)
        return;
    Engine::MeshRenderer* flash = touchFeedback;
    SetRendererAlpha(flash, 1.0f);
    flash->GetTransform().SetLocalScale(glm::vec3(0.0f));
    feedbackSequence.Kill();
    feedbackSequence = Engine::Tweens::NewSequence();
    feedbackSequence
        .Insert(0.0f, Engine::Tweens::To<float>([flash] { return RendererAlpha(flash); },
                                                [flash](float _alpha) { SetRendererAlpha(flash, _alpha); },
                                                0.0f, 0.45f)
                          .SetEase(Engine::Ease::OutCubic))
        .Insert(0.0f,
                Engine::Tweens::Scale(flash->GetTransform(), 3.0f, 0.45f).SetEase(Engine::Ease::OutCubic))
        .SetLink(this);
}

// Makes room for the level played in the selected cube's place: neighbours step right or left, and
// "nothing" hides the cube itself. Other directions return before the collider is touched, so such
// a cube stays clickable.
void LevelViz::HideForGame(Levels::Generation::Token _direction, bool _instant)
{
    using Levels::Generation::Token;
    if (_direction != Token::right && _direction != Token::left && _direction != Token::nothing)
        return;
    if (cubeCollider != nullptr)
        cubeCollider->SetEnabled(false);
    if (_direction == Token::nothing)
    {
        CubeTransform().GetGameObject().SetActive(false);
        return;
    }
    const float duration = _instant ? 0.0f : selectAnimationDuration;
    // The offset is added to the current x: a cube at 0 goes to 6 for right and to -6 for left.
    // Repeated calls add up until ResetPosition is called.
    const float offset = _direction == Token::right ? gameCubeOffset : -gameCubeOffset;
    moveSequence.Kill();
    Engine::Transform& moved = CubeTransform();
    if (duration <= 0.0f)
    {
        moved.SetLocalPosition(moved.GetLocalPosition() + glm::vec3(offset, 0.0f, 0.0f));
        return;
    }
    moveSequence = Engine::Tweens::NewSequence();
    moveSequence.Append(Engine::Tweens::LocalMoveX(moved, offset, duration).SetRelative(true)).SetLink(this);
}

// Undoes HideForGame for either case. The cube is made active before it moves, and the target is
// the fixed rest position, so offsets that have added up are undone too.
void LevelViz::ResetPosition()
{
    if (cubeCollider != nullptr)
        cubeCollider->SetEnabled(true);
    Engine::Transform& moved = CubeTransform();
    moved.GetGameObject().SetActive(true);
    moveSequence.Kill();
    moveSequence = Engine::Tweens::NewSequence();
    moveSequence.Append(Engine::Tweens::LocalMove(moved, glm::vec3(0.0f), selectAnimationDuration))
        .SetLink(this);
}

// Turns the body a quarter turn, or the whole cube if it has no body of its own.
void LevelViz::Rotate(Levels::Generation::Token _direction)
{
    using Levels::Generation::Token;
    Engine::Transform& turned = body != nullptr ? *body : CubeTransform();
    glm::vec3 axis(0.0f);
    switch (_direction)
    {
    case Token::up:
        axis = {1.0f, 0.0f, 0.0f};
        break;
    case Token::down:
        axis = {-1.0f, 0.0f, 0.0f};
        break;
    case Token::right:
        axis = {0.0f, -1.0f, 0.0f};
        break;
    case Token::left:
        axis = {0.0f, 1.0f, 0.0f};
        break;
    default:
        return;
    }
    const glm::quat start = turned.GetLocalRotation();
    // Multiplying from the left turns about the parent's axes, so "up" looks the same however the
    // body was turned before. The end is worked out once, and the tween blends towards it instead
    // of adding small steps that could drift.
    const glm::quat end = glm::angleAxis(glm::radians(90.0f), axis) * start;
    Engine::Transform* target = &turned;
    Engine::Tweens::Float(0.0f, 1.0f, 0.25f,
                          [target, start, end](float _t)
                          { target->SetLocalRotation(glm::slerp(start, end, _t)); })
        .SetLink(this);
}

// Plays the unlock animation, then fades the icons in, then calls back. It expects a cube shown as
// locked, since the change of the bool is what starts the animation. The listener is added first
// so that it is in place when the end is reported.
void LevelViz::Unlock(std::function<void()> _callback)
{
    OnceLockOrUnlockAnimationComplete.Subscribe(
        [this, _callback]
        {
            modifierSequence.Kill();
            modifierSequence = Engine::Tweens::NewSequence();
            modifierSequence
                .Append(Engine::Tweens::To<float>(
                    [this] { return modifierAlpha; }, [this](float _value) { SetModifierAlpha(_value); },
                    Selected() ? selectedModifierAlpha : deselectedModifierAlpha, 0.15f))
                .AppendCallback(
                    [_callback]
                    {
                        if (_callback)
                            _callback();
                    })
                .SetLink(this);
        });
    EnableStateMachine(true);
    if (lockAnimator != nullptr)
        lockAnimator->SetBool(UNLOCKED_PARAMETER, true);
}

// Shares its event with Unlock, because the lock layer reports the end of both animations through
// the same hook. The icons are not faded here.
void LevelViz::Lock(std::function<void()> _callback)
{
    if (_callback)
        OnceLockOrUnlockAnimationComplete.Subscribe([_callback] { _callback(); });
    EnableStateMachine(true);
    if (lockAnimator != nullptr)
        lockAnimator->SetBool(UNLOCKED_PARAMETER, false);
}

void LevelViz::SetToGold(std::function<void()> _callback)
{
    if (_callback)
        OnceGoldAnimationComplete.Subscribe([_callback] { _callback(); });
    EnableStateMachine(true);
    if (lockAnimator != nullptr)
        lockAnimator->SetBool(GOLD_PARAMETER, true);
}

// Takes no callback: the gold layer drops back to normal in one step, so there is no animation end
// to wait for.
void LevelViz::SetToNormal()
{
    EnableStateMachine(true);
    if (lockAnimator != nullptr)
        lockAnimator->SetBool(GOLD_PARAMETER, false);
}

// Stops the state machine first, as it would otherwise write its own alpha over this one. The lock
// takes the percentage directly and the cube a share of lockAlpha: with 0.5, a fade of 0.5 gives
// the cube 0.25. The looks return when the state machine is enabled again.
void LevelViz::Fade(float _percent)
{
    EnableStateMachine(false);
    SetRendererAlpha(lockRenderer, _percent);
    if (cubeRenderer != nullptr)
    {
        Engine::MaterialPropertyBlock block;
        cubeRenderer->GetPropertyBlock(block);
        block.SetFloat("_Alpha", lockAlpha * _percent);
        glm::vec4 color = block.GetVector("_Color", glm::vec4(1.0f));
        color.a = lockAlpha * _percent;
        block.SetVector("_Color", color);
        cubeRenderer->SetPropertyBlock(block);
    }
}

// Raising and then clearing makes each listener good for one animation, so an old callback does
// not run again at the next one.
void LevelViz::NotifyLockOrUnlockAnimationComplete()
{
    OnceLockOrUnlockAnimationComplete.Raise();
    OnceLockOrUnlockAnimationComplete.Clear();
}

void LevelViz::NotifyGoldAnimationComplete()
{
    OnceGoldAnimationComplete.Raise();
    OnceGoldAnimationComplete.Clear();
}

// Fades the mark in while it slides to z -1.8. The flag is set even without a sprite, so it tells
// what was asked for, not what is drawn.
void LevelViz::ShowUnlocking()
{
    unlockingShown = true;
    if (unlockingSprite == nullptr)
        return;
    Engine::MeshRenderer* sprite = unlockingSprite;
    typeSequence.Kill();
    typeSequence = Engine::Tweens::NewSequence();
    typeSequence
        .Insert(0.0f, Engine::Tweens::To<float>([sprite] { return RendererAlpha(sprite); },
                                                [sprite](float _alpha) { SetRendererAlpha(sprite, _alpha); },
                                                1.0f, selectAnimationDuration))
        .Insert(0.0f, Engine::Tweens::LocalMoveZ(sprite->GetTransform(), -1.8f, selectAnimationDuration)
                          .SetEase(Engine::Ease::OutBack, 0.9f))
        .SetLink(this);
}

void LevelViz::HideUnlocking(bool _instant)
{
    unlockingShown = false;
    if (unlockingSprite == nullptr)
        return;
    Engine::MeshRenderer* sprite = unlockingSprite;
    const float duration = _instant ? 0.0f : selectAnimationDuration;
    typeSequence.Kill();
    // Only z is put back, so the mark keeps its place on the cube in x and y.
    if (duration <= 0.0f)
    {
        SetRendererAlpha(sprite, 0.0f);
        glm::vec3 position = sprite->GetTransform().GetLocalPosition();
        position.z = 0.0f;
        sprite->GetTransform().SetLocalPosition(position);
        return;
    }
    typeSequence = Engine::Tweens::NewSequence();
    typeSequence
        .Insert(0.0f, Engine::Tweens::To<float>([sprite] { return RendererAlpha(sprite); },
                                                [sprite](float _alpha) { SetRendererAlpha(sprite, _alpha); },
                                                0.0f, duration))
        .Insert(0.0f, Engine::Tweens::LocalMoveZ(sprite->GetTransform(), 0.0f, duration)
                          .SetEase(Engine::Ease::InBack, 0.9f))
        .SetLink(this);
}

} // namespace Brindell::Zintar2::FrontEnd
