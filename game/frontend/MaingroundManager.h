// The main menu's controller. Every page of the menu is a place of one 3D scene (the landing, the level
// carousel, the daily carousel, the collections, the play area) and the camera travels between them. It
// owns the current section, flies the camera with its look-at point, the contextual label and the
// instruction panel, builds the carousels at start-up, routes the player's swipes, drags and clicks, hands
// the selected level to the play manager and takes the player back at the end, keeps the colour theme in
// force, and raises the section events the buttons and the play manager follow.
#pragma once

#include "game/frontend/Section.h"
#include "game/frontend/SectionLink.h"
#include "game/frontend/results/IEndOfLevelMenu.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Engine
{
class Camera;
}
namespace Engine::UI
{
class PointerEventData;
}
namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}
namespace Brindell::Zintar2::Definitions
{
struct ColorGradient;
class CollectionDefinition;
class ThemeDefinition;
class TrackDefinition;
} // namespace Brindell::Zintar2::Definitions
namespace Brindell::Zintar2::Game
{
class GameManager;
}
namespace Brindell::Zintar2::App
{
class AbstractCollectible;
class BackgroundManager;
} // namespace Brindell::Zintar2::App

namespace Brindell::Zintar2::FrontEnd
{

class CollectionsManager;
class ContextualLabel;
class DailyLevelsManager;
class EndOfLevelFlow;
class IScrollList;
class LevelsManager;
class MainUIManager;
class MaingroundAnchor;
class MoneyManager;
class MovableControl;

class MaingroundManager : public Engine::Component,
                          public Platforms::IAndroidBackButtonConsumer,
                          public IEndOfLevelMenu
{
  public:
    static MaingroundManager* Instance() { return instance; }

    // ---- Editor data ----

    std::vector<SectionLink> sectionLinks;
    std::vector<MaingroundAnchor*> sectionAnchor;
    float moveSpeed = 1.0f;
    float overshoot = 1.0f;
    // The easing of the travel into the play area and of the end-of-level look-at moves.
    std::function<float(float)> toGameSectionCurve;
    Engine::Transform* cameraOffsetAnchor = nullptr;
    Engine::Transform* gameOffsetAnchor = nullptr;
    // The camera object that travels; the camera that draws follows it, aimed at the look-at point.
    Engine::Transform* mainCameraTransform = nullptr;
    Engine::Camera* mainCamera = nullptr;
    Engine::Transform* mainCameraLookAtTarget = nullptr;
    Engine::Transform* mainCameraLookAtTargetGame = nullptr;
    float mainCameraNormalFarPlane = 56.4f;
    float mainCameraGameFarPlane = 40.0f;
    App::BackgroundManager* backgroundManager = nullptr;
    MainUIManager* mainUIManager = nullptr;
    ContextualLabel* contextualLabel = nullptr;
    Engine::Transform* contextualLabelOffset = nullptr;
    Engine::Transform* contextualLabelGameOffset = nullptr;
    MovableControl* instructionsControl = nullptr;
    Engine::Transform* instructionsControlOffset = nullptr;
    Game::GameManager* gameManager = nullptr;
    MovableControl* playerStatsHomeCounter = nullptr;
    LevelsManager* levelsManager = nullptr;
    DailyLevelsManager* dailyLevelsManager = nullptr;
    // The collections carousel, and the diamond counter it refreshes after a purchase.
    CollectionsManager* collectionsManager = nullptr;
    MoneyManager* moneyManager = nullptr;
    // The daily gift, offered once when the player first leaves the landing (none: no gift screen yet).
    std::function<void()> showDailyGift;
    // The rating prompt's chance after arriving in a level section.
    std::function<void()> tryRatingRequest;
    // The input of the whole menu on (true) or off: the root's event system.
    std::function<void(bool)> setInputEnabled;
    // The menu's own sounds (the camera's whoosh, the carousel's ticks and clicks) are not made: a level
    // entered from the command line, where none of it is seen.
    bool quiet = false;

    // ---- Class-wide values ----

    static inline float menuGameTransitionRatio = 0.0f;
    static inline const Definitions::ThemeDefinition* currentTheme = nullptr;
    static bool HasCurrentTheme() { return currentTheme != nullptr; }

    // ---- Events ----

    Engine::Event<Section, Section> OnSectionLeft;
    Engine::Event<Section, Section> OnSectionEntered;
    Engine::Event<> OnSubSectionLeft;
    Engine::Event<> OnSubSectionEntered;
    Engine::Event<> OnThemeUpdate;

    // ---- Sections ----

    Section CurrentSection() const { return currentSection; }
    Section PreviousSection() const { return previousSection; }
    LevelsManager* CurrentLevelManager() const { return currentLevelManager; }
    bool InSubSectionTransition() const { return inSubSectionTransition; }
    bool CanReceiveUpdatedDate() const { return canReceiveUpdatedDate; }
    // A travel is under way (the camera moving toward CurrentSection).
    bool IsTravelling() const;
    IScrollList* CurrentScrollable() const;

    void GoToLevels();
    void GoToCollections();
    void GoToMulti();
    void GoToPrevious();
    void GoToGame();
    void GoToDaily();
    void GoToRankings();
    void GoToSection(Section _section, bool _instant, std::function<void()> _endCallback);
    void GotoSubSection(Section _section, const Collections::Definitions::GenericDefinition* _definition,
                        bool _instant, bool _updateTexts, std::function<void()> _endCallback);

    // ---- Themes ----

    void UpdateTheme(const Definitions::ThemeDefinition* _theme, float _duration, bool _isInGame);
    void OnThemeRequestedByGameManagerCallback(const Definitions::ThemeDefinition& _theme);

    // ---- Row switches, selection and input ----

    void OnTrackItemSelectedCallback();
    void UpdateTrackContextualText();
    void OnTrackItemHoveredCallback();
    void OnTrackItemClickedCallback();
    void OnTrackButtonClickedCallback(const Collections::Definitions::GenericDefinition* _definition);
    void OnCollectionButtonClickedCallback(const Collections::Definitions::GenericDefinition* _definition);
    void OnCollectionItemSelectedCallback();
    void UpdateCollectionsContextualText();
    void OnCollectionsItemHoveredCallback();
    void OnCollectibleItemClickedCallback();
    void OnCurrentCollectibleStatusChangedCallback(App::AbstractCollectible* _collectible);
    // The collectible at that index of the collection in front, as if tapped.
    void GotoCollectionItem(int _collectibleIndex);
    // The arrow keys in the collections: the collectible beside the one in front, the row above or below.
    void GotoNeighbourCollectible(int _direction);
    void SwitchCollectionRow(int _direction);
    void DeselectCurrentLevel();
    void OnSwipe(UI::EventSystems::SwipeDirection _direction);
    void OnDrag(bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction);
    // A tap at a screen point (pixels from the bottom left) of a screen of that size.
    void OnClicked(const glm::vec2& _screenPosition, const glm::vec2& _screenSize);
    // The arrow keys across a carousel: the cube (or collectible) beside the one in front.
    void GotoNeighbourItem(int _direction);
    // Return: the main button of the section when it shows, else a tap on the item in front.
    void PressMainButton();
    bool HandleAndroidBackButtonPressed() override;
    void OnLockedLevelInfoButtonCallback();
    bool DisplayUnknownPatternWarningIfNeeded();
    void OnDateTimeUpdatedCallback(bool _success, std::optional<Engine::DateTime> _date);
    void OnDateChangedCallback(Engine::DateTime _date);
    // The daily rows wait for a rebuild that a date change during play put off.
    bool IsDailyRebuildPending() const { return dailyRebuildPending; }

    // ---- What the end of a level asks of the menu (the end-of-level flow drives them) ----

    void GoToLevelSection(Then _end) override;
    void GotoSubSection(const Definitions::TrackDefinition& _track, Then _end) override;
    bool HasNextLevel() const override;
    const Definitions::LevelDefinition* SelectedLevel() const override;
    void SetCubeToGold(Then _then) override;
    void GotoNextItem(Then _then) override;
    void UnlockNextLevel(Then _then) override;
    void GotoItem(int _globalIndex, Then _then) override;
    void UnlockLevelViz(const std::string& _trackGameId, int _globalIndex, Then _then) override;
    void RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition& _track) override;
    void ApplyDragStartEffects() override { DragStartEffects(); }
    void SetInputBlocked(bool _blocked) override;
    void ShowGameOverButtons() override;
    void HideGameOverButtons() override;
    void ShowMainButton() override;
    void HideRetryButton() override;
    void HideAllLabels() override;
    void ShowAllLabels() override;
    void ChangeVeil(VeilKind _kind) override;
    void MoveLookAtTarget(float _up) override;
    void ShowHomeCounter() override;
    void HideHomeCounter() override;
    void UpdateTheme(const Definitions::ThemeDefinition& _theme) override;
    void OnVictoryBackgroundShown() override;
    void OnVictoryBackgroundHidden() override;

    // ---- The end-of-level buttons and the game-over look (MaingroundManagerEnd.cpp) ----

    // The routing of the end of a level, which these hand over to.
    EndOfLevelFlow* endOfLevelFlow = nullptr;
    void OnBackInGameButtonCallback();
    void OnNextButtonCallback();
    void OnRetryButtonCallback();
    void ApplyGameOverVisuals();

    // The track definitions of the level select, the daily section and the collections, read once.
    const std::vector<const Definitions::TrackDefinition*>& MainTrackDefinitions();
    const std::vector<const Definitions::TrackDefinition*>& DailyTrackDefinitions();
    const std::vector<const Definitions::CollectionDefinition*>& CollectionDefinitions();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Arrow presses that came while the row was still moving: each is taken once the row rests.
    int pendingNeighbourSteps = 0;
    static constexpr int MOST_PENDING_STEPS = 4;

    void GenerateSections();
    // The collections' part of start-up, of a change of section and of a row switch
    // (MaingroundManagerCollections.cpp).
    void GenerateCollections();
    void CollectionsOnSectionChange(Section _previous, Section _next);
    const Definitions::CollectionDefinition* CollectionInFront() const;
    void GotoCollectionsSubSection(const Collections::Definitions::GenericDefinition* _definition,
                                   bool _instant, bool _updateTexts, std::function<void()> _endCallback);
    // Slides a carousel's rail until _row (its first row for none) stands in front, hiding the texts
    // on the way and showing them again for the new row; the level and collection rows share it
    // (MaingroundManagerRowSwitch.h). _showSelectionIndicator: shown at the end while in a level section.
    template <class Carousel, class Row>
    void MoveRowToFront(Carousel& _carousel, const Row* _row, bool _instant, bool _updateTexts,
                        std::function<void()> _endCallback, bool _showSelectionIndicator);
    void EaseGameCurve(Engine::Tween& _tween) const;
    // The travel's end, run when its sequence completes or when a later travel replaces it.
    void EndTravel(Section _section, glm::vec3 _target, const std::function<void()>& _endCallback);
    void StartTravelStep(Section _section, float _duration);
    void DragStartEffects();
    void RebuildDailyRows();
    void SubscribeCarousel(LevelsManager& _carousel);
    void UnsubscribeAll();

    static inline MaingroundManager* instance = nullptr;

    std::map<Section, MaingroundAnchor*> anchorsBySection;
    Section currentSection = Section::landing;
    Section previousSection = Section::landing;
    bool inSubSectionTransition = false;
    bool canReceiveUpdatedDate = false;
    bool dailyRebuildPending = false;
    LevelsManager* currentLevelManager = nullptr;
    std::optional<std::vector<const Definitions::TrackDefinition*>> mainTrackDefinitions;
    std::optional<std::vector<const Definitions::TrackDefinition*>> dailyTrackDefinitions;
    std::optional<std::vector<const Definitions::CollectionDefinition*>> collectionsDefinitions;

    // The travel under way: a later travel ends it first, so two never pull the camera at once.
    Engine::Sequence travelSequence;
    std::function<void()> pendingTravelEnd;
    Engine::Tween ratioTween;
    Engine::Sequence subSectionSequence;
    std::function<void()> pendingSubSectionEnd;
    Engine::Tween lookAtTween;
    std::vector<std::function<void()>> unsubscribers;
};

} // namespace Brindell::Zintar2::FrontEnd
