// The popup's requests, answers and pause, and its view's show, hide, buttons and keys.
#include "game/app/PopupManager.h"

#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "game/app/AudioManager.h"
#include "game/app/GamePause.h"
#include "game/app/KawaseBlurManager.h"

#include <algorithm>
#include <exception>

namespace Brindell::Zintar2::App
{
namespace
{
// The view's widgets are plain pointers that may be null, so these helpers skip a missing one and
// ShowView can fill in whatever parts there are.
void SetText(Engine::UI::Label* _label, const std::string& _text)
{
    if (_label != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*_label, _text);
}

void SetActive(Engine::UI::Button* _button, bool _active)
{
    if (_button != nullptr)
        _button->Element().SetActive(_active);
}

// A missing button counts as not active, so the back button and ShownButtons pass over it without
// a null check of their own.
bool IsActive(const Engine::UI::Button* _button)
{
    return _button != nullptr && _button->Element().ActiveInHierarchy();
}
} // namespace

// ---- Requests and answers ----

void PopupManager::Show(Popup _popup)
{
    Request request;
    if (_popup.onClosed)
        request.listeners.push_back(std::move(_popup.onClosed));
    // A moved-from std::function is left in an unspecified state, so it is emptied outright. From
    // here the answer goes through the request's listeners alone, and the Popup given out by
    // Current and OnShown carries no onClosed.
    _popup.onClosed = nullptr;
    // Listeners that subscribed with no popup to attach to are adopted by this request. They are
    // called after its own onClosed.
    for (auto& listener : nextShowListeners)
        request.listeners.push_back(std::move(listener));
    nextShowListeners.clear();
    request.popup = std::move(_popup);
    // While listeners are being told, current is already empty, so concluding must be tested too.
    // Example: A closes with B waiting and A's listener shows C; C queues behind B, and Conclude
    // then presents B.
    if (current.has_value() || concluding)
    {
        waiting.push_back(std::move(request));
        return;
    }
    current = std::move(request);
    Present();
}

void PopupManager::Show(std::string _title, std::string _description, std::string _okLabel,
                        std::string _cancelLabel, std::string _thirdLabel, std::string _image, bool _pause,
                        bool _withBlurredBackground)
{
    Popup popup;
    popup.title = std::move(_title);
    popup.description = std::move(_description);
    popup.okLabel = std::move(_okLabel);
    popup.cancelLabel = std::move(_cancelLabel);
    popup.thirdLabel = std::move(_thirdLabel);
    popup.image = std::move(_image);
    popup.pause = _pause;
    popup.withBlurredBackground = _withBlurredBackground;
    Show(std::move(popup));
}

// Picks the request whose answer the listener gets. With A open and B waiting, it goes to B. Only
// Show takes over nextShowListeners, so a listener kept there belongs to the next popup asked for,
// not to one already waiting. An empty function is dropped, since calling it would throw.
void PopupManager::OncePopupClosed(std::function<void(bool)> _listener)
{
    if (!_listener)
        return;
    // While the answers of a popup are being given, a listener that subscribes is for the next popup.
    if (concluding)
        nextShowListeners.push_back(std::move(_listener));
    else if (!waiting.empty())
        waiting.back().listeners.push_back(std::move(_listener));
    else if (current.has_value())
        current->listeners.push_back(std::move(_listener));
    else
        nextShowListeners.push_back(std::move(_listener));
}

Engine::Event<>& PopupManager::OnThirdButtonClicked()
{
    static Engine::Event<> event;
    return event;
}

Engine::Event<const PopupManager::Popup&>& PopupManager::OnShown()
{
    static Engine::Event<const Popup&> event;
    return event;
}

// The value stays set through the fade-out and is cleared in Conclude, just before the listeners
// are told. The reference is to shared state, so what it shows changes with the next popup.
const std::optional<PopupManager::Popup>& PopupManager::Current()
{
    return shown;
}

// With a view, a second call during the fade-out is dropped by conclusionButtonHasBeenClicked, so
// the first answer stands.
void PopupManager::Close(bool _firstButton)
{
    if (!current.has_value())
        return;
    if (singleInstance != nullptr)
        singleInstance->OnButtonClickedCallback(_firstButton);
    else
        Conclude(_firstButton);
}

void PopupManager::ClickThirdButton()
{
    if (!current.has_value())
        return;
    if (singleInstance != nullptr)
        singleInstance->OnThirdButtonClickedCallback();
    else
    {
        if (current->popup.onThirdButtonClicked)
            current->popup.onThirdButtonClicked();
        OnThirdButtonClicked().Raise();
    }
}

void PopupManager::Reset()
{
    // The pause must be released before current is reset, because only the open request tells
    // whether it took one.
    if (current.has_value() && current->popup.pause)
        GamePause::Release(&pauseHolder);
    current.reset();
    shown.reset();
    waiting.clear();
    nextShowListeners.clear();
    concluding = false;
    // Everything is cleared before the view hides, and the end callback does nothing, so no
    // listener is told. reportedMissingInstance is kept, so the warning about a missing view does
    // not come again.
    if (singleInstance != nullptr)
        singleInstance->Hide(true, [] {});
}

// Needs current to be filled. Show calls it for a popup that opens at once, Conclude for the next
// one waiting.
void PopupManager::Present()
{
    const Popup& popup = current->popup;
    shown = popup;
    // The address of pauseHolder stands for the popup as holder, so each release must pass the
    // same address.
    if (popup.pause)
        GamePause::Hold(&pauseHolder);
    if (singleInstance != nullptr)
        singleInstance->ShowView(popup);
    else if (!reportedMissingInstance)
    {
        // Without a view (tools, tests of play) popups are answered through Close alone.
        reportedMissingInstance = true;
        Engine::Log::Warning("No instance of PopupManager exists.");
    }
    OnShown().Raise(popup);
}

void PopupManager::Conclude(bool _value)
{
    if (!current.has_value())
        return;
    // The hold is given up before the listeners run. If the next waiting popup pauses too, Present
    // takes a new hold.
    if (current->popup.pause)
        GamePause::Release(&pauseHolder);
    // The listeners are moved out first because resetting current destroys the request that owns
    // them. Anything they subscribe goes to nextShowListeners, so this list does not change while
    // it is walked.
    std::vector<std::function<void(bool)>> listeners = std::move(current->listeners);
    current.reset();
    shown.reset();
    // A listener may show the next popup at once: it waits behind those already asked for.
    concluding = true;
    for (auto& listener : listeners)
    {
        // A listener that throws a std::exception must not keep the others from their answer, nor
        // leave concluding set, which would make every later Show wait.
        try
        {
            listener(_value);
        }
        catch (const std::exception& _exception)
        {
            Engine::Log::Error(std::string("PopupManager: a listener of the popup's close failed: ") +
                               _exception.what());
        }
    }
    concluding = false;
    // A listener that calls Reset clears concluding, so a Show after it fills current right away.
    // The test for an empty current keeps that popup from being overwritten.
    if (!current.has_value() && !waiting.empty())
    {
        current = std::move(waiting.front());
        waiting.pop_front();
        Present();
    }
}

// ---- The view ----

void PopupManager::Awake()
{
    // The newest instance takes over after the warning. OnDestroy clears the pointer only when it
    // still names the instance being destroyed, so an older one going away leaves the newer in
    // place.
    if (singleInstance != nullptr && singleInstance != this)
        Engine::Log::Warning("An instance of PopupManager already exists.");
    singleInstance = this;
    if (Engine::Application* application = Engine::Application::Current())
        inputSubscription = application->OnInputEvent.Subscribe(
            [this](const Engine::InputEvent& _event)
            {
                // Repeats are ignored, so holding Return down does not also answer the popup that
                // opens next.
                if (_event.type == Engine::InputEventType::KeyDown && !_event.repeat)
                    OnKey(static_cast<int>(_event.key));
            });
    // The empty callback matters: with none at all, EndOfHide would answer a popup already asked
    // for as cancelled before it was ever seen.
    Hide(true, [] {});
    // A popup asked for before the view existed shows now.
    if (current.has_value())
        ShowView(current->popup);
}

void PopupManager::OnDestroy()
{
    // The fade's functions use the canvas group and this view, so it is stopped first. An open
    // popup is not answered here: it stays in current, where Close can still answer it or the next
    // view's Awake can show it.
    fade.Kill();
    if (Engine::Application* application = Engine::Application::Current())
        application->OnInputEvent.Unsubscribe(inputSubscription);
    KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (singleInstance == this)
        singleInstance = nullptr;
}

void PopupManager::ShowView(const Popup& _popup)
{
    fade.Kill();
    closing = false;
    if (image != nullptr)
    {
        image->Element().SetActive(!_popup.image.empty());
        if (!_popup.image.empty())
            image->sprite = Engine::UI::SpriteLibrary::Get(_popup.image);
    }
    // Buttons are switched on or off and texts set before arrange runs, because it counts the
    // shown buttons and measures the labels.
    SetActive(cancelButton, !_popup.cancelLabel.empty());
    SetText(cancelButtonText, _popup.cancelLabel);
    SetActive(thirdButton, !_popup.thirdLabel.empty());
    SetText(thirdButtonText, _popup.thirdLabel);
    SetText(okButtonText, _popup.okLabel);
    SetText(titleText, _popup.title);
    SetText(descriptionText, _popup.description);
    if (arrange)
        arrange();

    paused = _popup.pause;
    withBlurredBackground = _popup.withBlurredBackground;
    // Arms the buttons again for this popup; the flag is still set from the previous answer.
    conclusionButtonHasBeenClicked = false;
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    // Without blur the view does not register as a consumer, so it sets the plain look itself:
    // blur element off and the veil at alphaWithoutBlur, 0.85 by default.
    if (withBlurredBackground)
        KawaseBlurManager::RegisterConsumer(this);
    else
        SetBlurContainerVisible(false);
    if (canvasGroup == nullptr)
        return;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    // The fade must ignore the time scale, since a pausing popup has already taken its hold on
    // game time. The buttons accept presses from the start of the fade.
    fade = Engine::Tweens::To([group = canvasGroup] { return group->alpha; },
                              [group = canvasGroup](float _alpha) { group->alpha = _alpha; }, 1.0f,
                              FADE_DURATION)
               .SetIgnoreTimeScale(true)
               .SetLink(this);
}

void PopupManager::OnButtonClickedCallback(bool _value)
{
    if (conclusionButtonHasBeenClicked || !current.has_value())
        return;
    // Set before Hide, because without a canvas group Hide ends at once: Conclude may present the
    // next popup, and ShowView clears the flag for it. Setting it afterwards would leave that
    // popup's buttons dead.
    conclusionButtonHasBeenClicked = true;
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    Hide(false, [_value] { Conclude(_value); });
}

void PopupManager::OnThirdButtonClickedCallback()
{
    if (!current.has_value() || conclusionButtonHasBeenClicked)
        return;
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    // A copy is called because the listener may call Reset, which destroys the request and the
    // function stored in it while it is still running.
    const std::function<void()> listener = current->popup.onThirdButtonClicked;
    if (listener)
        listener();
    OnThirdButtonClicked().Raise();
}

void PopupManager::Hide(bool _instant, std::function<void()> _endCallback)
{
    fade.Kill();
    // OnKey ignores keys while this is set; EndOfHide clears it.
    closing = true;
    if (canvasGroup == nullptr || _instant)
    {
        if (canvasGroup != nullptr)
            canvasGroup->alpha = 0.0f;
        EndOfHide(std::move(_endCallback));
        return;
    }
    // Nothing can be pressed while it fades out.
    canvasGroup->interactable = false;
    // blocksRaycasts stays on until EndOfHide, so a tap during the fade-out does not fall through
    // to the screen behind.
    fade = Engine::Tweens::To([group = canvasGroup] { return group->alpha; },
                              [group = canvasGroup](float _alpha) { group->alpha = _alpha; }, 0.0f,
                              FADE_DURATION)
               .SetIgnoreTimeScale(true)
               .SetLink(this)
               .OnComplete([this, callback = std::move(_endCallback)]() mutable
                           { EndOfHide(std::move(callback)); });
}

void PopupManager::EndOfHide(std::function<void()> _endCallback)
{
    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    // Unregistering must come before the end callback. That callback may run Conclude and present
    // the next popup, whose ShowView registers this same view again; the other order would undo
    // it.
    KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    // A hidden button must not take the next Return.
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
        if (IsOwnButton(interfaceSystem->Events().currentSelectedGameObject()))
            interfaceSystem->Events().SetSelectedGameObject(nullptr);
    closing = false;
    // An empty lambda still counts as a callback, so passing one hides the view without answering,
    // while passing nothing cancels an open popup.
    if (_endCallback)
        _endCallback();
    else if (current.has_value())
        Conclude(false);
}

void PopupManager::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr && blurBackground->ActiveSelf() != _visible)
        blurBackground->SetActive(_visible);
    // The veil is darker when there is no blur to set the panel apart from the scene: 0.85 against
    // 0.5 by default.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

// Raising onClick takes the same path as a tap, with its sound and its guard against a second
// answer. The third button is never pressed from here.
bool PopupManager::HandleAndroidBackButtonPressed()
{
    if (IsActive(cancelButton))
    {
        cancelButton->onClick.Raise();
        return true;
    }
    if (IsActive(okButton))
    {
        okButton->onClick.Raise();
        return true;
    }
    return false;
}

// The base order is cancel, third, OK from left to right, and OK, third, cancel when reversed.
// Both arrange and OnKey use this list, so the arrow keys follow the buttons as they are laid out.
std::vector<Engine::UI::Button*> PopupManager::ShownButtons() const
{
    std::vector<Engine::UI::Button*> buttons;
    for (Engine::UI::Button* button : {cancelButton, thirdButton, okButton})
        if (IsActive(button))
            buttons.push_back(button);
    // Right-to-left languages read the row from the right: OK stands first, on the left edge's mirror.
    if (okButtonText != nullptr && okButtonText->isRightToLeftText)
        std::reverse(buttons.begin(), buttons.end());
    return buttons;
}

bool PopupManager::IsOwnButton(const Engine::UI::UIElement* _element) const
{
    if (_element == nullptr)
        return false;
    for (const Engine::UI::Button* button : {okButton, cancelButton, thirdButton})
        if (button != nullptr && &button->Element() == _element)
            return true;
    return false;
}

void PopupManager::OnKey(int _key)
{
    if (!current.has_value() || closing || canvasGroup == nullptr || !canvasGroup->interactable)
        return;
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    Engine::UI::UIElement* selected =
        interfaceSystem != nullptr ? interfaceSystem->Events().currentSelectedGameObject() : nullptr;
    const auto key = static_cast<Engine::Key>(_key);
    if (key == Engine::Key::Return)
    {
        // A focused button of the popup takes Return through the input module itself.
        if (!IsOwnButton(selected) && okButton != nullptr)
            okButton->onClick.Raise();
        return;
    }
    const bool forward = key == Engine::Key::Right || key == Engine::Key::Tab || key == Engine::Key::Down;
    const bool backward = key == Engine::Key::Left || key == Engine::Key::Up;
    if ((!forward && !backward) || interfaceSystem == nullptr)
        return;
    const std::vector<Engine::UI::Button*> buttons = ShownButtons();
    if (buttons.empty())
        return;
    const auto found =
        std::find_if(buttons.begin(), buttons.end(),
                     [&](const Engine::UI::Button* _button) { return &_button->Element() == selected; });
    std::size_t index = 0;
    // With no button of the popup focused, forward starts at the first and backward at the last:
    // with cancel and OK shown, Right focuses cancel and Left focuses OK.
    if (found == buttons.end())
        index = forward ? 0 : buttons.size() - 1;
    else
    {
        const auto at = static_cast<std::size_t>(found - buttons.begin());
        // Focus stops at the ends instead of wrapping. With three buttons, forward from 2 gives
        // min(3, 2) = 2. Backward from 0 is tested first, since subtracting from an unsigned zero
        // would wrap to a huge index.
        index = forward ? std::min(at + 1, buttons.size() - 1) : (at == 0 ? 0 : at - 1);
    }
    interfaceSystem->Events().SetSelectedGameObject(&buttons[index]->Element());
}

// arrange runs on each update while a popup is open, so work added to it has to stay cheap; the
// button labels keep their last fit for this reason.
void PopupManager::Update()
{
    // The panel follows the window's size.
    if (current.has_value() && arrange)
        arrange();
    // The focused button shows its ring.
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    const Engine::UI::UIElement* selected =
        interfaceSystem != nullptr ? interfaceSystem->Events().currentSelectedGameObject() : nullptr;
    // Each ring is set from the current selection every time, so focus moved by keys, by the
    // pointer or by EndOfHide needs no notice of its own.
    for (Engine::UI::Button* button : {okButton, cancelButton, thirdButton})
        if (button != nullptr)
            if (Engine::UI::UIElement* ring = button->Element().FindChild("Focus"))
                ring->SetActive(&button->Element() == selected);
}

} // namespace Brindell::Zintar2::App
