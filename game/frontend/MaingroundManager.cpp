// The menu controller: start-up, the sections' carousels, the camera's travels and the theme in force.
#include "game/frontend/MaingroundManager.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/BackgroundManager.h"
#include "game/app/LeaderboardManager.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/IScrollList.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MaingroundAnchor.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/SectionExtensions.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/collections/CollectionsManager.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDatabase.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LeaderboardDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/GameManager.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// Gathers the definitions of one database that pass the filter and returns them in ascending
// Index(). The sort dereferences the entries, so the query must yield no null pointer, and
// std::sort is not stable, so definitions that share an Index() may come out in either order.
template <class T> std::vector<const T*> Ordered(std::string_view _database, const std::string& _filter)
{
    std::vector<T*> found;
    Collections::Definitions::GameConfig::FillWithDefinitionsFromFilter<T, T>(_database, found, _filter);
    std::sort(found.begin(), found.end(), [](const T* _a, const T* _b) { return _a->Index() < _b->Index(); });
    return {found.begin(), found.end()};
}

// A null transform counts as a zero offset, so an offset anchor left unset simply leaves the
// camera goal at the section's own position.
glm::vec3 WorldPositionOf(const Engine::Transform* _transform)
{
    return _transform != nullptr ? _transform->GetPosition() : glm::vec3(0.0f);
}
} // namespace

// ---- Start-up ----

void MaingroundManager::Awake()
{
    if (instance != nullptr && instance != this)
        Engine::Log::Error("Can't have multiple instances of MaingroundManager");
    // The latest instance takes the pointer even when the error was logged, which is why OnDestroy
    // compares before it clears.
    instance = this;
}

void MaingroundManager::OnDestroy()
{
    // The tweens go first: the travel sequence holds callbacks that capture this and must not fire
    // while the rest is being taken down.
    travelSequence.Kill();
    subSectionSequence.Kill();
    ratioTween.Kill();
    lookAtTween.Kill();
    UnsubscribeAll();
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    // The carousel is withdrawn only while it is still the one this controller published; one set
    // by somebody else stays.
    if (LevelSelection::Carousel() == currentLevelManager)
        LevelSelection::SetCarousel(nullptr);
    if (instance == this)
        instance = nullptr;
    currentTheme = nullptr;
    // The tween lambdas write this ratio without capturing anything, so it does not belong to one
    // instance and would keep its last value after the menu is gone. A level left at ratio 1 would
    // otherwise be the next menu's starting value.
    menuGameTransitionRatio = 0.0f;
}

void MaingroundManager::UnsubscribeAll()
{
    for (auto& unsubscribe : unsubscribers)
        unsubscribe();
    unsubscribers.clear();
}

// Subscribes and stores the matching unsubscription in one step, so that UnsubscribeAll can undo
// it without knowing the event's type. The stored lambda refers to the event itself, not a copy,
// so the event has to be alive when UnsubscribeAll runs.
template <class E, class H>
static void Listen(std::vector<std::function<void()>>& _unsubscribers, E& _event, H&& _handler)
{
    const Engine::SubscriptionId id = _event.Subscribe(std::forward<H>(_handler));
    _unsubscribers.push_back([&_event, id] { _event.Unsubscribe(id); });
}

// The order matters. The anchors are indexed and the listeners attached before the sections are
// generated, and the travel to the landing comes last, because GoToSection looks its anchor up in
// the map and its end raises OnSectionEntered for the listeners.
void MaingroundManager::Start()
{
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    anchorsBySection.clear();
    // With two anchors for the same section, the later one in the list wins. A section without an
    // entry is refused by GoToSection.
    for (MaingroundAnchor* anchor : sectionAnchor)
        if (anchor != nullptr)
            anchorsBySection[anchor->GetSection()] = anchor;
    if (mainUIManager != nullptr)
    {
        mainUIManager->Init();
        MainUIManager* ui = mainUIManager;
        Listen(unsubscribers, OnSectionEntered,
               [ui](Section _p, Section _c) { ui->OnSectionEnteredCallback(_p, _c); });
        Listen(unsubscribers, OnSectionLeft,
               [ui](Section _p, Section _n) { ui->OnSectionLeftCallback(_p, _n); });
        Listen(unsubscribers, OnSubSectionEntered, [ui] { ui->OnSubSectionEnteredCallback(); });
        Listen(unsubscribers, OnSubSectionLeft, [ui] { ui->OnSubSectionLeftCallback(); });
        Listen(unsubscribers, OnThemeUpdate, [ui] { ui->OnThemeShouldUpdateCallback(); });
        Listen(unsubscribers, ui->OnCollectionsButtonClicked,
               [this](const Collections::Definitions::GenericDefinition* _d)
               { OnCollectionButtonClickedCallback(_d); });
        Listen(unsubscribers, ui->OnTracksButtonClicked,
               [this](const Collections::Definitions::GenericDefinition* _d)
               { OnTrackButtonClickedCallback(_d); });
    }
    if (gameManager != nullptr)
    {
        Game::GameManager* play = gameManager;
        Listen(unsubscribers, OnSectionEntered,
               [play](Section _p, Section _c) { play->OnSectionEnteredCallback(_p, _c); });
        Listen(unsubscribers, OnSectionLeft,
               [play](Section _p, Section _n) { play->OnSectionLeftCallback(_p, _n); });
        // The end of a level (its events, rewards and buttons) is the end-of-level flow's.
    }
    // Start-up may come before or after the server's date. With a date already there the daily
    // section is open from the start; until then GoToDaily shows the popup instead of travelling.
    canReceiveUpdatedDate = App::ServerTimeUpdater::ServerDateTime().has_value();
    Listen(unsubscribers, App::ServerTimeUpdater::OnDateChanged(),
           [this](Engine::DateTime _date) { OnDateChangedCallback(_date); });
    // A date that comes after start-up (a slow or late network) opens the daily section when it comes.
    Listen(unsubscribers, App::ServerTimeUpdater::OnDateTimeUpdated(),
           [this](bool _success, std::optional<Engine::DateTime> _date)
           { OnDateTimeUpdatedCallback(_success, _date); });
    GenerateSections();
    if (backgroundManager != nullptr)
        if (const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState())
            backgroundManager->ChangeParticle(
                profile->GetSelectedCollectible<Definitions::CollectibleBackgroundDefinition>(
                    Definitions::CollectibleType::Background));
    GoToSection(Section::landing, true, nullptr);
}

// The list is queried on the first call and then kept, so the variant clause is evaluated once and
// a later change of variant does not show until the member is emptied. The clause restricts only
// the tracks whose gameId is ClassicTrack; other main tracks pass on status and type alone.
const std::vector<const Definitions::TrackDefinition*>& MaingroundManager::MainTrackDefinitions()
{
    if (!mainTrackDefinitions)
        mainTrackDefinitions = Ordered<Definitions::TrackDefinition>(
            Definitions::DatabaseIds::TRACKS, "status=ok && type=main && (!gameId=ClassicTrack || " +
                                                  MenuFilters::ClassicTrackVariantClause() + ")");
    return *mainTrackDefinitions;
}

const std::vector<const Definitions::TrackDefinition*>& MaingroundManager::DailyTrackDefinitions()
{
    if (!dailyTrackDefinitions)
        dailyTrackDefinitions = Ordered<Definitions::TrackDefinition>(Definitions::DatabaseIds::TRACKS,
                                                                      "status=ok && type=daily");
    return *dailyTrackDefinitions;
}

const std::vector<const Definitions::CollectionDefinition*>& MaingroundManager::CollectionDefinitions()
{
    if (!collectionsDefinitions)
        collectionsDefinitions =
            Ordered<Definitions::CollectionDefinition>(Definitions::DatabaseIds::COLLECTIONS, "status=ok");
    return *collectionsDefinitions;
}

// Both the main and the daily carousel feed the same three handlers, which are not told which
// carousel raised the event.
void MaingroundManager::SubscribeCarousel(LevelsManager& _carousel)
{
    Listen(unsubscribers, _carousel.OnItemSelected, [this] { OnTrackItemSelectedCallback(); });
    Listen(unsubscribers, _carousel.OnItemHovered, [this] { OnTrackItemHoveredCallback(); });
    Listen(unsubscribers, _carousel.OnItemClicked, [this] { OnTrackItemClickedCallback(); });
}

// Fills each carousel in a fixed order: tracks added, items generated, events subscribed.
// Subscribing last keeps anything raised during generation from reaching the selection handlers
// before the section is complete.
void MaingroundManager::GenerateSections()
{
    if (levelsManager != nullptr)
    {
        for (const Definitions::TrackDefinition* track : MainTrackDefinitions())
            levelsManager->AddTrack(track);
        levelsManager->GenerateItems();
        SubscribeCarousel(*levelsManager);
    }
    GenerateCollections();
    if (dailyLevelsManager != nullptr)
    {
        SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
        for (const Definitions::TrackDefinition* track : DailyTrackDefinitions())
        {
            dailyLevelsManager->AddTrack(track);
            const auto& worlds = track->WorldDefinitions();
            // The first level of a daily track's first world is unlocked here so that the track
            // has an entry point. A track with no worlds, or whose first world has no levels, is
            // still added to the carousel but unlocks nothing.
            if (profile != nullptr && !worlds.empty() && worlds.front() != nullptr &&
                !worlds.front()->LevelDefinitions().empty())
                profile->UnlockLevel(worlds.front()->LevelDefinitions().front()->GameId());
        }
        dailyLevelsManager->GenerateItems();
        SubscribeCarousel(*dailyLevelsManager);
    }
    // The main carousel is the default until GoToSection enters the daily section. It is published
    // through LevelSelection as well, and the two must be changed together.
    currentLevelManager = levelsManager;
    LevelSelection::SetCarousel(currentLevelManager);
}

// ---- Sections ----

IScrollList* MaingroundManager::CurrentScrollable() const
{
    // The landing, multiplayer and game sections have no list to scroll and give null, and so does
    // a section whose manager is not set, so callers have to test the result.
    switch (currentSection)
    {
    case Section::levels:
        return levelsManager;
    case Section::collections:
        return collectionsManager;
    case Section::daily:
        return dailyLevelsManager;
    default:
        return nullptr;
    }
}

bool MaingroundManager::IsTravelling() const
{
    return travelSequence.IsActive();
}

void MaingroundManager::GoToLevels()
{
    GoToSection(Section::levels, false, nullptr);
}

void MaingroundManager::GoToCollections()
{
    GoToSection(Section::collections, false, nullptr);
}

void MaingroundManager::GoToMulti()
{
    GoToSection(Section::multiplayer, false, nullptr);
}

// previousSection is rewritten by each change of section, so two calls in a row go back and forth.
// After levels then game, the first call returns to levels and the second goes to game again.
void MaingroundManager::GoToPrevious()
{
    GoToSection(previousSection, false, nullptr);
}

// GoToSection sets currentSection when the travel starts, not when the camera arrives, which is
// what lets this test catch a press made during the flight.
void MaingroundManager::GoToGame()
{
    // A second press while the camera already flies into the play area would start the level twice.
    if (currentSection == Section::game)
        return;
    GoToSection(Section::game, false, nullptr);
    Tutorial::TutorialManager::HideNextLevelAssistance();
}

void MaingroundManager::GoToDaily()
{
    if (canReceiveUpdatedDate)
        GoToSection(Section::daily, false, nullptr);
    else
        MainUIManager::ShowNoInternetConnectionPopup(nullptr);
}

void MaingroundManager::GoToRankings()
{
    // The leaderboards are the games service's: signed out, it shows nothing.
    const Definitions::LevelDefinition* level = SelectedLevel();
    // Passing HasLeaderboard is what permits the dereference of the board below.
    if (level == nullptr || !level->HasLeaderboard())
        return;
    const Definitions::LeaderboardDefinition* board = level->LeaderboardDefinition();
    App::LeaderboardManager::ShowLeaderboard(board->StoreId(), board->Recurrence());
}

// Shared by the camera, its look-at target, the label holder and the transition ratio, so that the
// parts of a travel into the game follow the same curve; InOutCubic stands in when no curve is
// set.
void MaingroundManager::EaseGameCurve(Engine::Tween& _tween) const
{
    if (toGameSectionCurve)
        _tween.SetEase(toGameSectionCurve);
    else
        _tween.SetEase(Engine::Ease::InOutCubic);
}

// A travel has three moments. The section switch and OnSectionLeft happen within this call,
// StartTravelStep runs at t0 to change the theme, and EndTravel runs on arrival and raises
// OnSectionEntered. The callback runs last of all, or at once when the section has no anchor.
void MaingroundManager::GoToSection(Section _section, bool _instant, std::function<void()> _endCallback)
{
    const auto anchor = anchorsBySection.find(_section);
    if (anchor == anchorsBySection.end() || anchor->second == nullptr)
    {
        // A section the scene does not place cannot be entered; whatever waited on the travel goes on, so
        // that no chain is left holding the input.
        Engine::Log::Error(std::string("MaingroundManager.GoToSection: no anchor for the section ") +
                           SectionExtensions::ExName(_section));
        if (_endCallback)
            _endCallback();
        SetInputBlocked(false);
        return;
    }
    // A travel under way ends here, its end step included: the later travel takes the camera.
    if (pendingTravelEnd)
    {
        // The end step is moved out and the member emptied before the call, because that step
        // raises OnSectionEntered and runs a callback, either of which may ask for another travel.
        // If the member were still set, the nested call would run the same end again.
        travelSequence.Kill();
        std::function<void()> earlierEnd = std::move(pendingTravelEnd);
        pendingTravelEnd = nullptr;
        earlierEnd();
    }
    // An instant travel has no length and no delay. Otherwise the camera starts at 0.25 and
    // arrives at 0.25 + moveSpeed, while the ratio tween, which is outside the sequence, starts at
    // once and is done 0.25 earlier.
    const float duration = _instant ? 0.0f : moveSpeed;
    const float t0 = _instant ? 0.0f : 0.25f;
    // From a level section into the game the height of the section left is kept, and only x and z
    // come from the game's anchor. With the levels anchor at y 12 and the game anchor at y 0, the
    // target stays at y 12. This reads currentSection, so it must precede the switch below.
    glm::vec3 target = anchor->second->Anchor().GetPosition();
    if (_section == Section::game && SectionExtensions::ExIsLevelSection(currentSection))
        if (const auto from = anchorsBySection.find(currentSection);
            from != anchorsBySection.end() && from->second)
            target.y = from->second->Anchor().GetPosition().y;
    const glm::vec3 cameraGoal =
        target + WorldPositionOf(_section == Section::game ? gameOffsetAnchor : cameraOffsetAnchor);

    travelSequence = Engine::Tweens::NewSequence();
    ratioTween.Kill();
    Engine::Transform* labelHolder =
        contextualLabel != nullptr ? contextualLabel->GetTransform().GetParent() : nullptr;
    if (_section == Section::game)
    {
        // The tween starts from the ratio's present value, so a travel that reverses an unfinished
        // one continues from there instead of jumping.
        ratioTween = Engine::Tweens::Float(menuGameTransitionRatio, 1.0f, duration,
                                           [](float _ratio) { menuGameTransitionRatio = _ratio; });
        EaseGameCurve(ratioTween);
        if (mainCameraTransform != nullptr)
        {
            Engine::Tween move = Engine::Tweens::Move(*mainCameraTransform, cameraGoal, duration);
            EaseGameCurve(move);
            travelSequence.Insert(t0, move);
        }
        if (mainCameraLookAtTarget != nullptr)
        {
            Engine::Tween look = Engine::Tweens::Move(
                *mainCameraLookAtTarget, target + WorldPositionOf(mainCameraLookAtTargetGame), duration);
            EaseGameCurve(look);
            travelSequence.Insert(t0, look);
        }
        if (labelHolder != nullptr && contextualLabelGameOffset != nullptr)
        {
            Engine::Tween move = Engine::Tweens::LocalMove(
                *labelHolder, target + contextualLabelGameOffset->GetLocalPosition(), duration);
            EaseGameCurve(move);
            Engine::Tween turn = Engine::Tweens::LocalRotate(
                *labelHolder, contextualLabelGameOffset->GetLocalEulerAngles(), duration);
            EaseGameCurve(turn);
            Engine::Tween scale =
                Engine::Tweens::Scale(*labelHolder, contextualLabelGameOffset->GetLocalScale(), duration);
            EaseGameCurve(scale);
            travelSequence.Insert(t0, move).Insert(t0, turn).Insert(t0, scale);
        }
        // The game manager receives the carousel before the camera moves, and the neighbouring
        // levels are hidden at 0.35 (t0 + 0.1), once the flight has begun. From the landing the
        // main carousel is handed over instead; from other sections, such as collections, Init is
        // not called here.
        if (SectionExtensions::ExIsLevelSection(currentSection) && currentLevelManager != nullptr)
        {
            if (gameManager != nullptr)
                gameManager->Init(currentLevelManager);
            // An instant travel hands the selected cube over at once too.
            LevelsManager* carousel = currentLevelManager;
            travelSequence.InsertCallback(_instant ? 0.0f : t0 + 0.1f,
                                          [carousel, _instant]
                                          {
                                              carousel->HidePreviousAndNextLevels(_instant, true);
                                              carousel->HideSelectionIndicator(_instant);
                                          });
        }
        else if (currentSection == Section::landing && levelsManager != nullptr)
        {
            if (gameManager != nullptr)
                gameManager->Init(levelsManager);
            if (currentLevelManager != nullptr)
                currentLevelManager->HideSelectionIndicator(true);
            OnTrackItemSelectedCallback();
        }
    }
    else
    {
        // OutBack runs past its goal and comes back, so with a positive overshoot a return from
        // the game takes the ratio briefly below 0. Readers of the ratio must not assume that it
        // stays between 0 and 1.
        ratioTween = Engine::Tweens::Float(menuGameTransitionRatio, 0.0f, duration,
                                           [](float _ratio) { menuGameTransitionRatio = _ratio; })
                         .SetEase(Engine::Ease::OutBack, overshoot);
        if (mainCameraTransform != nullptr)
            travelSequence.Insert(t0, Engine::Tweens::Move(*mainCameraTransform, cameraGoal, duration)
                                          .SetEase(Engine::Ease::OutBack, overshoot));
        if (mainCameraLookAtTarget != nullptr)
            travelSequence.Insert(t0, Engine::Tweens::Move(*mainCameraLookAtTarget, target, duration)
                                          .SetEase(Engine::Ease::OutBack, overshoot));
    }
    travelSequence.InsertCallback(t0, [this, _section, duration] { StartTravelStep(_section, duration); });
    // The end is kept in a member rather than only in OnComplete so that a later GoToSection can
    // run it when it cuts this travel short. Whichever comes first empties the member, so the end
    // runs once.
    pendingTravelEnd = [this, _section, target, _endCallback] { EndTravel(_section, target, _endCallback); };
    travelSequence.OnComplete(
        [this]
        {
            if (!pendingTravelEnd)
                return;
            std::function<void()> end = std::move(pendingTravelEnd);
            pendingTravelEnd = nullptr;
            end();
        });
    travelSequence.SetLink(this);

    // Travelling to the section already in force moves the camera and still raises
    // OnSectionEntered on arrival, but skips everything in this block: previousSection keeps its
    // value and OnSectionLeft is not raised.
    if (_section != currentSection)
    {
        previousSection = currentSection;
        // Only the daily and levels sections change the carousel. The game and collections keep
        // the one in use, so play goes on with the carousel the player came from.
        if (_section == Section::daily && dailyLevelsManager != nullptr)
            currentLevelManager = dailyLevelsManager;
        else if (_section == Section::levels && levelsManager != nullptr)
            currentLevelManager = levelsManager;
        LevelSelection::SetCarousel(currentLevelManager);
        // From a level section into the game the label stays visible, since its holder is flying
        // along with the camera.
        if (contextualLabel != nullptr &&
            !(_section == Section::game && SectionExtensions::ExIsLevelSection(previousSection)))
            contextualLabel->Hide(Label::all);
        if (instructionsControl != nullptr)
            instructionsControl->Hide(0.0f, false);
        if (mainUIManager != nullptr)
            mainUIManager->HideRankingButton();
        if (SectionExtensions::ExIsLevelSection(_section) && currentLevelManager != nullptr)
        {
            // What the carousel needs depends on the section left: another level section drops its
            // selection, the landing brings back the last selected levels, and the game shows
            // again the neighbours that were hidden on the way in.
            if (SectionExtensions::ExIsLevelSection(previousSection))
                DeselectCurrentLevel();
            else if (previousSection == Section::landing)
                currentLevelManager->GotoLastSelectedLevels();
            else if (previousSection == Section::game)
                currentLevelManager->ShowPreviousAndNextLevels();
        }
        App::AudioManager::SetAmbiance(_section == Section::game ? App::Ambiance::Game : App::Ambiance::Menu,
                                       0.25f);
        if (_section == Section::collections)
        {
            if (SectionExtensions::ExIsLevelSection(previousSection) && currentLevelManager != nullptr)
                currentLevelManager->StopScroll();
            if (playerStatsHomeCounter != nullptr)
                playerStatsHomeCounter->Hide(0.0f, false);
        }
        CollectionsOnSectionChange(previousSection, _section);
        // Raised before currentSection changes, so a listener that reads it still sees the section
        // being left.
        OnSectionLeft.Raise(previousSection, _section);
    }
    // Set before the camera arrives; GoToGame, StartTravelStep and the test for the pending daily
    // rebuild rely on this.
    currentSection = _section;
    // A date change put off during play is taken now that the player is back in the menu.
    if (dailyRebuildPending && _section != Section::game)
        RebuildDailyRows();
}

void MaingroundManager::StartTravelStep(Section _section, float _duration)
{
    // The theme comes from the selected track in a level section, the collection in front in
    // collections, and the selected world in the game. Elsewhere, or with nothing selected, the
    // former theme stays. Passing the travel's duration makes the background change along with the
    // camera, and at once for an instant travel.
    if (SectionExtensions::ExIsLevelSection(_section) && currentLevelManager != nullptr &&
        currentLevelManager->SelectedTrack() != nullptr)
    {
        const Definitions::TrackDefinition* track = currentLevelManager->SelectedTrack()->Definition();
        if (track != nullptr)
            UpdateTheme(track->Theme(), _duration, false);
    }
    else if (_section == Section::collections && CollectionInFront() != nullptr)
        UpdateTheme(CollectionInFront()->Theme(), _duration, false);
    else if (_section == Section::game && currentLevelManager != nullptr &&
             currentLevelManager->SelectedWorld() != nullptr)
    {
        const Definitions::WorldDefinition* world = currentLevelManager->SelectedWorld()->Definition();
        if (world != nullptr)
            UpdateTheme(world->Theme(), _duration, true);
    }
    // currentSection is normally the destination by now, so travels to the landing, the one at
    // start-up included, make no sound.
    if (currentSection != Section::landing && !quiet)
        App::AudioManager::PlaySound(App::Sound::WhooshCamera);
}

void MaingroundManager::EndTravel(Section _section, glm::vec3 _target,
                                  const std::function<void()>& _endCallback)
{
    Engine::Transform* labelHolder =
        contextualLabel != nullptr ? contextualLabel->GetTransform().GetParent() : nullptr;
    // Menu sections place the label holder in one step on arrival, while the travel into the game
    // has already tweened it there. Coming from collections, the label was hidden at departure and
    // its text is renewed here.
    if (_section != Section::game)
    {
        if (labelHolder != nullptr && contextualLabelOffset != nullptr)
        {
            labelHolder->SetLocalPosition(_target + contextualLabelOffset->GetLocalPosition());
            labelHolder->SetLocalRotation(contextualLabelOffset->GetLocalRotation());
            labelHolder->SetLocalScale(contextualLabelOffset->GetLocalScale());
        }
    }
    else if (previousSection == Section::collections)
        UpdateTrackContextualText();
    if (instructionsControl != nullptr && instructionsControlOffset != nullptr)
        if (Engine::Transform* parent = instructionsControl->GetTransform().GetParent())
            parent->SetLocalPosition(_target + instructionsControlOffset->GetLocalPosition());
    // The far plane changes on arrival only, so a flight keeps the plane of the section it leaves
    // until it ends.
    if (mainCamera != nullptr)
        mainCamera->farClip = _section == Section::game ? mainCameraGameFarPlane : mainCameraNormalFarPlane;
    OnSectionEntered.Raise(previousSection, _section);
    if (SectionExtensions::ExIsLevelSection(_section))
    {
        OnTrackItemSelectedCallback();
        if (instructionsControl != nullptr)
            instructionsControl->Show(0.0f, false);
        if (currentLevelManager != nullptr)
            currentLevelManager->ShowSelectionIndicator();
        // The warning is tried in the daily section only, and when it is shown the rating request
        // is skipped, so that the two do not come up together.
        const bool warned = _section == Section::daily && DisplayUnknownPatternWarningIfNeeded();
        if (!warned && tryRatingRequest)
            tryRatingRequest();
    }
    else if (_section == Section::collections)
    {
        OnCollectionItemSelectedCallback();
        if (instructionsControl != nullptr)
            instructionsControl->Show(0.0f, false);
        UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter, true);
    }
    // The first run jumps from the landing into the tutorial: the gift waits rather than cover its first
    // room.
    if (previousSection == Section::landing && currentSection != Section::landing &&
        _section != Section::game)
    {
        // Going from the landing to levels can show the gift, provided the profile allows the
        // daily reward; going from the landing straight to the game does not.
        const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
        if (profile != nullptr && profile->CanTryDailyReward() && showDailyGift)
            showDailyGift();
    }
    else if (previousSection == Section::collections)
        GotoSubSection(Section::collections, nullptr, true, false, nullptr);
    // Last, because the callback may start another travel and must find this one finished.
    if (_endCallback)
        _endCallback();
}

// ---- Themes ----

void MaingroundManager::UpdateTheme(const Definitions::ThemeDefinition* _theme, float _duration,
                                    bool _isInGame)
{
    // A definition without a theme leaves the former theme in force, and no update is raised.
    if (_theme == nullptr)
        return;
    if (backgroundManager != nullptr)
    {
        backgroundManager->ChangeParticleColor(_theme->ParticleColor(), _duration);
        backgroundManager->ChangeGradient(_theme->BackgroundGradient(), _duration, _isInGame);
        backgroundManager->ChangeVeil(_theme->VeilColor(), _duration);
    }
    // Stored before the event so that listeners reading the current theme get the new one. Only
    // the pointer is kept, so the definition has to outlive its time as the current theme.
    currentTheme = _theme;
    OnThemeUpdate.Raise();
}

// UpdateTheme keeps the address of this reference, so a temporary must not be passed. The in-game
// flag is set because the request comes during play, with a fixed fade of 0.3 instead of a
// travel's duration.
void MaingroundManager::OnThemeRequestedByGameManagerCallback(const Definitions::ThemeDefinition& _theme)
{
    UpdateTheme(&_theme, 0.3f, true);
}

} // namespace Brindell::Zintar2::FrontEnd
