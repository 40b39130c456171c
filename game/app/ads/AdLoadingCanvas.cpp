/*
 * Builds the wait screen and switches it through static calls that act on one registered instance.
 * Build assembles the elements and leaves them hidden; Show joins the blur registry and starts the
 * pulse, and Hide undoes both. Visibility and animation change together in Apply, so the dots are
 * not animated while the screen is hidden.
 */
#include "game/app/ads/AdLoadingCanvas.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/app/KawaseBlurManager.h"

namespace Brindell::Zintar2::App
{

AdLoadingCanvas* AdLoadingCanvas::Build(Engine::UI::UIElement& _parent)
{
    Engine::GameObject* host = Engine::GameObject::Create("AdLoadingCanvas");
    if (host == nullptr)
        return nullptr;
    AdLoadingCanvas* canvas = host->AddComponent<AdLoadingCanvas>();
    Engine::UI::UIElement& layer = _parent.AddChild("AdLoading");
    layer.rect.Stretch();
    layer.AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::UIElement& blur = layer.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    Engine::UI::UIElement& dim = layer.AddChild("Backdrop");
    dim.rect.Stretch();
    auto& image = dim.AddComponent<Engine::UI::Image>();
    image.color = Engine::Color{0.0f, 0.0f, 0.0f, canvas->alphaWithoutBlur};
    for (int index = 0; index < 3; ++index)
    {
        Engine::UI::UIElement& dot = layer.AddChild("Dot" + std::to_string(index));
        dot.rect.sizeDelta = {28.0f, 28.0f};
        // The three dots stand at -56, 0 and 56, which leaves a gap of one dot's width between
        // neighbours.
        dot.rect.anchoredPosition = {(static_cast<float>(index) - 1.0f) * 56.0f, 0.0f};
        dot.AddComponent<Engine::UI::Image>().color = Engine::Color::White();
        canvas->dots.push_back(&dot);
    }
    canvas->root = &layer;
    canvas->blurBackground = &blur;
    canvas->colorBackground = &image;
    // Apply is called on this canvas directly because Hide would act on the registered instance,
    // which may be another one.
    canvas->Apply(false);
    return canvas;
}

void AdLoadingCanvas::Awake()
{
    if (instance != nullptr && instance != this)
    {
        Engine::Log::Error("Can't have multiple instances of AdLoadingCanvas");
        // A second canvas stays unregistered: Show and Hide do not reach it, and its OnDestroy
        // leaves the first one registered.
        return;
    }
    instance = this;
}

void AdLoadingCanvas::Start()
{
    if (instance == this)
        Hide();
}

void AdLoadingCanvas::OnDestroy()
{
    // The pulse writes through raw pointers to the dots, so it must stop when the canvas goes.
    pulse.Kill();
    KawaseBlurManager::UnregisterConsumer(this);
    if (instance == this)
        instance = nullptr;
}

void AdLoadingCanvas::Apply(bool _shown)
{
    shown = _shown;
    if (root != nullptr)
        root->SetActive(_shown);
    // Killed before the early return, so hiding stops the pulse and showing twice restarts it
    // instead of running two at once.
    pulse.Kill();
    if (!_shown || dots.empty())
        return;
    // The dots grow in turn, over and over, on real time.
    pulse = Engine::Tweens::NewSequence();
    for (std::size_t index = 0; index < dots.size(); ++index)
    {
        Engine::UI::UIElement* dot = dots[index];
        // The dots start at 0, 0.15 and 0.3 seconds and each takes 0.6, so one round lasts 0.9
        // seconds.
        pulse.Insert(0.15f * static_cast<float>(index),
                     Engine::Tweens::Float(0.0f, 1.0f, 0.6f,
                                           [dot](float _p)
                                           {
                                               // The scale is 1 at _p = 0, 1.5 at 0.5 and 1 again
                                               // at 1, so a dot ends at the size it began with and
                                               // the loop has no jump.
                                               const float scale =
                                                   1.0f + 0.5f * (1.0f - std::abs(2.0f * _p - 1.0f));
                                               dot->rect.localScale = glm::vec3(scale, scale, 1.0f);
                                           }));
    }
    pulse.SetLoops(-1).SetIgnoreTimeScale(true).SetLink(this);
}

void AdLoadingCanvas::Show()
{
    if (instance == nullptr)
    {
        Engine::Log::Warning("AdLoadingCanvas.Show: no instance of AdLoadingCanvas exists");
        return;
    }
    KawaseBlurManager::RegisterConsumer(instance);
    instance->Apply(true);
}

void AdLoadingCanvas::Hide()
{
    if (instance == nullptr)
        return;
    instance->Apply(false);
    KawaseBlurManager::UnregisterConsumer(instance);
}

void AdLoadingCanvas::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr)
        blurBackground->SetActive(_visible);
    // Without the blur the black backdrop is more opaque, since it alone has to cover the game.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::App
