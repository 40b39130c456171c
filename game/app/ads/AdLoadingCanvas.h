// The wait screen over everything while a full-screen ad is on its way: a dimmed (or blurred) backdrop
// with three pulsing dots. Hidden, and out of the blur registry, until a show request needs it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/app/IKawaseBlurConsumer.h"

namespace Engine::UI
{
class Image;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class AdLoadingCanvas : public Engine::Component, public IKawaseBlurConsumer
{
  public:
    static inline AdLoadingCanvas* instance = nullptr;

    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    // The element shown and hidden with the screen; the object itself when none.
    Engine::UI::UIElement* root = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;

    // A wait screen filling _parent, on a new object.
    static AdLoadingCanvas* Build(Engine::UI::UIElement& _parent);

    static void Show();
    static void Hide();
    static bool IsShown() { return instance != nullptr && instance->shown; }
    void SetBlurContainerVisible(bool _visible) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Apply(bool _shown);

    std::vector<Engine::UI::UIElement*> dots;
    Engine::Sequence pulse;
    bool shown = false;
};

} // namespace Brindell::Zintar2::App
