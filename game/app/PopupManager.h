// The one modal popup of the game: a title, a text, up to three buttons, an image, and whether the game
// pauses while it is open. Listeners of its closing are called once, for the next close only.
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class PopupManager
{
  public:
    PopupManager() = delete;

    struct Popup
    {
        std::string title;
        std::string description;
        std::string okLabel;
        // The cancel and third buttons show only with a label; the image only when named.
        std::string cancelLabel;
        std::string thirdLabel;
        std::string image;
        bool pause = false;
        bool withBlurredBackground = true;
    };

    // Texts come translated. A popup shown while another is open replaces it.
    static void Show(Popup _popup);
    static bool IsShown() { return current.has_value(); }
    static const std::optional<Popup>& Current() { return current; }
    // Called once when the popup next closes: true for the first button, false for the cancel button.
    static void OncePopupClosed(std::function<void(bool)> _listener)
    {
        onceClosed.push_back(std::move(_listener));
    }
    // What the popup's buttons call.
    static void Close(bool _firstButton);
    // The third button leaves the popup open and only says it was pressed.
    static void ClickThirdButton() { OnThirdButtonClicked().Raise(); }
    static Engine::Event<>& OnThirdButtonClicked()
    {
        static Engine::Event<> event;
        return event;
    }
    static Engine::Event<const Popup&>& OnShown()
    {
        static Engine::Event<const Popup&> event;
        return event;
    }
    static void Reset();

  private:
    static inline std::optional<Popup> current;
    static inline std::vector<std::function<void(bool)>> onceClosed;
    static inline std::optional<float> pausedTimeScale;
};

} // namespace Brindell::Zintar2::App
