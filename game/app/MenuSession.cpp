/*
 * Builds the menu and play on five canvases, then passes input between them: swipes, taps and
 * letter keys go to the game manager while the play area is the current section, and to the menu's
 * own managers otherwise. Init sets the pointers that the input handlers rely on, and subscribes
 * the callbacks that write progress to the output stream. On each update the session compares
 * play's state with the one it last saw, then moves a level requested through PlayLevel one step
 * nearer to play. That request lives in the chosen and entry fields, which the steps read and
 * change over many frames. OnDestroy takes down the objects first, then the subscriptions and the
 * render pass, and the canvases last.
 */
#include "game/app/MenuSession.h"

#include "game/app/KawaseBlurManager.h"

#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "brindell/UI/Runtime/EventSystems/MainTouchController.h"
#include "brindell/UI/Runtime/EventSystems/SwipeEventData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/app/PopupManager.h"
#include "game/app/RewindFilter.h"
#include "game/app/RootManager.h"
#include "game/app/ScreenAspectRatioAdapter.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/LandingManager.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MenuCamera.h"
#include "game/frontend/SectionExtensions.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldViz.h"
#include "game/frontend/collections/CollectionsManager.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/frontend/results/RewardScreensBuilder.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/AutoPlayManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/play/results/GameOverTitlePlacement.h"
#include "game/play/results/ResultScreensBuilder.h"
#include "game/play/tutorial/TutorialBuilder.h"
#include "game/play/tutorial/TutorialManager.h"

#include <cmath>
#include <utility>

namespace Brindell::Zintar2::App
{

using FrontEnd::Section;
using UI::EventSystems::SwipeDirection;

namespace
{
// The menu's touch surface tells pointer swipes from the arrow keys' (which the input module sends to
// every receiver as swipes pressed on it).
class MenuTouchController : public UI::EventSystems::MainTouchController
{
  public:
    // The flag is true for a swipe that came from the arrow keys. While this is empty, swipes are
    // dropped.
    std::function<void(SwipeDirection, bool)> onAnySwipe;

    void OnSwipe(UI::EventSystems::SwipeEventData& _eventData) override
    {
        // The second test matters because calling an empty std::function throws.
        if (!PressedOnSelf(_eventData) || !onAnySwipe)
            return;
        // A swipe without a pointer event counts as a finger's or a mouse's, so the id is read
        // only after the null test.
        const bool keyboard = _eventData.pointerEvent != nullptr &&
                              _eventData.pointerEvent->pointerId ==
                                  UI::EventSystems::AdvancedStandaloneInputModule::KEYBOARD_POINTER_ID;
        onAnySwipe(_eventData.direction, keyboard);
    }
};

// Matches lower-case character codes only: 'a' gives Token::left, while 'A' or an arrow key gives
// nullopt, which the caller takes as "not a play key".
std::optional<Levels::Generation::Token> LetterDirection(int _keyCode)
{
    switch (_keyCode)
    {
    case 'w':
        return Levels::Generation::Token::up;
    case 'a':
        return Levels::Generation::Token::left;
    case 's':
        return Levels::Generation::Token::down;
    case 'd':
        return Levels::Generation::Token::right;
    default:
        return std::nullopt;
    }
}
} // namespace

// The order matters: canvases first, then play, then the menu that is handed the game manager, and
// the input and drawing callbacks last, once everything they reach exists.
void MenuSession::Init(std::ostream& _out, bool _autoplay)
{
    // Only the address is kept, so the stream has to outlive the session and the callbacks that
    // write to it.
    out = &_out;
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    Engine::Application* application = Engine::Application::Current();
    // Leaving here keeps gameManager null, so a later PlayLevel is ignored and ReportPlay returns
    // at once.
    if (interfaceSystem == nullptr || application == nullptr)
    {
        Engine::Log::Error("MenuSession.Init: there is no running interface to show the menu on");
        return;
    }
    // The numbers stack the canvases from back to front. The touch surface, at -10, lies under the
    // others, so it gets the presses that their buttons leave.
    surface = &interfaceSystem->AddCanvas("MenuSurface", -10);
    hud = &interfaceSystem->AddCanvas("InGame", 0);
    // With scaling off and a factor of 1, a unit of the play overlay is one pixel whatever the
    // window's size.
    hud->scaleWithScreenSize = false;
    hud->constantScaleFactor = 1.0f;
    screens = &interfaceSystem->AddCanvas("Menu", 2);
    screens->matchWidthOrHeight = 1.0f;
    // The result screens and the diamonds over the menu.
    results = &interfaceSystem->AddCanvas("Results", 10);
    rewards = &interfaceSystem->AddCanvas("Diamonds", 20);

    Game::AutoPlayManager::debugShortcutEnabled = _autoplay;
    // Must come before the menu is built and the auto player is added, as both are given
    // gameManager.
    BuildPlay();
    if (_autoplay)
        gameManager->GetGameObject().AddComponent<Game::AutoPlayManager>(*gameManager);

    FrontEnd::MainMenuBuilder::Hooks hooks;
    hooks.openSettings = openSettings;
    // The money and gift screens draw on the diamonds canvas but their host is a separate object,
    // so OnDestroy has to destroy it by itself.
    rewardsHost = Engine::GameObject::Create("Rewards");
    hooks.moneyManager = FrontEnd::RewardScreensBuilder::BuildMoney(rewards->Root(), *rewardsHost);
    hooks.dailyGift = FrontEnd::RewardScreensBuilder::BuildDailyGift(rewards->Root(), *rewardsHost);
    dailyGift = hooks.dailyGift;
    hooks.moneyManager->OnDiamondsEnded.Subscribe([this](auto)
                                                  { *out << "play: diamonds committed" << std::endl; });
    // This event is reached through a static call and does not belong to the session, so the id is
    // kept for OnDestroy; otherwise the event would go on calling a lambda whose session is gone.
    popupSubscription = PopupManager::OnShown().Subscribe(
        [this](const PopupManager::Popup& _popup) { *out << "play: popup " << _popup.title << std::endl; });
    menu = FrontEnd::MainMenuBuilder::Build(gameManager, screens->Root(), hooks);
    // The menu camera's lenses fitted to the window's shape.
    Engine::GameObject::Create("ScreenAspectRatioAdapter")->AddComponent<ScreenAspectRatioAdapter>();
    FrontEnd::MaingroundManager* manager = menu.maingroundManager;
    // Switches the same flag that InputEnabled reads, so the keys handled in OnKey go quiet
    // together with the event system.
    manager->setInputEnabled = [](bool _enabled)
    {
        if (Engine::UI::EventSystem* events = RootManager::EventSystem())
            events->enabled = _enabled;
    };
    // The tutorial is built in BuildPlay, before the carousels exist, and so learns of the level
    // carousel here.
    if (Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance())
        tutorial->SetLevelsManager(menu.levelsManager);
    manager->OnSectionEntered.Subscribe(
        [this](Section, Section _current)
        { *out << "menu: section " << FrontEnd::SectionExtensions::ExName(_current) << std::endl; });
    // The cast gives both entries one type for the list. The carousel is captured by value, so
    // each handler reports the selection of its own carousel.
    for (FrontEnd::LevelsManager* carousel :
         {menu.levelsManager, static_cast<FrontEnd::LevelsManager*>(menu.dailyLevelsManager)})
        carousel->OnItemSelected.Subscribe(
            [this, carousel]
            {
                // There may be no selected cube, or a cube without a definition; neither writes a
                // line.
                const FrontEnd::LevelViz* level = carousel->SelectedLevel();
                if (level != nullptr && level->BaseDefinition() != nullptr)
                    *out << "menu: selected " << level->BaseDefinition()->GameId()
                         << (level->IsUnlocked() ? " unlocked" : " locked") << std::endl;
            });

    if (FrontEnd::CollectionsManager* collections = menu.collectionsManager)
    {
        collections->OnItemSelected.Subscribe(
            [this, collections, manager]
            {
                // Selections that change while another section is in front are not reported.
                if (manager->CurrentSection() != FrontEnd::Section::collections)
                    return;
                // The order of the tests decides the word: an item that is both unlocked and
                // selected is "chosen", and "owned" is left for unlocked items not in use.
                if (const App::AbstractCollectible* item = collections->SelectedCollectible())
                    *out << "menu: collectible " << item->Definition()->Id()
                         << (item->IsSelected()   ? " chosen"
                             : item->IsUnlocked() ? " owned"
                                                  : " locked")
                         << std::endl;
            });
        collections->OnCurrentCollectibleStatusChanged.Subscribe(
            [this](App::AbstractCollectible* _item)
            {
                *out << "menu: collectible " << _item->Definition()->Id()
                     << (_item->IsSelected() ? " chosen" : " bought") << std::endl;
            });
    }

    // The touch surface: swipes, drags and taps of the menu, and of play in the play area.
    Engine::UI::UIElement& area = surface->Root().AddChild("TouchArea");
    area.rect.Stretch();
    // A clear picture under the whole window, so that a press anywhere no button takes lands here: the
    // tutorial's "tap the screen" and the taps on the level cubes come by mouse and touch, not only by keys.
    area.AddComponent<Engine::UI::Image>().color = Engine::Color::Clear();
    auto& touch = area.AddComponent<MenuTouchController>();
    touch.onAnySwipe = [this](SwipeDirection _direction, bool _keyboard) { OnSwipe(_direction, _keyboard); };
    touch.onDrag.Subscribe([this](bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction)
                           { OnDrag(_released, _delta, _speed, _friction); });
    touch.onClick.Subscribe(
        [this](Engine::UI::PointerEventData& _data)
        {
            const glm::ivec2 size = surface->ScreenSize();
            menu.maingroundManager->OnClicked(_data.position, glm::vec2(size));
        });
    // In the other sections a double tap has no effect of its own.
    touch.onDoubleTap.Subscribe(
        [this](Engine::UI::PointerEventData&)
        {
            if (menu.maingroundManager->CurrentSection() == Section::game)
                gameManager->OnDoubleTapCallback();
        });

    inputCallback =
        application->OnInputEvent.Subscribe([this](const Engine::InputEvent& _event) { OnKey(_event); });
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
    {
        // Order 0 comes after the loading camera's pass at -1000, which supplies the plain
        // background while that camera is active.
        worldPass = pipeline->AddWorldPass(0, [this](Engine::Renderer& _renderer) { Draw(_renderer); });
    }
}

// Puts the step counter, the game manager and the tutorial on one host object. The menu does not
// exist yet at this point, so the callbacks that need its camera look it up when they are called.
void MenuSession::BuildPlay()
{
    Engine::GameObject* host = Engine::GameObject::Create("GameManager");
    // Built before the manager because both the manager and the result screens are handed it.
    stepCounter = Game::StarStepCounter::Build(*host, hud->Root());
    gameManager = host->AddComponent<Game::GameManager>();
    gameManager->SetStepCounter(stepCounter);
    gameManager->gameCubeTemplate = [](Engine::GameObject& _parent)
    { return Game::GameCubeBuilder::Build(&_parent); };
    Tutorial::TutorialBuilder::Build(*gameManager, &hud->Root(), host);
    // The title asks for the camera on each call and gets null while there is no menu, before it
    // is built or after OnDestroy has cleared it.
    Game::ResultScreensBuilder::Build(*gameManager, results->Root(), *host, stepCounter)
        .gameOverTitle->camera = [this]() -> const Engine::Camera*
    { return menu.camera != nullptr ? &menu.camera->camera : nullptr; };
    gameManager->starBonusOrigin = [this] { return PlayerOnScreen(); };
    // A level that starts (a new one, a retry) is no continue of the last one.
    gameManager->OnGameInitialized.Subscribe([this] { wasGameOver = gameManager->IsGameOver(); });
    gameManager->OnLevelDefinitionUpdated.Subscribe([this](const Definitions::LevelDefinition& _played, auto&)
                                                    { *out << "play: level " << _played.Id() << std::endl; });
    gameManager->OnRoomEntered.Subscribe([this](int _room) { *out << "play: room " << _room << std::endl; });
    gameManager->OnRoomExited.Subscribe([this](int _room) { *out << "play: passed " << _room << std::endl; });
    gameManager->OnRewound.Subscribe(
        [this] { *out << "play: rewound " << gameManager->CurrentRoom() << std::endl; });
    gameManager->OnShowContinueRequested.Subscribe(
        [this](int _rooms) { *out << "play: continue offer " << _rooms << std::endl; });
    gameManager->OnShowGameOverRequested.Subscribe([this](int _rooms)
                                                   { *out << "play: game over " << _rooms << std::endl; });
    gameManager->OnGameOver.Subscribe([this] { *out << "play: game over screen" << std::endl; });
    gameManager->OnVictoryAnimationRequested.Subscribe(
        [this](int _rooms, const auto& _outcome, const auto&)
        { *out << "play: victory " << _rooms << " diamonds " << _outcome.diamonds << std::endl; });
    gameManager->OnVictoryStarted.Subscribe([this] { *out << "play: victory screen" << std::endl; });
    gameManager->OnDiamondsRequested.Subscribe([this](int _diamonds, auto)
                                               { *out << "play: diamonds " << _diamonds << std::endl; });
    gameManager->OnVictoryEnded.Subscribe(
        [this](bool)
        {
            // The tutorial's victory leads straight into the chosen level.
            const Definitions::LevelDefinition* played = gameManager->LevelDefinition();
            // The tutorial is told apart by its level id; a null definition counts as an ordinary
            // level and still gets the closing line.
            if (played != nullptr && played->Id() == Game::GameManager::TUTORIAL_LEVEL_ID)
            {
                *out << "play: tutorial done" << std::endl;
                // Read by ReportPlay, which then takes the stop and the restart between the
                // tutorial and the chosen level as a handover, not as a death and a continue.
                handingOver = true;
                return;
            }
            // A level without stars ends without the victory screen.
            if (played != nullptr && !played->HasStars())
                *out << "play: victory " << gameManager->CurrentRoom() << std::endl;
            *out << "play: victory ended" << std::endl;
        });
}

void MenuSession::OnDestroy()
{
    // The menu and play let go of their screens before the screens go.
    for (Engine::GameObject* object :
         {menu.root, gameManager != nullptr ? &gameManager->GetGameObject() : nullptr, rewardsHost})
        if (object != nullptr)
            Engine::Object::DestroyImmediate(object);
    // Destroying the objects took their components along. Clearing the pointers makes Draw,
    // PlayerOnScreen and ReportPlay stop at their null tests instead of reaching freed memory.
    menu = {};
    gameManager = nullptr;
    rewardsHost = nullptr;
    dailyGift = nullptr;
    chosenLevel = nullptr;
    chosenCarousel = nullptr;
    chosenCube = nullptr;
    entry = Entry::None;
    PopupManager::OnShown().Unsubscribe(popupSubscription);
    // The application, the pipeline and the interface system are looked up afresh, since at
    // shutdown any of them may be gone before the session.
    if (Engine::Application* application = Engine::Application::Current())
        application->OnInputEvent.Unsubscribe(inputCallback);
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
    {
        pipeline->RemovePass(worldPass);
    }
    // The canvases are still null when Init gave up early, hence the test on each.
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
        for (Engine::UI::Canvas* canvas : {surface, hud, screens, results, rewards})
            if (canvas != nullptr)
                interfaceSystem->RemoveCanvas(*canvas);
    surface = hud = screens = results = rewards = nullptr;
}

// A screen counts as open while it is among the blur's consumers; one that does not use the blur
// is not noticed here.
bool MenuSession::ScreenOverMenu()
{
    return !KawaseBlurManager::Consumers().empty();
}

// Without an event system, input counts as enabled, so the keys keep working.
bool MenuSession::InputEnabled() const
{
    const Engine::UI::EventSystem* events = RootManager::EventSystem();
    return events == nullptr || events->enabled;
}

// The view's height at a given depth is 2 * depth * tan(half the field of view), shared out over
// the pixel rows. With 60 degrees, a distance of 10 and 1080 rows: 2 * 10 * 0.577 = 11.55 units,
// or about 0.0107 per pixel. A window of no height gives 0, which avoids the division and makes
// drags move nothing.
float MenuSession::WorldPerPixel() const
{
    const glm::ivec2 size = surface->ScreenSize();
    const float depth = menu.camera->Distance();
    return size.y > 0 ? 2.0f * depth * std::tan(glm::radians(menu.camera->camera.fieldOfView * 0.5f)) /
                            static_cast<float>(size.y)
                      : 0.0f;
}

// The factor turns canvas units into scene units: at a scale factor of 2 and 0.0107 units per
// pixel, a drag of 10 canvas units is 20 pixels, or about 0.21 scene units. The speed is converted
// in the same way, so that motion after release matches the drag.
void MenuSession::OnDrag(bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction)
{
    // The surface's units are canvas units: back to pixels, then to scene units where the cubes stand.
    const float toWorld = WorldPerPixel() * surface->ScaleFactor();
    // The vertical part is dropped; vertical gestures reach the menu as swipes instead.
    menu.maingroundManager->OnDrag(_released, glm::vec2(_delta.x * toWorld, 0.0f),
                                   glm::vec2(_speed.x * toWorld, 0.0f), _friction);
}

// The first taker wins, in this order: the developer sheet, play, the open statistics page, a
// screen over the menu (for keys only), and last the menu itself.
void MenuSession::OnSwipe(SwipeDirection _direction, bool _fromKeyboard)
{
    // The developer menu's sheet keeps the keys and swipes while it is open.
    if (DevTools::ZT2DebugShortcuts::IsSheetShown())
        return;
    FrontEnd::MaingroundManager* manager = menu.maingroundManager;
    if (manager->CurrentSection() == Section::game)
    {
        // A popup over play (a world's lesson, a twist's help) takes the arrow keys for its buttons: the
        // room behind it must not hear them too.
        if (!(_fromKeyboard && ScreenOverMenu()))
            gameManager->OnSwipeCallback(_direction);
        return;
    }
    // The statistics are asked before the test for a screen over the menu, so the arrow keys still
    // turn their pages when that test would hold them back.
    if (menu.statistics != nullptr && menu.statistics->IsOpen())
    {
        // A finger swipes the page away; an arrow key points at the page wanted.
        if (_fromKeyboard && _direction == SwipeDirection::Right)
            _direction = SwipeDirection::Left;
        else if (_fromKeyboard && _direction == SwipeDirection::Left)
            _direction = SwipeDirection::Right;
        menu.statistics->OnSwipeCallback(_direction);
        return;
    }
    if (_fromKeyboard && ScreenOverMenu())
        return;
    // A sideways swipe by pointer matches neither branch below, because OnDrag already moves the
    // carousel under the finger; acting here too would move it twice.
    const bool horizontal = _direction == SwipeDirection::Left || _direction == SwipeDirection::Right;
    // The right arrow asks for the next item (+1) and the left arrow for the previous one (-1).
    if (horizontal && _fromKeyboard)
        manager->GotoNeighbourItem(_direction == SwipeDirection::Right ? +1 : -1);
    else if (!horizontal)
        manager->OnSwipe(_direction);
}

// Acts on the first press only: the repeats of a held key are ignored, so holding Return does not
// press the main button again and again.
void MenuSession::OnKey(const Engine::InputEvent& _event)
{
    if (_event.type != Engine::InputEventType::KeyDown || _event.repeat || !InputEnabled() ||
        DevTools::ZT2DebugShortcuts::IsSheetShown())
        return;
    FrontEnd::MaingroundManager* manager = menu.maingroundManager;
    switch (_event.key)
    {
    case Engine::Key::Return:
        // A screen over the menu (a popup, the settings, the world picker...) takes its own keys.
        if (ScreenOverMenu())
            return;
        // While the landing is still there, Return dismisses it; only a later press reaches the
        // main button.
        if (menu.landingManager != nullptr && !menu.landingManager->IsGone())
            menu.landingManager->Hide();
        else
            manager->PressMainButton();
        return;
    default:
        break;
    }
    // Letters steer in play only. The arrow keys are not handled here because they arrive as
    // swipes through the touch surface.
    if (manager->CurrentSection() != Section::game)
        return;
    // For example, 'a' becomes Token::left, which is then turned into a swipe direction. The swipe
    // is sent only if that conversion succeeds, so the default value is never used as a direction.
    if (const auto token = LetterDirection(_event.keyCode))
    {
        SwipeDirection swipe{};
        if (Levels::Generation::TokenExtensions::ExTryToSwipeDirection(*token, swipe))
            gameManager->OnSwipeCallback(swipe);
    }
}

// Only records the request; Update carries it out over the following frames. The level is kept by
// address, so it has to stay alive until play is entered. A call made before Init has built play
// is dropped.
void MenuSession::PlayLevel(const Definitions::LevelDefinition& _level, std::optional<int> _seed)
{
    if (gameManager == nullptr)
        return;
    // Assigned even when empty, so a seed from an earlier request does not carry over to this
    // level.
    gameManager->overridingSeed = _seed;
    chosenLevel = &_level;
    entry = Entry::Waiting;
    cubeAsked = false;
    entryFrames = 0;
}

// Does nothing before Init has built the gift or after OnDestroy has cleared it.
void MenuSession::ShowDailyGift()
{
    if (FrontEnd::DailyRewardManager* gift = dailyGift)
        gift->ShowGift();
}

void MenuSession::Update()
{
    ReportPlay();
    if (entry != Entry::None)
        EnterChosenLevel();
}

// The definition's dynamic type decides, not its id. The result can be null when the menu has no
// such carousel, and StartEntry tests for that.
FrontEnd::LevelsManager* MenuSession::CarouselOf(const Definitions::LevelDefinition& _level) const
{
    if (dynamic_cast<const Definitions::RecurrentLevelDefinition*>(&_level) != nullptr)
        return menu.dailyLevelsManager;
    return menu.levelsManager;
}

// Compares addresses of base definitions, so an equal copy of a level is not found. That also lets
// a dated level match, since its cube's played definition may be another object. Null means that
// no world generated so far holds the level.
FrontEnd::LevelViz* MenuSession::CubeOf(const FrontEnd::LevelsManager& _carousel,
                                        const Definitions::LevelDefinition& _level)
{
    for (FrontEnd::TrackViz* row : _carousel.Items())
        for (FrontEnd::WorldViz* world : row->Items())
            for (FrontEnd::LevelViz* cube : world->Items())
                if (cube != nullptr && cube->BaseDefinition() == &_level)
                    return cube;
    return nullptr;
}

// Finds the cube before it changes how the menu behaves, so a failure needs no restoring.
bool MenuSession::StartEntry()
{
    FrontEnd::MaingroundManager* manager = menu.maingroundManager;
    chosenCarousel = CarouselOf(*chosenLevel);
    // The daily section waits for the server's date; the level asked for is the device's day's meanwhile.
    if (chosenCarousel != nullptr && chosenCarousel == menu.dailyLevelsManager)
        menu.dailyLevelsManager->GenerateItemsWithoutWaiting();
    chosenCube = chosenCarousel != nullptr ? CubeOf(*chosenCarousel, *chosenLevel) : nullptr;
    // A level of a world the player has not opened yet: its world is shown, locked, so that it can be chosen.
    const Definitions::WorldDefinition* world = chosenLevel->World();
    // Only the row of the world's own track is asked to generate more worlds, and the search is
    // repeated only if it reports success. A level without a world skips this.
    if (chosenCube == nullptr && chosenCarousel != nullptr && world != nullptr)
        for (FrontEnd::TrackViz* row : chosenCarousel->Items())
            if (row->Definition() == world->Track() && row->GenerateWorldsUpTo(*world))
                chosenCube = CubeOf(*chosenCarousel, *chosenLevel);
    // The gift has not been set aside and the menu is not yet quiet, so returning false leaves the
    // menu as a player would find it.
    if (chosenCube == nullptr)
    {
        Engine::Log::Error("MenuSession.PlayLevel: no carousel of the menu shows the level " +
                           chosenLevel->Id() + "; the menu opens on its landing");
        return false;
    }
    if (chosenCube->Definition() != nullptr)
        DescribeDated(*chosenCube->Definition());
    if (menu.landingManager != nullptr)
        menu.landingManager->LeaveAtOnce();
    // Arriving in the level select from the landing offers the gift: it would cover the level's first room.
    heldGift = std::exchange(manager->showDailyGift, nullptr);
    // Stays set until play is entered or the attempt runs out of frames; both ends have to clear
    // it again.
    manager->quiet = true;
    // True only if the tutorial is unseen and the level is in the main level carousel. A daily
    // level on a first run gives false, so its own section is opened here and the tutorial is
    // started later.
    fromLanding = !Tutorial::TutorialManager::HasSeenTutorial() && chosenCarousel == menu.levelsManager;
    if (!fromLanding)
        manager->GoToSection(chosenCarousel->GetSection(), true, nullptr);
    return true;
}

// Called each frame while an entry is pending, and does at most one move per call: wait for the
// carousels, bring the row forward, bring the cube forward, enter play. Each call looks at the
// menu's present state again, so a step that has not worked out yet is simply retried.
void MenuSession::EnterChosenLevel()
{
    FrontEnd::MaingroundManager* manager = menu.maingroundManager;
    if (manager == nullptr || chosenLevel == nullptr)
    {
        entry = Entry::None;
        return;
    }
    // A cube that never comes to the front gives up rather than hold the menu for ever.
    constexpr int MOST_FRAMES = 600;
    // Frames spent waiting for the carousels count too. At 60 frames a second, 600 of them are ten
    // seconds; the 601st call gives up.
    if (++entryFrames > MOST_FRAMES)
    {
        Engine::Log::Error("MenuSession.PlayLevel: the cube of " + chosenLevel->Id() +
                           " did not come to the front; the menu stays where it is");
        manager->showDailyGift = std::move(heldGift);
        manager->quiet = false;
        entry = Entry::None;
        return;
    }
    if (entry == Entry::Waiting)
    {
        // Returning without a change of state means the same test is made again on the next frame.
        if (menu.levelsManager == nullptr || !menu.levelsManager->AreItemsGenerated())
            return;
        // The selecting steps begin on the next frame, after the section change asked for in
        // StartEntry has had a chance to start.
        entry = StartEntry() ? Entry::Selecting : Entry::None;
        return;
    }
    // Asking for another move while one is running would disturb it, so nothing is asked until the
    // menu is at rest and the last cube request has called back.
    if (manager->IsTravelling() || manager->InSubSectionTransition() || cubeMoving)
        return;
    // The level's row in front, then its cube.
    const Definitions::WorldDefinition* world = chosenLevel->World();
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    const FrontEnd::TrackViz* row = chosenCarousel->SelectedTrack();
    const FrontEnd::Section section = chosenCarousel->GetSection();
    // Rows are changed only in the levels section. A level without a world has no track here and
    // goes straight on to its cube.
    if (section == Section::levels && track != nullptr && (row == nullptr || row->Definition() != track))
    {
        manager->GotoSubSection(section, track, true, true, nullptr);
        return;
    }
    // The carousel settles first (on the chosen cube at once, rather than where it was going): a cube that
    // is still being selected cannot give its place yet.
    const bool settling = row != nullptr && (row->IsScrolling() || row->IsGoingToItem());
    // Holds back only after the first request, since that request is what makes a moving row
    // settle on the chosen cube.
    if (settling && cubeAsked)
        return;
    // The cube is asked for once even if it is already selected, and again if the carousel came to
    // rest on another one.
    if (!cubeAsked || chosenCarousel->SelectedLevel() != chosenCube)
    {
        cubeAsked = true;
        // Set before the call because the callback may run inside it; set afterwards, the flag
        // could stay true and block the next steps until the frame limit.
        cubeMoving = true;
        chosenCarousel->GotoItemAtOnce(chosenLevel->GlobalOrderInTrack(), [this] { cubeMoving = false; });
        return;
    }
    // Closed before the section change, so that the next Update does not start the entry a second
    // time while the menu travels.
    entry = Entry::None;
    chosenLevel = nullptr;
    // Once in play the menu is as the player leaves it: its gift offered, its sounds heard.
    auto restoreGift = [manager, gift = std::move(heldGift)]() mutable
    {
        // The gift is moved out of the capture, so this callback is good for one call; that is
        // also why the lambda is mutable.
        manager->showDailyGift = std::move(gift);
        manager->quiet = false;
    };
    if (fromLanding)
    {
        // As the landing's Play does on a first run: the play area at once, then the tutorial.
        manager->GoToSection(Section::game, true,
                             [restoreGift]() mutable
                             {
                                 Tutorial::TutorialManager::StartTutorial();
                                 restoreGift();
                             });
        return;
    }
    // Reached on a first run only when the chosen level is not in the main carousel, since the
    // landing case has returned above.
    if (!Tutorial::TutorialManager::HasSeenTutorial())
    {
        // A first run from another carousel: the tutorial takes the chosen cube's place when the play area
        // is entered, as the level does after it, rather than the level select's cube.
        Tutorial::TutorialManager* tutorial = Tutorial::TutorialManager::Instance();
        if (tutorial != nullptr)
            tutorial->SetLevelsManager(nullptr);
        // Runs while the tutorial has no level carousel; the carousel is given back right after
        // the call, so later uses find it again.
        Tutorial::TutorialManager::StartTutorial();
        if (tutorial != nullptr)
            tutorial->SetLevelsManager(menu.levelsManager);
    }
    manager->GoToSection(Section::game, true, std::move(restoreGift));
}

// Writes one line, such as "... of the device date, modifiers a,b stars 10 20 30", with "-" in
// place of an empty list of modifiers.
void MenuSession::DescribeDated(const Definitions::LevelDefinition& _played) const
{
    const auto* dated = dynamic_cast<const Definitions::RecurrentLevelDefinition*>(&_played);
    // Levels that are not recurrent, or whose copy carries no generation date, write nothing.
    if (dated == nullptr || !dated->GenerationDate())
        return;
    // The date counts as the server's if a server time is known at this moment.
    const bool fromServer = ServerTimeUpdater::ServerDateTime().has_value();
    *out << "play: " << Definitions::ExGetName(dated->Recurrence()) << " " << dated->GameId() << " of the "
         << (fromServer ? "server" : "device") << " date, modifiers ";
    for (std::size_t i = 0; i < dated->modifiers.size(); ++i)
        *out << (i > 0 ? "," : "") << dated->modifiers[i];
    *out << (dated->modifiers.empty() ? "-" : "") << " stars";
    for (const int threshold : dated->StarThresholds())
        *out << " " << threshold;
    *out << std::endl;
}

// Play is polled here: each state is compared with the one stored on the last call, and a line is
// written only when it changes, not on every frame it lasts.
void MenuSession::ReportPlay()
{
    if (gameManager == nullptr)
        return;
    const bool boosted = gameManager->TimeBoostMode() != Game::GameManager::TimerBoostMode::None;
    // Only the start of a boost is reported; its end just updates the stored value.
    if (boosted && !wasBoosted)
        *out << "play: time boost" << std::endl;
    wasBoosted = boosted;
    if (gameManager->IsGameOver() == wasGameOver)
        return;
    // Stored before the branches, which from here on read it as the new state.
    wasGameOver = gameManager->IsGameOver();
    // In a handover the change to game over keeps the flag and the change back clears it, both
    // without a line. Otherwise a stop before the last room is a death: with 10 rooms, stopping at
    // 4 writes "death 4", while stopping at 10 is the level's end and writes nothing.
    if (handingOver)
        handingOver = wasGameOver;
    else if (wasGameOver && gameManager->CurrentRoom() < gameManager->LevelRoomCount())
        *out << "play: death " << gameManager->CurrentRoom() << std::endl;
    else if (!wasGameOver)
        *out << "play: continue" << std::endl;
}

// Gives the bonus its starting point on the play overlay, or the zero vector when there is no
// cube, player or camera to project.
glm::vec2 MenuSession::PlayerOnScreen() const
{
    Game::GameCube* cube = gameManager != nullptr ? gameManager->Cube() : nullptr;
    if (cube == nullptr || cube->Player() == nullptr || menu.camera == nullptr)
        return glm::vec2(0.0f);
    // The position goes through the scene renderer's X mirror before projection, so that the point
    // falls where the player is drawn. The fourth component is 1 because this is a point, which a
    // translation has to move as well.
    const glm::vec3 mirrored =
        glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(cube->Player()->GetPosition(), 1.0f));
    const glm::ivec2 screen = hud->ScreenSize();
    return glm::vec2(menu.camera->camera.WorldToScreenPoint(mirrored, screen.x, screen.y));
}

void MenuSession::Draw(Engine::Renderer& _renderer)
{
    if (menu.camera == nullptr)
        return;
    // The camera catches up with its target before it is copied; the other way round, the picture
    // would be a frame late.
    menu.camera->Follow();
    // A copy, so that the change below does not reach the menu's own camera.
    Engine::Camera camera = menu.camera->camera;
    // Clearing the colour here would wipe out what earlier passes have drawn in this frame.
    camera.clearColor = false;
    // While a death plays backwards the scene is drawn through the rewind look.
    const float rewind = gameManager != nullptr ? gameManager->RewindFilterWeight() : 0.0f;
    RewindFilter::DrawScene(_renderer, camera, rewind, labels);
}

} // namespace Brindell::Zintar2::App
