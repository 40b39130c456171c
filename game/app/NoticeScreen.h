// A message over the whole window for when the game cannot go on: another copy already runs on this data
// folder, or nothing in the content can be played. It shows a title, what happened and what to do, and
// stays until the player presses a key, clicks or closes the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Application;
class Renderer;
} // namespace Engine
namespace Engine::UI
{
class UISystem;
}

namespace Brindell::Zintar2::App
{

class NoticeScreen
{
  public:
    NoticeScreen() = delete;

    static constexpr std::string_view ALREADY_RUNNING_TITLE = "notice.alreadyRunning.title";
    static constexpr std::string_view ALREADY_RUNNING_TEXT = "notice.alreadyRunning.text";
    static constexpr std::string_view NOTHING_TO_PLAY_TITLE = "notice.nothingToPlay.title";
    static constexpr std::string_view NOTHING_TO_PLAY_TEXT = "notice.nothingToPlay.text";
    static constexpr std::string_view CLOSE_HINT = "notice.closeHint";

    struct Notice
    {
        std::string_view titleKey;
        std::string_view textKey;
        // Said on the terminal as well, in full (paths and process ids included).
        std::string terminalText;
        // In the window until dismissed; false (no window, no input) returns once it is said.
        bool interactive = true;
        // Frames to run at most (-1: until dismissed), and a picture of the last one when not empty.
        int frames = -1;
        std::string screenshotFile;
    };

    // Shows the notice through the application's interface and renderer, then answers when it is gone.
    static void Show(Engine::Application& _application, Engine::Renderer& _renderer,
                     Engine::UI::UISystem& _interface, const Notice& _notice);

    // Every translation key the notices and the status banner show.
    static std::vector<std::string> TranslationKeys();
};

} // namespace Brindell::Zintar2::App
