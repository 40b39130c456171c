// The loading screen is drawn by our own widgets: a plain backdrop, the game's name, a bar that fills
// with the game scene's load and a blinking label.
#include "game/app/BootScene.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/CrashDetector.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/app/KawaseBlur.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/LoadingCamera.h"
#include "game/app/PopupManager.h"
#include "game/app/RootManager.h"
#include "game/app/ads/AdLoadingCanvas.h"

namespace Brindell::Zintar2::App
{
namespace
{
struct LoadingScreen
{
    Engine::UI::CanvasGroup* loader = nullptr;
    Engine::UI::Image* progressBar = nullptr;
    Engine::UI::Label* loadingText = nullptr;
};

// What the loading screen shows that needs nothing read: its backdrop and the bar's track; the fill is
// returned.
Engine::UI::UIElement& BuildBackdropAndTrack(Engine::UI::UIElement& _root)
{
    auto& backdrop = _root.AddComponent<Engine::UI::Image>();
    backdrop.color = BootScene::BACKGROUND_COLOR;
    Engine::UI::UIElement& track = _root.AddChild("ProgressTrack");
    track.rect.anchorMin = track.rect.anchorMax = {0.5f, 0.5f};
    track.rect.anchoredPosition = {0.0f, -60.0f};
    track.rect.sizeDelta = {640.0f, 22.0f};
    track.AddComponent<Engine::UI::Image>().color = BootScene::BAR_TRACK_COLOR;
    return track;
}

LoadingScreen BuildLoadingScreen(Engine::UI::UISystem& _interface)
{
    LoadingScreen screen;
    Engine::UI::Canvas& canvas = _interface.AddCanvas("Loading", BootScene::LOADING_SORTING_ORDER);
    Engine::UI::UIElement& root = canvas.Root().AddChild("Loader");
    root.rect.Stretch();
    screen.loader = &root.AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::UIElement& track = BuildBackdropAndTrack(root);

    Engine::UI::UIElement& title = root.AddChild("Title");
    title.rect.anchorMin = title.rect.anchorMax = {0.5f, 0.5f};
    title.rect.anchoredPosition = {0.0f, 160.0f};
    title.rect.sizeDelta = {1000.0f, 200.0f};
    auto& titleLabel = title.AddComponent<Engine::UI::Label>();
    titleLabel.SetText("<b>ZINTAR 2</b>");
    titleLabel.fontSize = 150.0f;
    titleLabel.alignment = Engine::TextAlignment::Center;
    titleLabel.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    titleLabel.wordWrap = false;

    Engine::UI::UIElement& fill = track.AddChild("ProgressBar");
    fill.rect.Stretch();
    screen.progressBar = &fill.AddComponent<Engine::UI::Image>();
    screen.progressBar->color = BootScene::BAR_FILL_COLOR;

    Engine::UI::UIElement& text = root.AddChild("LoadingText");
    text.rect.anchorMin = text.rect.anchorMax = {0.5f, 0.5f};
    text.rect.anchoredPosition = {0.0f, -150.0f};
    text.rect.sizeDelta = {900.0f, 90.0f};
    screen.loadingText = &text.AddComponent<Engine::UI::Label>();
    screen.loadingText->fontSize = 48.0f;
    screen.loadingText->alignment = Engine::TextAlignment::Center;
    screen.loadingText->verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    screen.loadingText->color = Engine::Color{0.85f, 0.86f, 0.9f, 1.0f};
    Internationalization::RichTextLabelExtensions::SetLocalizedText(
        *screen.loadingText, Internationalization::I18n::Tr("loading.label"));
    return screen;
}
} // namespace

void BootScene::DrawBackdrop(Engine::Renderer& _renderer, int _width, int _height)
{
    // A canvas of its own, laid out and painted as the loading screen's will be.
    Engine::UI::Canvas canvas("LoadingBackdrop");
    canvas.SetScreenSize(_width, _height);
    Engine::UI::UIElement& root = canvas.Root().AddChild("Loader");
    root.rect.Stretch();
    BuildBackdropAndTrack(root);
    Engine::UiDrawList list;
    canvas.Paint(list);
    _renderer.BeginFrame(_width, _height);
    Engine::Camera camera;
    camera.backgroundColor = BACKGROUND_COLOR;
    _renderer.SetCamera(camera);
    _renderer.DrawUi(list);
    _renderer.EndFrame();
}

void BootScene::Register(Engine::SceneManager& _scenes)
{
    _scenes.RegisterScene(std::string(NAME), &BootScene::Build);
}

void BootScene::Build(Engine::Scene&)
{
    // The root manager comes first, so that each frame it drains the job queue before the other objects
    // update; it wakes once its loading screen is given to it.
    Engine::GameObject* rootObject = Engine::GameObject::Create("RootManager");
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<RootManager>();
    Engine::GameObject* camera = Engine::GameObject::Create("LoadingCamera");
    camera->AddComponent<LoadingCamera>()->camera.backgroundColor = BACKGROUND_COLOR;
    root->loadingCamera = camera;
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
    {
        const LoadingScreen screen = BuildLoadingScreen(*interfaceSystem);
        root->loader = screen.loader;
        root->progressBar = screen.progressBar;
        root->loadingText = screen.loadingText;
        // The wait screen of full-screen ads, over everything but the loading screen.
        Engine::UI::Canvas& adCanvas = interfaceSystem->AddCanvas("AdLoading", LOADING_SORTING_ORDER - 1);
        AdLoadingCanvas::Build(adCanvas.Root());
    }
    // The privacy region check runs on this object when the consent flow asks for it.
    rootObject->AddComponent<Internationalization::RegionRestrictionChecker>();
    rootObject->SetActive(true);

    // The marker that tells the next start whether this run died in the foreground.
    Engine::GameObject::Create("CrashDetector")->AddComponent<Platforms::CrashDetector>();
    // The frame-rate measure that decides low-power mode, which turns the blur off.
    Engine::GameObject::Create("FPSProfiler")->AddComponent<Platforms::FPSProfiler>();
    // The blurred backdrop of modal panels, off until one is shown, and its registry.
    Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current();
    if (pipeline != nullptr)
        pipeline->AddFeature<KawaseBlur>(KawaseBlurSettings::Load()).SetActive(false);
    Engine::GameObject::Create("KawaseBlurManager")->AddComponent<KawaseBlurManager>()->rendererData =
        pipeline;
    // The one popup of the whole run.
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
        PopupManager::Build(*Engine::GameObject::Create("PopupManager"), *interfaceSystem);
}

} // namespace Brindell::Zintar2::App
