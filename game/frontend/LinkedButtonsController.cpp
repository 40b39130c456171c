/*
 * Builds a tab bar from the game's definitions and keeps one tab marked as selected. Init picks
 * the database and filter by section, GenerateButtons loads and sorts the definitions, and AddTab
 * creates each tab and listens to its clicks. A click on an open tab moves the selection bar and
 * is passed on through OnButtonClicked, while a locked one opens a dialog naming the level that
 * unlocks it. The order of linkedButtons matters throughout, since it decides the direction in
 * which the bars slide.
 */
#include "game/frontend/LinkedButtonsController.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/ui/UIElement.h"
#include "game/app/AudioManager.h"
#include "game/app/PopupManager.h"
#include "game/frontend/LinkedButton.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/TranslatedName.h"
#include "game/levels/definitions/CollectionDatabase.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// The badge kinds of the notifications layer that tabs count.
constexpr int BADGE_CHARACTERS = 2;
constexpr int BADGE_BACKGROUNDS = 3;
constexpr int BADGE_CUBES = 4;
constexpr int BADGE_EXTRA = 6;
constexpr int BADGE_CHALLENGE = 7;

// Tracks are recognised by their game id; any other id gets -1, with which LinkedButton::Init
// builds no badge.
int BadgeKindOf(const Definitions::TrackDefinition& _track)
{
    if (_track.GameId() == "ExtraTrack")
        return BADGE_EXTRA;
    if (_track.GameId() == "ChallengeTrack")
        return BADGE_CHALLENGE;
    return -1;
}

int BadgeKindOf(const Definitions::CollectionDefinition& _collection)
{
    switch (_collection.Type())
    {
    case Definitions::CollectibleType::Character:
        return BADGE_CHARACTERS;
    case Definitions::CollectibleType::Background:
        return BADGE_BACKGROUNDS;
    case Definitions::CollectibleType::Cube:
        return BADGE_CUBES;
    default:
        return -1;
    }
}
} // namespace

// A section other than these two gets no tabs. For levels the filter leaves out daily tracks, and
// lets a track with the id ClassicTrack through only if it also meets the variant clause.
void LinkedButtonsController::Init()
{
    if (section == Section::collections)
        GenerateButtons<Definitions::CollectionDefinition>(Definitions::DatabaseIds::COLLECTIONS, "");
    else if (section == Section::levels)
        GenerateButtons<Definitions::TrackDefinition>(Definitions::DatabaseIds::TRACKS,
                                                      "!type=daily && (!gameId=ClassicTrack || " +
                                                          MenuFilters::ClassicTrackVariantClause() + ")");
}

template <class T>
void LinkedButtonsController::GenerateButtons(std::string_view _databaseName, const std::string& _filter)
{
    // The parentheses keep an || in the caller's filter from escaping the status test: "a || b"
    // becomes "status=ok && (a || b)", so b alone is not enough.
    const std::string filter = _filter.empty() ? "status=ok" : "status=ok && (" + _filter + ")";
    std::vector<T*> definitions;
    Collections::Definitions::GameConfig::FillWithDefinitionsFromFilter<T, T>(_databaseName, definitions,
                                                                              filter);
    // Tabs are created in this order, so the index fixes both their place in the list and the side
    // on which their bars wait. Definitions with equal indexes come in no guaranteed order.
    std::sort(definitions.begin(), definitions.end(),
              [](const T* _a, const T* _b) { return _a->Index() < _b->Index(); });
    for (const T* definition : definitions)
        AddTab(definition, std::is_same_v<T, Definitions::TrackDefinition>);
    // Has to follow the loop, because the width it computes depends on the number of tabs.
    RefreshHideAnchor();
}

// The template's body is in this source file, so these explicit instantiations are what other
// source files can link against. A further definition type needs its own line here.
template void LinkedButtonsController::GenerateButtons<Definitions::TrackDefinition>(std::string_view,
                                                                                     const std::string&);
template void LinkedButtonsController::GenerateButtons<Definitions::CollectionDefinition>(std::string_view,
                                                                                          const std::string&);

void LinkedButtonsController::AddTab(const Collections::Definitions::GenericDefinition* _definition,
                                     bool _trackTab)
{
    // Without a template or a panel no tab is made, and a template may also return null. In each
    // case nothing is added to either list, which keeps them aligned.
    if (!tabTemplate || panel == nullptr)
        return;
    LinkedButton* tab = tabTemplate(*panel, _trackTab);
    if (tab == nullptr)
        return;
    int badge = -1;
    if (const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition))
        badge = BadgeKindOf(*track);
    else if (const auto* collection = dynamic_cast<const Definitions::CollectionDefinition*>(_definition))
        badge = BadgeKindOf(*collection);
    // The badge number is cast to App::NotificationsType inside Init, so the constants above must
    // match that enum's values and be greater than zero.
    tab->Init(_definition, badge);
    linkedButtons.push_back(tab);
    // Pushed right after the tab itself, so that OnDestroy can unsubscribe by the shared index.
    subscriptions.push_back(tab->OnClicked.Subscribe(
        [this](const Collections::Definitions::GenericDefinition* _clicked, bool _locked)
        { OnButtonClickedCallback(_clicked, _locked); }));
}

void LinkedButtonsController::OnDestroy()
{
    for (std::size_t i = 0; i < linkedButtons.size() && i < subscriptions.size(); ++i)
        linkedButtons[i]->OnClicked.Unsubscribe(subscriptions[i]);
    subscriptions.clear();
    MovableControl::OnDestroy();
}

// Moves the hidden position further out by the width of the whole bar, away from the shown
// position. It does so once: hiddenAnchorMoved keeps a later call from adding the width again.
// Equal x values mean the bar does not hide sideways, so its width is irrelevant.
void LinkedButtonsController::RefreshHideAnchor()
{
    if (!shownPosition || !hiddenPosition || shownPosition->x == hiddenPosition->x || hiddenAnchorMoved)
        return;
    const float count = static_cast<float>(linkedButtons.size());
    // Three tabs of 100 with a spacing of 10 and margins of 20 give 40 + 20 + 300 = 360; a hidden
    // x of -50 left of a shown 0 then becomes -410. The max keeps an empty bar from counting a
    // negative gap.
    const float width = leftMargin + rightMargin + spacing * std::max(0.0f, count - 1.0f) + tabWidth * count;
    hiddenPosition->x += hiddenPosition->x < shownPosition->x ? -width : width;
    hiddenAnchorMoved = true;
}

void LinkedButtonsController::RepositionSelectionIndicator(
    const Collections::Definitions::GenericDefinition* _definition, bool _instant)
{
    const auto chosen =
        std::find_if(linkedButtons.begin(), linkedButtons.end(),
                     [&](const LinkedButton* _tab) { return _tab->Definition() == _definition; });
    // A definition without a tab here, null included, leaves no tab selected: all bars go out to
    // the right.
    if (chosen == linkedButtons.end())
    {
        for (LinkedButton* tab : linkedButtons)
            tab->DeActivate(+1, _instant);
        return;
    }
    // Bars before the chosen tab wait on their right and those after it on their left, each on the
    // side facing the choice. With tab 1 chosen out of four, tab 3 waits on the left; choosing it
    // next sends the bar of tab 1 out to the right and brings its own in from the left.
    for (auto it = linkedButtons.begin(); it != linkedButtons.end(); ++it)
    {
        if (it < chosen)
            (*it)->DeActivate(+1, _instant);
        else if (it > chosen)
            (*it)->DeActivate(-1, _instant);
    }
    (*chosen)->SetActive(_instant);
}

// Marks the first tab without animation and without raising OnButtonClicked, so listeners are not
// told of a choice.
void LinkedButtonsController::ResetIndicatorPosition()
{
    if (!linkedButtons.empty())
        RepositionSelectionIndicator(linkedButtons.front()->Definition(), true);
}

// The sound plays for locked tabs too. A locked tab then returns before the bar moves or the event
// is raised, so the earlier selection stands.
void LinkedButtonsController::OnButtonClickedCallback(
    const Collections::Definitions::GenericDefinition* _definition, bool _isLocked)
{
    App::AudioManager::PlaySound(App::Sound::ClickDefaultButton);
    if (_isLocked)
    {
        ShowLockedDialog(_definition);
        return;
    }
    RepositionSelectionIndicator(_definition, false);
    OnButtonClicked.Raise(_definition);
}

void LinkedButtonsController::ShowLockedDialog(const Collections::Definitions::GenericDefinition* _definition)
{
    const auto* track = dynamic_cast<const Definitions::TrackDefinition*>(_definition);
    // The dialog is based on the level that unlocks the track's first world. A collection fails
    // the cast and shows nothing, as does a track without worlds.
    if (track == nullptr || track->WorldDefinitions().empty() || track->WorldDefinitions().front() == nullptr)
        return;
    const Definitions::LevelDefinition* unlocking = track->WorldDefinitions().front()->UnlockingLevel();
    if (unlocking == nullptr)
    {
        Engine::Log::Warning("LinkedButtonsController.ShowLockedDialog: the track " + track->GameId() +
                             " has no unlocking level");
        return;
    }
    const Definitions::WorldDefinition* world = unlocking->World();
    // The unlocking level may belong to another track, so the name is taken from that level's own
    // world. If the chain breaks, the text gets an empty track name but still shows the level's
    // number.
    const Definitions::TrackDefinition* unlockingTrack = world != nullptr ? world->Track() : nullptr;
    using Internationalization::I18n;
    App::PopupManager::Popup popup;
    popup.title = I18n::Tr("trackaccess.locked.title");
    // The arguments alternate between a placeholder name and its value, so TRACK and LEVEL must
    // each stay directly before their text.
    popup.description = I18n::Tr(
        "trackaccess.locked.description",
        {"TRACK", unlockingTrack != nullptr ? TranslatedName::Of(unlockingTrack->I18nKey()) : std::string(),
         "LEVEL", std::to_string(unlocking->GlobalOrderInTrack())});
    popup.okLabel = I18n::Tr("trackaccess.locked.ok");
    popup.image = MenuFilters::SettingsSprite("locked");
    popup.pause = false;
    popup.withBlurredBackground = true;
    App::PopupManager::Show(std::move(popup));
}

} // namespace Brindell::Zintar2::FrontEnd
