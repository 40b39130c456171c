// A level played headless: the play content, a fresh profile and preferences, and a play manager on a
// scene object of a stepped 30 frames-per-second application. Tests feed swipes and frames and read what
// the play manager raised.
#pragma once

#include "tests/engine/support/EngineFixture.h"
#include "tests/game/app/RootJobQueue.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/TempPreferences.h"

#include "engine/scene/GameObject.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"
#include "game/profile/PlayerStateManager.h"

#include <functional>
#include <string>
#include <vector>

namespace ZtTest
{

// The base constructor installs the profile and the manager before a derived fixture's constructor
// runs, so derived classes may subscribe to the manager at once.
class PlayFixture : public EngineFixture
{
  protected:
    using GameManager = Brindell::Zintar2::Game::GameManager;
    using Swipe = Brindell::UI::EventSystems::SwipeDirection;
    using Token = Brindell::Zintar2::Levels::Generation::Token;

    // _content: a folder below the test fixtures, or an absolute path (the shipped content).
    explicit PlayFixture(const std::string& _content = "play") : content(_content)
    {
        // The tutorial counts as seen, because with it unseen Start("c1") plays the tutorial level
        // instead. A test that installs another profile has to set the flag again.
        auto profile = std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>();
        profile->HasSeenTutorial = true;
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(std::move(profile));
        host = Engine::GameObject::Create("Play");
        manager = host->AddComponent<GameManager>();
        // Each handler turns a signal into a short text such as "entered 0". Tests compare these
        // words exactly, so a new wording has to be carried into them.
        manager->OnRoomEntered.Subscribe([this](int _room) { Record("entered " + std::to_string(_room)); });
        manager->OnEnteringRoom.Subscribe([this](int _room) { Record("entering " + std::to_string(_room)); });
        manager->OnGameStarted.Subscribe([this] { Record("started"); });
        manager->OnShowContinueRequested.Subscribe([this](int _room)
                                                   { Record("continue offer " + std::to_string(_room)); });
        manager->OnShowGameOverRequested.Subscribe([this](int _room)
                                                   { Record("game over " + std::to_string(_room)); });
        manager->OnVictoryAnimationRequested.Subscribe(
            [this](int _rooms, const Brindell::Zintar2::Game::VictoryOutcome&, const std::array<int, 3>&)
            { Record("victory " + std::to_string(_rooms)); });
        manager->OnVictoryEnded.Subscribe([this](bool) { Record("victory ended"); });
        manager->OnStarBonusSpawned.Subscribe(
            [this](int _star, float _delay) {
                starBonuses.push_back({_star, _delay});
            });
    }
    ~PlayFixture() override
    {
        // The loop goes first, while the profile and the selection are still set. Those two are
        // static state and would otherwise carry over into the next test.
        loop.reset();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
        Brindell::Zintar2::FrontEnd::LevelSelection::Select(nullptr, nullptr);
    }

    static Brindell::Zintar2::SaveSystem::PlayerState& Profile()
    {
        return *Brindell::Zintar2::SaveSystem::PlayerStateManager::PlayerState();
    }
    static auto& Parameters()
    {
        return Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration()->defaultSettingsParameters;
    }
    static void ClearParameters() { Parameters().clear(); }
    static void SetParameter(Brindell::Zintar2::Settings::RemoteParameters _parameter, int _value)
    {
        // Dropping earlier entries leaves one value per key, so a loop over cases can set the same
        // parameter again and again.
        std::erase_if(Parameters(), [&](const auto& _entry) { return _entry.key == _parameter; });
        Parameters().push_back({_parameter, std::to_string(_value)});
    }

    void Start(const std::string& _levelId)
    {
        const auto& level = LevelsContent::Level(_levelId);
        Brindell::Zintar2::FrontEnd::LevelSelection::SelectInItsTrack(level);
        manager->overridingSeed = 7;
        manager->StartLevel(&level);
    }
    void Record(std::string _entry)
    {
        // The frame number leads the entry, as in "12 entered 0".
        trace.push_back(std::to_string(Engine::Time::frameCount) + " " + _entry);
    }

    void Frames(int _frames) { RunFrames(_frames); }
    // Adding 0.5 before the cut to int rounds to the nearest frame: 0.9 seconds gives 27.5 and so
    // 27 frames, even if the product falls slightly below 27.
    void Seconds(double _seconds) { RunFrames(static_cast<int>(_seconds * 30.0 + 0.5)); }
    // Frames until the condition holds; false when it never did within the limit.
    bool FramesUntil(const std::function<bool()>& _condition, int _limit = 600)
    {
        for (int frame = 0; frame < _limit; ++frame)
        {
            // Checked before a frame is run, so a condition that already holds costs no frame. The
            // default limit of 600 frames is 20 seconds of play.
            if (_condition())
                return true;
            RunFrames(1);
        }
        return _condition();
    }
    // Waits until the room is open, then swipes.
    bool SwipeWhenOpen(Swipe _direction)
    {
        if (!FramesUntil([this] { return manager->canInteract && manager->isInGame; }))
            return false;
        manager->OnSwipeCallback(_direction);
        return true;
    }
    // Once the room is open, swipes toward one of its right doors, or one of its wrong ones.
    void Answer(bool _right)
    {
        ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->isInGame; }));
        const auto& room = *manager->CurrentRoomDescription();
        const std::vector<Token> answers = _right ? room.GetSolutionDirections() : room.GetWrongDirections();
        Swipe direction{};
        // The list must not be empty. If its first answer is to wait, no swipe stands for it, and
        // the assertion leaves Answer before anything is sent.
        ASSERT_TRUE(Brindell::Zintar2::Levels::Generation::TokenExtensions::ExTryToSwipeDirection(answers.front(),
                                                                                              direction));
        manager->OnSwipeCallback(direction);
    }
    bool Contains(const std::string& _entry) const
    {
        // The added space starts the match at a word and ends_with fixes its end: "entered 1"
        // matches "12 entered 1" but not "12 entered 10". The whole trace is searched, old entries
        // included.
        for (const std::string& line : trace)
            if (line.ends_with(" " + _entry))
                return true;
        return false;
    }

    // Members are built in this order before the constructor body runs, so the content, the job
    // queue and the preferences are in place when it creates the manager.
    LevelsContent content;
    RootJobQueue jobs{*application};
    TempPreferences preferences;
    Engine::GameObject* host = nullptr;
    GameManager* manager = nullptr;
    std::vector<std::string> trace;
    std::vector<std::pair<int, float>> starBonuses;
};

} // namespace ZtTest
