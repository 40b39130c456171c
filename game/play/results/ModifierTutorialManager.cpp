/*
 * Opens a modal list of twists, holds the game while it is open and stores the player's answer for
 * each row. Show passes the data to the single instance, whose Fill builds the rows, registers for
 * blur and back key and fades in. An answer is written to the profile first, then HideThen fades
 * out, undoes what Fill set up and finally calls the waiting listeners. The flags open and
 * answered let one answer through per opening, and stoppedTime records whether this popup holds
 * the pause.
 */
#include "game/play/results/ModifierTutorialManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/app/GamePause.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::Game
{

using FrontEnd::ViewTweens;
using SaveSystem::ModifierTutorialStatus;

void ModifierTutorialManager::Awake()
{
    // A second instance is logged, yet it still takes over as the one that Show uses.
    if (singleInstance != nullptr && singleInstance != this)
        Engine::Log::Error("An instance of ModifierTutorialManager already exists.");
    singleInstance = this;
    HideThen(true, nullptr);
}

void ModifierTutorialManager::OnDestroy()
{
    fade.Kill();
    // The hold is released only if this popup took it, so that a popup destroyed while closed does
    // not touch the pause.
    if (stoppedTime)
        App::GamePause::Release(this);
    stoppedTime = false;
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (singleInstance == this)
        singleInstance = nullptr;
}

// The list is static, so a listener can be added before a popup exists. It stays there until a
// popup closes through an answer.
void ModifierTutorialManager::OncePopupClosed(std::function<void(bool)> _listener)
{
    oncePopupClosed.push_back(std::move(_listener));
}

void ModifierTutorialManager::Show(const std::vector<ModifierTutorialData>& _modifiersTutorialData)
{
    if (singleInstance == nullptr)
    {
        Engine::Log::Error("No instance of ModifierTutorialManager exists.");
        return;
    }
    singleInstance->Fill(_modifiersTutorialData);
}

void ModifierTutorialManager::ClearRows()
{
    if (modifierItemContainer != nullptr)
        while (!modifierItemContainer->Children().empty())
            modifierItemContainer->DestroyChild(*modifierItemContainer->Children().back());
    // These pointers refer to the rows just destroyed, so they must go at the same time.
    currentItems.clear();
}

void ModifierTutorialManager::Fill(const std::vector<ModifierTutorialData>& _modifiersTutorialData)
{
    // A list shown over another replaces it: its rows go, the game's own time scale is kept.
    fade.Kill();
    ClearRows();
    // Each new row goes in front of the earlier ones: the last twist of the list is listed first.
    if (modifierItemContainer != nullptr && itemTemplate)
        for (auto data = _modifiersTutorialData.rbegin(); data != _modifiersTutorialData.rend(); ++data)
        {
            // Rows are created from the back of the list, while currentItems is filled from its
            // front. For A, B, C the container receives C, B, A, and currentItems ends as A, B, C.
            if (ModifierTutorialItem* row = itemTemplate(*modifierItemContainer))
            {
                row->Init(*data);
                currentItems.insert(currentItems.begin(), row);
            }
            // No separator follows the last row created, so three rows get two.
            if (std::next(data) != _modifiersTutorialData.rend() && separatorTemplate)
                separatorTemplate(*modifierItemContainer);
        }
    open = true;
    answered = false;
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    App::KawaseBlurManager::RegisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        canvasGroup->Element().SetActive(true);
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // The game stands still while the popup is open; its own scale comes back when it closes.
    if (paused && !stoppedTime)
    {
        previousTimeScale = Engine::Time::timeScale;
        App::GamePause::Hold(this);
        stoppedTime = true;
    }
    // The fade ignores the time scale because the game may already be held here, and a scaled fade
    // would then stand still.
    fade = ViewTweens::Fade(canvasGroup, 1.0f, FADE_DURATION).SetIgnoreTimeScale(true).SetLink(this);
    if (okButton != nullptr)
        if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::current())
            events->SetSelectedGameObject(&okButton->Element());
}

void ModifierTutorialManager::OnButtonClickedCallback(bool _okClicked)
{
    if (!open || answered)
        return;
    answered = true;
    if (SaveSystem::PlayerStateManager::HasPlayerState())
    {
        SaveSystem::PlayerState& profile = *SaveSystem::PlayerStateManager::PlayerState();
        for (const ModifierTutorialItem* row : currentItems)
        {
            // OK turns New and Seen into Seen but leaves Discarded as it is. Declining makes every
            // listed twist Discarded, whatever it was before.
            ModifierTutorialStatus status = ModifierTutorialStatus::Discarded;
            if (_okClicked && row->Status != ModifierTutorialStatus::Discarded)
                status = ModifierTutorialStatus::Seen;
            profile.SetModifierTutorialStatus(row->ModifierId, status);
        }
    }
    // The hiding comes after the profile is written, because its end step destroys the rows that
    // were just read.
    HideThen(false,
             [_okClicked]
             {
                 // The list is emptied before the calls, so a listener that registers again waits
                 // for the next closing and does not change the vector being walked.
                 std::vector<std::function<void(bool)>> listeners = std::exchange(oncePopupClosed, {});
                 for (const auto& listener : listeners)
                     if (listener)
                         listener(_okClicked);
             });
}

void ModifierTutorialManager::HideThen(bool _instant, std::function<void()> _endAction)
{
    // Shared by the instant and the faded path. The action runs last, when the popup is closed and
    // the hold released, so a listener may open a new list at once.
    auto end = [this, action = std::move(_endAction)]
    {
        ClearRows();
        if (canvasGroup != nullptr)
        {
            canvasGroup->interactable = false;
            canvasGroup->blocksRaycasts = false;
        }
        App::KawaseBlurManager::UnregisterConsumer(this);
        Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
        if (stoppedTime)
            App::GamePause::Release(this);
        stoppedTime = false;
        open = false;
        if (action)
            action();
    };
    fade.Kill();
    if (_instant)
    {
        ViewTweens::SetAlpha(canvasGroup, 0.0f);
        end();
        return;
    }
    // The buttons go dead at once, but raycasts stay blocked until the fade ends, so that clicks
    // do not fall through to the game.
    if (canvasGroup != nullptr)
        canvasGroup->interactable = false;
    fade = ViewTweens::Fade(canvasGroup, 0.0f, FADE_DURATION)
               .SetIgnoreTimeScale(true)
               .OnComplete(std::move(end))
               .SetLink(this);
}

// The back key counts as OK. It is reported as handled even during the fade-out, where the
// callback ignores it.
bool ModifierTutorialManager::HandleAndroidBackButtonPressed()
{
    OnButtonClickedCallback(true);
    return true;
}

void ModifierTutorialManager::SetBlurContainerVisible(bool _visible)
{
    ViewTweens::SetActive(blurBackground, _visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::Game
