// The one modal popup of the game: a title, a text, an OK button, an optional cancel and third button
// and an optional picture, over the blurred scene. It may stop game time while it is open; it fades in
// and out on real time; the back button (Escape) presses cancel, or OK when there is no cancel; Return
// presses the focused button, or OK. Whoever shows it is told once which of OK or cancel closed it.
//
// A popup asked for while another is open waits for it to close, so that each caller gets the answer
// to its own popup, and pauses never overlap into a frozen game.
//
//   PopupManager::Popup popup;
//   popup.title = I18n::Tr("my.title");           // texts come translated
//   popup.okLabel = I18n::Tr("my.ok");
//   popup.cancelLabel = I18n::Tr("my.cancel");    // empty: no cancel button
//   popup.onClosed = [](bool _ok) { ... };        // true: OK, false: cancel (or back)
//   PopupManager::Show(std::move(popup));
#pragma once

#include "game/app/IKawaseBlurConsumer.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI
{
class Button;
class CanvasGroup;
class Image;
class Label;
class UIElement;
class UISystem;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class PopupManager : public Engine::Component,
                     public IKawaseBlurConsumer,
                     public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr float FADE_DURATION = 0.25f;
    // Over the screens and panels, under the loading screen.
    static constexpr int SORTING_ORDER = 900;

    struct Popup
    {
        std::string title;
        std::string description;
        std::string okLabel;
        // The cancel and third buttons show only with a label; the picture only when named.
        std::string cancelLabel;
        std::string thirdLabel;
        std::string image;
        bool pause = false;
        bool withBlurredBackground = true;
        // Told once, after the popup has faded out: true for OK, false for cancel.
        std::function<void(bool)> onClosed;
        // Told each time the third button is pressed; the popup stays open.
        std::function<void()> onThirdButtonClicked;
    };

    // Texts come translated. Shown at once, or after the popups already open or waiting.
    static void Show(Popup _popup);
    static void Show(std::string _title, std::string _description, std::string _okLabel,
                     std::string _cancelLabel, std::string _thirdLabel, std::string _image, bool _pause,
                     bool _withBlurredBackground);
    // Called once when the popup asked for last (shown or waiting) closes; with none, when the next one
    // asked for closes. Prefer Popup::onClosed, which cannot be mistaken.
    static void OncePopupClosed(std::function<void(bool)> _listener);
    // Raised each time the third button of the open popup is pressed.
    static Engine::Event<>& OnThirdButtonClicked();
    // Raised as each popup shows (tests and the developer tools).
    static Engine::Event<const Popup&>& OnShown();

    static bool IsShown() { return current.has_value(); }
    static const std::optional<Popup>& Current();
    static std::size_t WaitingCount() { return waiting.size(); }
    // As pressing OK (true) or cancel (false): with the view, after its fade; without one, at once.
    static void Close(bool _firstButton);
    // As pressing the third button of the open popup.
    static void ClickThirdButton();
    // Forgets the open and waiting popups without answering them (tests).
    static void Reset();
    static PopupManager* Instance() { return singleInstance; }

    // Makes the popup's view on the interface and its manager on _host.
    static PopupManager* Build(Engine::GameObject& _host, Engine::UI::UISystem& _interface);

    // The view, set by Build.
    Engine::UI::Label* titleText = nullptr;
    Engine::UI::Label* descriptionText = nullptr;
    Engine::UI::Image* image = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::Button* okButton = nullptr;
    Engine::UI::Label* okButtonText = nullptr;
    Engine::UI::Button* cancelButton = nullptr;
    Engine::UI::Label* cancelButtonText = nullptr;
    Engine::UI::Button* thirdButton = nullptr;
    Engine::UI::Label* thirdButtonText = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    // Lays the panel out for the texts of each show.
    std::function<void()> arrange;

    // What the current show asked for.
    bool withBlurredBackground = false;
    bool paused = false;
    bool conclusionButtonHasBeenClicked = false;

    // The OK button (true) and the cancel button (false).
    void OnButtonClickedCallback(bool _value);
    void OnThirdButtonClickedCallback();
    // Without an end callback, a popup hidden while open answers as cancelled, so its caller goes on.
    void Hide(bool _instant, std::function<void()> _endCallback = {});

    void SetBlurContainerVisible(bool _visible) override;
    bool HandleAndroidBackButtonPressed() override;

    // The buttons in the order they stand on screen.
    std::vector<Engine::UI::Button*> ShownButtons() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Request
    {
        Popup popup;
        std::vector<std::function<void(bool)>> listeners;
    };

    static void Present();
    static void Conclude(bool _value);
    void ShowView(const Popup& _popup);
    void EndOfHide(std::function<void()> _endCallback);
    void OnKey(int _key);
    bool IsOwnButton(const Engine::UI::UIElement* _element) const;

    static inline PopupManager* singleInstance = nullptr;
    static inline std::optional<Request> current;
    static inline std::deque<Request> waiting;
    static inline std::vector<std::function<void(bool)>> nextShowListeners;
    static inline std::optional<Popup> shown;
    static inline bool concluding = false;
    static inline bool reportedMissingInstance = false;
    // What holds the game's pause while a pausing popup is open.
    static inline const char pauseHolder = 0;

    Engine::Tween fade;
    Engine::SubscriptionId inputSubscription = 0;
    bool closing = false;
};

} // namespace Brindell::Zintar2::App
