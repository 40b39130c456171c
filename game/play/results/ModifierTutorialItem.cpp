/*
 * Fills one row of the twist list from its data and looks up in the profile how the player
 * answered that twist before, which decides whether the badge shows.
 */
#include "game/play/results/ModifierTutorialItem.h"

#include "engine/ui/UIElement.h"

#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "game/frontend/results/ResultsArt.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::Game
{

void ModifierTutorialItem::Init(const ModifierTutorialData& _tutorialData)
{
    ModifierId = _tutorialData.modifierId;
    if (iconImage != nullptr)
    {
        std::optional<Engine::UI::Sprite> icon = FrontEnd::ResultsArt::Find(_tutorialData.sprite);
        // A sprite found by name wins; otherwise the icon belonging to the twist's id is used.
        iconImage->sprite = icon ? icon : FrontEnd::ResultsArt::TwistIcon(_tutorialData.modifierId);
    }
    if (titleText != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*titleText, _tutorialData.title);
    if (descriptionText != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*descriptionText,
                                                                        _tutorialData.description);
    // Without a player state the twist counts as New. The value is kept because
    // ModifierTutorialManager reads it on the answer, so that a Discarded twist does not turn into
    // Seen.
    Status = SaveSystem::PlayerStateManager::HasPlayerState()
                 ? SaveSystem::PlayerStateManager::PlayerState()->GetModifierTutorialStatus(ModifierId)
                 : SaveSystem::ModifierTutorialStatus::New;
    if (newLabel != nullptr)
        newLabel->SetActive(Status == SaveSystem::ModifierTutorialStatus::New);
}

} // namespace Brindell::Zintar2::Game
