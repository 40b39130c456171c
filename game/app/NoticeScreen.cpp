// The notice is a canvas of its own drawn over a dark window; the frame loop runs until a key, a click
// or the window's close ends it.
#include "game/app/NoticeScreen.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "game/app/StatusBanner.h"

#include <iostream>

namespace Brindell::Zintar2::App
{
namespace
{
using Internationalization::I18n;

// Adds one centred line across the panel, hung from its top edge: _top is the distance down, so
// the title (60, height 140) covers 60 to 200 and the text starts at 220. The negative width is
// taken off the panel's own, leaving 1500 - 80 = 1420.
Engine::UI::Label& AddText(Engine::UI::UIElement& _parent, const char* _name, float _top, float _height,
                           float _fontSize, std::string_view _key)
{
    Engine::UI::UIElement& element = _parent.AddChild(_name);
    element.rect.anchorMin = {0.0f, 1.0f};
    element.rect.anchorMax = {1.0f, 1.0f};
    element.rect.pivot = {0.5f, 1.0f};
    element.rect.anchoredPosition = {0.0f, -_top};
    element.rect.sizeDelta = {-80.0f, _height};
    auto& label = element.AddComponent<Engine::UI::Label>();
    label.fontSize = _fontSize;
    label.alignment = Engine::TextAlignment::Center;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    const Internationalization::Language language = I18n::CurrentLanguage();
    label.languageTag = Internationalization::LanguageExtensions::ExGetRFC5646Code(language);
    // The font chain is chosen from the tag, so the tag has to be set first.
    label.fontChain = Engine::FontChain::ForLanguage(label.languageTag);
    Internationalization::RichTextLabelExtensions::SetLocalizedText(label, I18n::Tr(_key));
    return label;
}
} // namespace

void NoticeScreen::Show(Engine::Application& _application, Engine::Renderer& _renderer,
                        Engine::UI::UISystem& _interface, const Notice& _notice)
{
    // Said before the interactive test, so a run without a window still reports. Such a run
    // returns without touching the application, renderer or interface.
    std::cerr << "zintar2: " << _notice.terminalText << "\n";
    if (!_notice.interactive)
        return;

    Engine::UI::Canvas& canvas = _interface.AddCanvas("Notice", 30001);
    Engine::UI::UIElement& root = canvas.Root().AddChild("Notice");
    root.rect.Stretch();
    // Full alpha, so nothing painted beneath the notice shows through.
    root.AddComponent<Engine::UI::Image>().color = {0.08f, 0.09f, 0.13f, 1.0f};
    Engine::UI::UIElement& panel = root.AddChild("Panel");
    panel.rect.anchorMin = {0.5f, 0.5f};
    panel.rect.anchorMax = {0.5f, 0.5f};
    panel.rect.sizeDelta = {1500.0f, 760.0f};
    panel.AddComponent<Engine::UI::Image>().color = {0.17f, 0.19f, 0.26f, 1.0f};
    AddText(panel, "Title", 60.0f, 140.0f, 64.0f, _notice.titleKey).color = {1.0f, 0.84f, 0.31f, 1.0f};
    AddText(panel, "Text", 220.0f, 330.0f, 44.0f, _notice.textKey);
    AddText(panel, "Hint", 600.0f, 100.0f, 34.0f, CLOSE_HINT).color = {0.7f, 0.74f, 0.82f, 1.0f};

    // A held key's repeats are ignored, so a key already down when the notice opens does not
    // dismiss it by repeating. A pointer counts on release, not on press.
    const Engine::SubscriptionId input = _application.OnInputEvent.Subscribe(
        [&](const Engine::InputEvent& _event)
        {
            const bool key = _event.type == Engine::InputEventType::KeyDown && !_event.repeat;
            if (key || _event.type == Engine::InputEventType::PointerUp)
                _application.Quit();
        });
    // Set inside the end-of-frame callback and read after the loop, once the callbacks are gone.
    bool screenshotFailed = false;
    const Engine::SubscriptionId render =
        _application.AddFrameCallback(Engine::FrameStage::Render,
                                      [&]
                                      {
                                          const Engine::ScreenInfo screen =
                                              _application.GetBackend().Screen();
                                          _renderer.BeginFrame(screen.width, screen.height);
                                          _interface.Paint(_renderer);
                                      });
    const Engine::SubscriptionId end = _application.AddFrameCallback(
        Engine::FrameStage::EndOfFrame,
        [&]
        {
            // The frame is ended before the screenshot, so that the picture is of a finished
            // frame.
            _renderer.EndFrame();
            // With frames at 3 the picture is due once the frame count reaches 3. At -1 this stays
            // false, and the picture is taken in a frame where quitting has been requested.
            const bool lastFrame = _notice.frames >= 0 && Engine::Time::frameCount >= _notice.frames;
            if (!_notice.screenshotFile.empty() && (lastFrame || _application.IsQuitRequested()))
                screenshotFailed = !_renderer.SaveScreenshot(_notice.screenshotFile);
        });
    if (_notice.frames >= 0)
        _application.RunFrames(_notice.frames);
    else
        _application.Run();
    // The callbacks capture this call's locals and arguments by reference, so they must be gone
    // before Show returns. The canvas goes after the render callback that paints it.
    _application.RemoveFrameCallback(render);
    _application.RemoveFrameCallback(end);
    _application.OnInputEvent.Unsubscribe(input);
    _interface.RemoveCanvas(canvas);
    if (screenshotFailed)
        Engine::Log::Error("the notice's screenshot could not be written to " + _notice.screenshotFile);
}

std::vector<std::string> NoticeScreen::TranslationKeys()
{
    // The list is kept by hand: a key added to this class or to the status banner is reported only
    // once it is added here too. The strings are copies, independent of the constants.
    std::vector<std::string> keys;
    for (std::string_view key :
         {ALREADY_RUNNING_TITLE, ALREADY_RUNNING_TEXT, NOTHING_TO_PLAY_TITLE, NOTHING_TO_PLAY_TEXT,
          CLOSE_HINT, StatusBanner::CONTENT_BROKEN, StatusBanner::CANNOT_SAVE,
          StatusBanner::PROFILE_UNREADABLE, StatusBanner::PROFILE_RESTORED, StatusBanner::PROFILE_RESET})
        keys.emplace_back(key);
    return keys;
}

} // namespace Brindell::Zintar2::App
