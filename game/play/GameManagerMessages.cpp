// The announcements of play: modifiers queue them as rooms are fetched and timed, and each room start or
// end shows the newest one of its kind for a second while play holds.
#include "game/play/GameManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::Game
{

using Levels::Modifiers::MessageContext;
using Levels::Modifiers::MessageData;

namespace
{
// Counted in scaled time, since ShowMessage passes true to RunAfter.
constexpr float MESSAGE_SECONDS = 1.0f;
}

// Appending keeps the order of arrival, which ContinueAfterMessage relies on to find the newest
// message at the back.
void GameManager::OnMessageEmittedByModifierCallback(const MessageData& _message)
{
    messages.push_back(_message);
}

// Takes every queued message of this kind out and shows just the newest. With a queue of start A,
// end B, start C and a request for roomStart, C is shown, A is dropped and B stays queued. With
// nothing to show, the callback runs at once, inside this call.
void GameManager::ContinueAfterMessage(MessageContext _context, std::function<void()> _callback)
{
    // Newest first: only the latest announcement of this kind is worth the player's second.
    std::vector<MessageData> pending;
    // Walking from the back means an erase shifts only entries already visited. The test comes
    // before the decrement, so an empty queue never enters the loop.
    for (std::size_t index = messages.size(); index-- > 0;)
    {
        if (messages[index].context != _context)
            continue;
        pending.push_back(messages[index]);
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (pending.empty())
    {
        if (_callback)
            _callback();
        return;
    }
    ShowMessage(pending.front().i18nKey, std::move(_callback));
}

void GameManager::ShowMessage(std::string _i18nKey, std::function<void()> _callback)
{
    // While this is false, Update returns early and swipes and double taps are ignored, so no
    // clock runs under the message.
    isInGame = false;
    shownMessageKey = std::move(_i18nKey);
    const std::string text = Internationalization::I18n::Tr(shownMessageKey);
    if (blackBackground != nullptr)
        blackBackground->SetActive(true);
    if (messageText != nullptr)
    {
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*messageText, text);
        messageText->Element().SetActive(true);
    }
    OnMessageShown.Raise(text);
    RunAfter(MESSAGE_SECONDS, true,
             [this, callback = std::move(_callback)]
             {
                 shownMessageKey.clear();
                 HideMessagePanel();
                 // The empty string tells listeners that the message is gone. Play is switched on
                 // again before the callback, which may start the walk into the next room.
                 OnMessageShown.Raise(std::string());
                 isInGame = true;
                 if (callback)
                     callback();
             });
}

void GameManager::HideMessagePanel()
{
    if (messageText != nullptr)
        messageText->Element().SetActive(false);
    if (blackBackground != nullptr)
        blackBackground->SetActive(false);
}

void GameManager::ShowDeathReason(std::string _key)
{
    deathReasonKey = std::move(_key);
    if (deathReasonText != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *deathReasonText, Internationalization::I18n::Tr(deathReasonKey));
    if (deathReasonPanel != nullptr)
        deathReasonPanel->SetActive(true);
}

void GameManager::HideDeathReason()
{
    deathReasonKey.clear();
    if (deathReasonPanel != nullptr)
        deathReasonPanel->SetActive(false);
}

// The masked ids are this prefix plus a level's GameId, so an explanation read in one level counts
// for all of them. Without a player state the answer is false and OnDoubleTapCallback ignores the
// tap.
bool GameManager::HasSeenDoubleTapExplanation() const
{
    return SaveSystem::PlayerStateManager::HasPlayerState() &&
           SaveSystem::PlayerStateManager::PlayerState()->HasAnyTutorialBeenMaskedByPrefix(
               DOUBLE_TAP_TUTORIAL_PREFIX);
}

} // namespace Brindell::Zintar2::Game
