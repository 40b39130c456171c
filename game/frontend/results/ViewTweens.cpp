/*
 * Builds tweens that write straight into interface elements, and offers matching setters that
 * apply a value at once. Each element tween reads its start through a getter and writes through a
 * setter; a null target yields a plain wait of the same length, so a sequence built from these
 * keeps its timing. The tweens capture raw pointers and are not linked to anything here, so the
 * target has to outlive the tween or the caller has to kill it.
 */
#include "game/frontend/results/ViewTweens.h"

#include "engine/tween/Tweens.h"
#include "game/frontend/MovableControl.h"

namespace Brindell::Zintar2::FrontEnd
{

Engine::Tween ViewTweens::Wait(float _duration)
{
    // The empty setter discards the progress; only the duration matters.
    return Engine::Tweens::Float(0.0f, 1.0f, _duration, [](float) {});
}

Engine::Tween ViewTweens::Value(float _from, float _to, float _duration, std::function<void(float)> _setter)
{
    return Engine::Tweens::Float(_from, _to, _duration, std::move(_setter));
}

Engine::Tween ViewTweens::Fade(Engine::UI::CanvasGroup* _group, float _alpha, float _duration)
{
    if (_group == nullptr)
        return Wait(_duration);
    return Engine::Tweens::To<float>([_group] { return _group->alpha; },
                                     [_group](float _a) { _group->alpha = _a; }, _alpha, _duration);
}

Engine::Tween ViewTweens::FadeGraphic(Engine::UI::Graphic* _graphic, float _alpha, float _duration)
{
    if (_graphic == nullptr)
        return Wait(_duration);
    return Engine::Tweens::To<float>([_graphic] { return _graphic->color.a; },
                                     [_graphic](float _a) { _graphic->color.a = _a; }, _alpha, _duration);
}

Engine::Tween ViewTweens::Tint(Engine::UI::Graphic* _graphic, const Engine::Color& _color, float _duration)
{
    if (_graphic == nullptr)
        return Wait(_duration);
    // All four channels move, alpha included, so a FadeGraphic running on the same graphic would
    // write the same alpha.
    return Engine::Tweens::To<Engine::Color>([_graphic] { return _graphic->color; },
                                             [_graphic](Engine::Color _c) { _graphic->color = _c; }, _color,
                                             _duration);
}

Engine::Tween ViewTweens::Scale(Engine::UI::UIElement* _element, float _scale, float _duration)
{
    if (_element == nullptr)
        return Wait(_duration);
    // Only x is read as the start. An element scaled unevenly, say 2 by 1, therefore becomes
    // uniform from the first written step.
    return Engine::Tweens::To<float>([_element] { return _element->rect.localScale.x; },
                                     [_element](float _s) {
                                         // z is set to 1 whatever it was before.
                                         _element->rect.localScale = {_s, _s, 1.0f};
                                     },
                                     _scale, _duration);
}

Engine::Tween ViewTweens::AnchoredY(Engine::UI::UIElement* _element, float _y, float _duration)
{
    if (_element == nullptr)
        return Wait(_duration);
    // Only y is written, so x stays free for another tween or for layout code.
    return Engine::Tweens::To<float>([_element] { return _element->rect.anchoredPosition.y; },
                                     [_element](float _v) { _element->rect.anchoredPosition.y = _v; }, _y,
                                     _duration);
}

Engine::Tween ViewTweens::Size(Engine::UI::UIElement* _element, const glm::vec2& _size, float _duration)
{
    if (_element == nullptr)
        return Wait(_duration);
    // Changes sizeDelta, not the scale, so contents are not magnified as they are with Scale.
    return Engine::Tweens::To<glm::vec2>([_element] { return _element->rect.sizeDelta; },
                                         [_element](glm::vec2 _s) { _element->rect.sizeDelta = _s; }, _size,
                                         _duration);
}

void ViewTweens::SetAlpha(Engine::UI::CanvasGroup* _group, float _alpha)
{
    if (_group != nullptr)
        _group->alpha = _alpha;
}

// Sets visibility and input together, because alpha alone does not change the two input flags.
void ViewTweens::SetGroup(Engine::UI::CanvasGroup* _group, float _alpha, bool _interactable,
                          bool _blocksRaycasts)
{
    if (_group == nullptr)
        return;
    _group->alpha = _alpha;
    _group->interactable = _interactable;
    _group->blocksRaycasts = _blocksRaycasts;
}

void ViewTweens::SetGraphicAlpha(Engine::UI::Graphic* _graphic, float _alpha)
{
    if (_graphic != nullptr)
        _graphic->color.a = _alpha;
}

Engine::UI::UIElement* ViewTweens::ElementOf(Engine::UI::CanvasGroup* _group)
{
    // Element() returns a reference, so its address is taken only after the null check.
    return _group != nullptr ? &_group->Element() : nullptr;
}

void ViewTweens::SetScale(Engine::UI::UIElement* _element, float _scale)
{
    if (_element != nullptr)
        _element->rect.localScale = {_scale, _scale, 1.0f};
}

void ViewTweens::SetActive(Engine::UI::UIElement* _element, bool _active)
{
    if (_element != nullptr)
        _element->SetActive(_active);
}

void ViewTweens::Show(MovableControl* _control, float _delay, bool _instant)
{
    // A missing control is skipped without any wait, unlike the tweens above.
    if (_control != nullptr)
        _control->Show(_delay, _instant);
}

void ViewTweens::Hide(MovableControl* _control, float _delay, bool _instant)
{
    if (_control != nullptr)
        _control->Hide(_delay, _instant);
}

} // namespace Brindell::Zintar2::FrontEnd
