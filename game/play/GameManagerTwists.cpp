// What the built-in first room tells the player before the level (the double tap, the world's concept,
// the twisted level and its twists, one popup after the other), and the twist buttons beside play.
#include "game/play/GameManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/ui/UIElement.h"
#include "game/app/PopupManager.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/InGameModifierButton.h"
#include "game/play/results/ModifierTutorialManager.h"
#include "game/profile/ModifierTutorialStatus.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::Game
{

using App::PopupManager;
using Internationalization::I18n;

namespace
{
// Null when no player state is loaded. The popup callbacks ask again when they run instead of
// keeping the pointer, since a popup may stay open for a long time.
SaveSystem::PlayerState* Profile()
{
    return SaveSystem::PlayerStateManager::HasPlayerState() ? SaveSystem::PlayerStateManager::PlayerState()
                                                            : nullptr;
}

// A one-button explanation over the blurred game, which goes on behind it.
PopupManager::Popup Explanation(std::string _title, std::string _description, std::string _okLabel)
{
    PopupManager::Popup popup;
    popup.title = std::move(_title);
    popup.description = std::move(_description);
    popup.okLabel = std::move(_okLabel);
    // No cancel label is set, which is what leaves a single button, and no answer either: ShowThen
    // adds that.
    return popup;
}

// The popup with its own answer: a popup already open (a twist button's) cannot take it.
void ShowThen(PopupManager::Popup _popup, std::function<void(bool)> _onClosed)
{
    // The answer travels inside the popup itself, so it is tied to this popup and not to whichever
    // one happens to be open.
    _popup.onClosed = std::move(_onClosed);
    PopupManager::Show(std::move(_popup));
}

// An explanation that, once read, is never shown again; then the next step.
void ShowOnceThen(PopupManager::Popup _popup, std::string _tutorialId, std::function<void()> _next)
{
    // The explanation is masked when it closes, whatever the answer, and not when it opens.
    // Without a profile nothing is recorded, but the next step still runs, so the chain does not
    // break.
    ShowThen(std::move(_popup),
             [id = std::move(_tutorialId), next = std::move(_next)](bool)
             {
                 if (SaveSystem::PlayerState* profile = Profile())
                     profile->MaskTutorial(id);
                 next();
             });
}
} // namespace

// Modifiers that are not an AbstractLevelModifierDefinition have no name or picture to show and
// are left out. The pointers belong to levelModifiers and must not be kept once that list changes.
std::vector<const Definitions::AbstractLevelModifierDefinition*> GameManager::ModifiersWithTutorial() const
{
    std::vector<const Definitions::AbstractLevelModifierDefinition*> modifiers;
    for (const auto& modifier : levelModifiers)
        if (const auto* definition =
                dynamic_cast<const Definitions::AbstractLevelModifierDefinition*>(modifier.get()))
            modifiers.push_back(definition);
    return modifiers;
}

// First link of the chain: double tap, world concept, twisted level, then the twists. Each link
// either shows its popup and goes on when that closes, or goes on at once. levelDefinition must be
// set, as it is read without a check.
void GameManager::DisplayDoubleTapTutorial()
{
    SaveSystem::PlayerState* state = Profile();
    // One id for each level, so the explanation can come up again in another level that asks for
    // it, while HasSeenDoubleTapExplanation matches the common prefix.
    const std::string id = DOUBLE_TAP_TUTORIAL_PREFIX + levelDefinition->GameId();
    if (state == nullptr || !levelDefinition->ShowDoubleTapTutorial || state->HasTutorialBeenMasked(id))
    {
        DisplayConceptTutorial();
        return;
    }
    ShowOnceThen(Explanation(I18n::Tr("doubleTapTutorial.title"), I18n::Tr("doubleTapTutorial.description"),
                             I18n::Tr("doubleTapTutorial.okButton")),
                 id, [this] { DisplayConceptTutorial(); });
}

// The concept belongs to the world and is told in its first level only, where orderInWorld is 1,
// and only until its id has been masked by ShowOnceThen.
void GameManager::DisplayConceptTutorial()
{
    const Definitions::WorldDefinition* world = World();
    if (world == nullptr || levelDefinition->orderInWorld != 1 || !world->ShouldDisplayConceptTutorial())
    {
        DisplayTutorialForModifiedLevel();
        return;
    }
    ShowOnceThen(Explanation(I18n::Tr("conceptTutorial.title"), I18n::Tr(world->ConceptTutorialI18nKey()),
                             I18n::Tr("conceptTutorial.okButton")),
                 world->ConceptTutorialId(), [this] { DisplayTutorialForModifiedLevel(); });
}

// A level without modifiers ends the chain here. The general notice about twisted levels comes
// before the explanations of the twists themselves.
void GameManager::DisplayTutorialForModifiedLevel()
{
    if (levelModifiers.empty())
        return;
    SaveSystem::PlayerState* state = Profile();
    if (state == nullptr || state->HasTutorialBeenMasked(TWISTED_LEVEL_TUTORIAL_ID))
    {
        DisplayModifierTutorials();
        return;
    }
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    const std::string* sprite = settings != nullptr ? settings->GetSprite("twist") : nullptr;
    PopupManager::Popup notice =
        Explanation(I18n::Tr("twistedLevelTutorial.title"), I18n::Tr("twistedLevelTutorial.description"),
                    I18n::Tr("twistedLevelTutorial.okButton"));
    notice.cancelLabel = I18n::Tr("twistedLevelTutorial.discardButton");
    // The configured sprite is used if there is one; missing settings, a missing entry and an
    // empty name all lead to the built-in name.
    notice.image = sprite != nullptr && !sprite->empty() ? *sprite : std::string("twist_twist");
    ShowThen(std::move(notice),
             [this](bool _firstButton)
             {
                 SaveSystem::PlayerState* profile = Profile();
                 // Only the second button, labelled discard, masks the notice. After the first one
                 // it comes back with the next twisted level. Either way the twists are explained
                 // next.
                 if (!_firstButton && profile != nullptr)
                     profile->MaskTutorial(TWISTED_LEVEL_TUTORIAL_ID);
                 DisplayModifierTutorials();
             });
}

// One twist whose tutorial is not discarded is enough to show the full list, discarded ones
// included: with two twists and one of them discarded, both are shown. Without a profile nothing
// is shown.
void GameManager::DisplayModifierTutorials()
{
    SaveSystem::PlayerState* state = Profile();
    const auto modifiers = ModifiersWithTutorial();
    bool anyToTell = false;
    for (const auto* modifier : modifiers)
        anyToTell = anyToTell || (state != nullptr && state->GetModifierTutorialStatus(modifier->Id()) !=
                                                          SaveSystem::ModifierTutorialStatus::Discarded);
    if (!anyToTell)
        return;
    std::vector<ModifierTutorialData> tutorials;
    for (const auto* modifier : modifiers)
        tutorials.push_back({modifier->Id(), modifier->Sprite(), I18n::Tr(modifier->I18nKey()),
                             modifier->GetTutorialDescription(*this, true)});
    // Listeners get the same list as the tutorial screen, and get it before the screen opens.
    OnModifierTutorialsRequested.Raise(tutorials);
    ModifierTutorialManager::Show(tutorials);
}

// ---- Twist buttons ----

void GameManager::CreateModifierButtons()
{
    const auto modifiers = ModifiersWithTutorial();
    if (modifiersContainer != nullptr)
    {
        for (const auto* modifier : modifiers)
        {
            InGameModifierButton* button = nullptr;
            if (inGameModifierButtonTemplate)
                button = inGameModifierButtonTemplate(*modifiersContainer);
            // Reached when there is no template or when it returned nothing, so each twist still
            // gets a button, as a plain child with the component added.
            if (button == nullptr)
                button = &modifiersContainer->AddChild("Twist " + modifier->Id())
                              .AddComponent<InGameModifierButton>();
            button->Init({modifier->Id(), modifier->Sprite(), I18n::Tr(modifier->I18nKey()),
                          modifier->GetTutorialDescription(*this, false)});
        }
    }
    // A level without twists hides the container and its help text altogether.
    SetModifierButtonsVisible(!modifiers.empty());
}

void GameManager::ClearModifierButtons()
{
    if (modifiersContainer != nullptr)
    {
        // The first child is the container's own, not a twist button.
        const auto& children = modifiersContainer->Children();
        // children refers to the container's live list, so its size falls with each DestroyChild,
        // and the loop relies on that to end. Taking from the back leaves the first child in
        // place.
        while (children.size() > 1)
            modifiersContainer->DestroyChild(*children.back());
    }
    SetModifierButtonsVisible(false);
}

// The help text belongs to the built-in first room, where CurrentRoom() is below 0; from room 0 on
// it stays hidden even when the buttons are shown.
void GameManager::SetModifierButtonsVisible(bool _visible)
{
    if (modifiersContainer != nullptr)
        modifiersContainer->SetActive(_visible);
    if (modifierHelpText != nullptr)
        modifierHelpText->SetActive(_visible && CurrentRoom() < 0);
}

// ApplyAction calls this with false for every answer, so the buttons are locked and the help text
// disappears as soon as the player has left the first room's centre.
void GameManager::SetModifierButtonsInteractable(bool _interactable)
{
    bool found = false;
    if (modifiersContainer != nullptr)
    {
        for (const auto& child : modifiersContainer->Children())
        {
            // Under a hidden container no child is active in the hierarchy, so found stays false
            // and the help text is not shown for buttons nobody can see.
            if (!child->ActiveInHierarchy())
                continue;
            if (auto* button = child->GetComponent<InGameModifierButton>())
            {
                button->interactable = _interactable;
                found = true;
            }
        }
    }
    if (modifierHelpText != nullptr)
        modifierHelpText->SetActive(_interactable && found);
}

} // namespace Brindell::Zintar2::Game
