/*
 * Runs the idle spin and bounce of a separator cube and the text shown with it. Init picks the
 * text's key and values, and RefreshText sets them on the label, then and at each language change.
 * Animate fades the text against the linked world, and Reset gives the world its full value back.
 * HideForGame stops the idle motion and moves or switches off the cube; ResetPosition brings it
 * back and restarts Idle once the slide has ended.
 */
#include "game/frontend/WorldSeparator.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/TranslatedName.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

const Definitions::WorldDefinition* WorldSeparator::Definition() const
{
    return worldViz != nullptr ? worldViz->Definition() : nullptr;
}

void WorldSeparator::Init(WorldViz* _worldViz)
{
    worldViz = _worldViz;
    textValues.clear();
    const Definitions::WorldDefinition* world = Definition();
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    if (track != nullptr && track->GameId() == Definitions::TrackDefinition::CLASSIC_TRACK_GAME_ID)
        textKey = "levels.world.separator.challengecontinues";
    else
    {
        textKey = "levels.world.separator.locked";
        const Definitions::LevelDefinition* unlocking = world != nullptr ? world->UnlockingLevel() : nullptr;
        // World() is asked only of a level with a world tag. Any missing link in the chain ends in
        // an empty value below, so that names and values still alternate in pairs.
        const Definitions::WorldDefinition* unlockingWorld =
            unlocking != nullptr && unlocking->HasWorldTag() ? unlocking->World() : nullptr;
        const Definitions::TrackDefinition* unlockingTrack =
            unlockingWorld != nullptr ? unlockingWorld->Track() : nullptr;
        textValues = {
            "TRACK",
            unlockingTrack != nullptr ? TranslatedName::Of("levels.track." + unlockingTrack->GameId())
                                      : std::string(),
            "LEVEL", unlocking != nullptr ? std::to_string(unlocking->GlobalOrderInTrack()) : std::string()};
    }
    RefreshText();
    // Init may run again: the existing subscription is kept, and its callback reads the key and
    // values held at that moment.
    if (!languageSubscription.Active())
        languageSubscription.Subscribe(Internationalization::I18n::OnCurrentLanguageChanged(),
                                       [this] { RefreshText(); });
}

void WorldSeparator::RefreshText()
{
    if (challengeText != nullptr && !textKey.empty())
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *challengeText, Internationalization::I18n::Tr(textKey, textValues));
}

float WorldSeparator::TextAlpha() const
{
    return challengeText != nullptr ? challengeText->Alpha() : 0.0f;
}

void WorldSeparator::SetTextAlpha(float _alpha)
{
    if (challengeText != nullptr)
        challengeText->SetAlpha(_alpha);
}

void WorldSeparator::OnEnable()
{
    // Only the first enabling hides the text and starts the motion; later ones leave the alpha and
    // the tweens as they are.
    if (activatedOnce)
        return;
    activatedOnce = true;
    SetTextAlpha(0.0f);
    Idle();
}

void WorldSeparator::OnDestroy()
{
    KillTweens();
    moveTween.Kill();
    // The callback captures this, so it must not outlast the component.
    languageSubscription.Reset();
}

void WorldSeparator::KillTweens()
{
    // moveTween is left out, because Idle gets here from that tween's own completion callback.
    rotationTween.Kill();
    bouncingTween.Kill();
}

void WorldSeparator::Idle()
{
    KillTweens();
    if (cube == nullptr)
        return;
    // The bounce is relative to where the cube stands, so a cube stopped in mid-bounce must first
    // return to its resting height or it would drift.
    cube->SetLocalPosition(glm::vec3(0.0f, -0.25f, 0.0f));
    Engine::Transform* spun = cube;
    // The spin goes on from the last angle: stopped at 90, it runs from 90 to 450, and the restart
    // at 90 shows the same pose as 450.
    const float from = rotation;
    rotationTween = Engine::Tweens::Float(from, from + 360.0f, 2.0f,
                                          [this, spun](float _degrees)
                                          {
                                              rotation = _degrees;
                                              spun->SetLocalEulerAngles(glm::vec3(0.0f, _degrees, 0.0f));
                                          })
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Restart)
                        .SetLink(this);
    bouncingTween = Engine::Tweens::LocalMoveY(*cube, upOffset, 0.5f)
                        .SetRelative(true)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Yoyo)
                        .SetLink(this);
}

void WorldSeparator::Animate(float _percent)
{
    // At 0.25 the text has alpha 0.25 and the world gets 0.75.
    SetTextAlpha(_percent);
    if (worldViz != nullptr)
        worldViz->Fade(1.0f - _percent);
}

void WorldSeparator::Reset()
{
    if (worldViz != nullptr)
        worldViz->Fade(1.0f);
    SetTextAlpha(0.0f);
}

void WorldSeparator::HideForGame(Levels::Generation::Token _direction, bool _instant)
{
    using Levels::Generation::Token;
    KillTweens();
    if (cube == nullptr)
        return;
    const float duration = _instant ? 0.0f : hideAnimationDuration;
    if (_direction == Token::nothing)
    {
        cube->GetGameObject().SetActive(false);
        return;
    }
    if (_direction != Token::right && _direction != Token::left)
        return;
    // As far as the cubes beside it, so that the side of the row it stands in keeps its shape.
    const float offset = _direction == Token::right ? LevelViz::gameCubeOffset : -LevelViz::gameCubeOffset;
    moveTween.Kill();
    // Both ways add the offset to the cube's current x instead of setting it.
    if (duration <= 0.0f)
        cube->SetLocalPosition(cube->GetLocalPosition() + glm::vec3(offset, 0.0f, 0.0f));
    else
        moveTween = Engine::Tweens::LocalMoveX(*cube, offset, duration).SetRelative(true).SetLink(this);
}

void WorldSeparator::ResetPosition()
{
    if (cube == nullptr)
        return;
    // The cube may have been switched off by the nothing direction. The slide goes to an absolute
    // x of 0, whichever side the cube was moved to, and Idle waits for its end because it sets the
    // whole position at once and would make the cube jump.
    cube->GetGameObject().SetActive(true);
    moveTween.Kill();
    moveTween = Engine::Tweens::LocalMoveX(*cube, 0.0f, hideAnimationDuration)
                    .OnComplete([this] { Idle(); })
                    .SetLink(this);
}

} // namespace Brindell::Zintar2::FrontEnd
