/*
 * Drives the frame with two independent sequences: one fades the parts' alpha, the other moves the
 * corners. Show, Hide, Open and Close each compare a flag first and return if the state is already
 * reached, so repeated calls do not restart an animation. A real change kills the running sequence
 * of its kind before making a new one. Parts left null are skipped.
 */
#include "game/frontend/SelectionIndicator.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace Brindell::Zintar2::FrontEnd
{

float SelectionIndicator::AlphaOf(const Engine::MeshRenderer* _part)
{
    // A missing part counts as alpha 0, while a part with no "_Color" in its block reads as opaque
    // white.
    return _part != nullptr ? _part->PropertyBlock().GetVector("_Color", glm::vec4(1.0f)).a : 0.0f;
}

void SelectionIndicator::SetAlpha(Engine::MeshRenderer* _part, float _alpha)
{
    if (_part == nullptr)
        return;
    Engine::MaterialPropertyBlock block;
    // The present block is read first so that its other properties, and the colour's red, green
    // and blue, survive the write.
    _part->GetPropertyBlock(block);
    glm::vec4 color = block.GetVector("_Color", glm::vec4(1.0f));
    color.a = _alpha;
    block.SetVector("_Color", color);
    _part->SetPropertyBlock(block);
}

void SelectionIndicator::OnDestroy()
{
    apparitionSequence.Kill();
    spreadSequence.Kill();
}

void SelectionIndicator::Fade(float _cornerAlpha, float _centerAlpha)
{
    // All tweens are inserted at time 0 and so run together. Each takes its start from the part's
    // own alpha, so a fade can set out from a half-faded state.
    apparitionSequence = Engine::Tweens::NewSequence();
    for (Engine::MeshRenderer* corner : {topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner})
        if (corner != nullptr)
            apparitionSequence.Insert(0.0f, Engine::Tweens::To<float>([corner] { return AlphaOf(corner); },
                                                                      [corner](float _alpha)
                                                                      { SetAlpha(corner, _alpha); },
                                                                      _cornerAlpha, animationsDuration));
    if (centerSquare != nullptr)
    {
        Engine::MeshRenderer* center = centerSquare;
        apparitionSequence.Insert(0.0f, Engine::Tweens::To<float>([center] { return AlphaOf(center); },
                                                                  [center](float _alpha)
                                                                  { SetAlpha(center, _alpha); },
                                                                  _centerAlpha, animationsDuration));
    }
    apparitionSequence.SetLink(this);
}

void SelectionIndicator::Show()
{
    if (!hidden)
        return;
    hidden = false;
    apparitionSequence.Kill();
    Fade(1.0f, centerAlpha);
}

void SelectionIndicator::Hide(bool _instant)
{
    if (hidden)
        return;
    hidden = true;
    // The fade must stop before the alphas are set directly, or it would go on writing over the
    // zeros.
    apparitionSequence.Kill();
    if (_instant)
    {
        for (Engine::MeshRenderer* part :
             {topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner, centerSquare})
            SetAlpha(part, 0.0f);
        return;
    }
    Fade(0.0f, 0.0f);
}

void SelectionIndicator::Spread(float _factor, Engine::Ease _ease)
{
    spreadSequence.Kill();
    spreadSequence = Engine::Tweens::NewSequence();
    // These are local positions to reach, not steps from the present ones: a factor of 0.75 sends
    // the top left corner to {-0.75, 0.75, 0}.
    const std::array<std::pair<Engine::MeshRenderer*, glm::vec3>, 4> corners = {{
        {topLeftCorner, {-_factor, _factor, 0.0f}},
        {topRightCorner, {_factor, _factor, 0.0f}},
        {bottomLeftCorner, {-_factor, -_factor, 0.0f}},
        {bottomRightCorner, {_factor, -_factor, 0.0f}},
    }};
    for (const auto& [corner, place] : corners)
        if (corner != nullptr)
            spreadSequence.Insert(
                0.0f,
                Engine::Tweens::LocalMove(corner->GetTransform(), place, animationsDuration).SetEase(_ease));
    spreadSequence.SetLink(this);
}

void SelectionIndicator::Open()
{
    if (!closed)
        return;
    closed = false;
    Spread(openFactor, animationOpenEase);
}

void SelectionIndicator::Close()
{
    if (closed)
        return;
    closed = true;
    Spread(closedFactor, animationCloseEase);
}

} // namespace Brindell::Zintar2::FrontEnd
