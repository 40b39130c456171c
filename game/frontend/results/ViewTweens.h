// The small moves the result screens are made of: fades, scales, slides and colour changes of
// interface elements, each safe to ask of a missing element (it then only takes its time).
#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIElement.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl;

class ViewTweens
{
  public:
    ViewTweens() = delete;

    static Engine::Tween Fade(Engine::UI::CanvasGroup* _group, float _alpha, float _duration);
    static Engine::Tween FadeGraphic(Engine::UI::Graphic* _graphic, float _alpha, float _duration);
    static Engine::Tween Tint(Engine::UI::Graphic* _graphic, const Engine::Color& _color, float _duration);
    // Uniform scale of the element (and of what it holds).
    static Engine::Tween Scale(Engine::UI::UIElement* _element, float _scale, float _duration);
    static Engine::Tween AnchoredY(Engine::UI::UIElement* _element, float _y, float _duration);
    static Engine::Tween Size(Engine::UI::UIElement* _element, const glm::vec2& _size, float _duration);
    // Nothing but time: what a missing element's move becomes.
    static Engine::Tween Wait(float _duration);
    static Engine::Tween Value(float _from, float _to, float _duration, std::function<void(float)> _setter);

    // The element a group shows its contents in, or null for a missing group.
    static Engine::UI::UIElement* ElementOf(Engine::UI::CanvasGroup* _group);
    static void SetAlpha(Engine::UI::CanvasGroup* _group, float _alpha);
    static void SetGroup(Engine::UI::CanvasGroup* _group, float _alpha, bool _interactable,
                         bool _blocksRaycasts);
    static void SetGraphicAlpha(Engine::UI::Graphic* _graphic, float _alpha);
    static void SetScale(Engine::UI::UIElement* _element, float _scale);
    static void SetActive(Engine::UI::UIElement* _element, bool _active);
    static void Show(MovableControl* _control, float _delay = 0.0f, bool _instant = false);
    static void Hide(MovableControl* _control, float _delay = 0.0f, bool _instant = false);
};

} // namespace Brindell::Zintar2::FrontEnd
