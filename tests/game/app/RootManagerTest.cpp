// The boot: the loading screen over the game scene's load, the fade into the first screen, the job
// queue of each frame and the lifecycle of the application.
#include "tests/brindell/Platforms/PlatformTestDevice.h"
#include "tests/game/app/BootFixture.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/SocialNetwork.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/AudioManager.h"
#include "game/app/GamePause.h"
#include "game/app/SettingsManager.h"
#include "game/devtools/Logger/VevOza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ZtTest;
using Brindell::Platforms::Platform;
using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::GamePause;
using Brindell::Zintar2::App::RootManager;

namespace
{
class RootManagerBoot : public BootFixture
{
};
} // namespace

// Steps the boot one frame at a time, because the bar's value after each frame is what is being
// checked. Adding or merging a loading step shifts these numbers.
TEST_F(RootManagerBoot, TheBarFollowsTheLoadThenTheLoaderFadesOutAndItsCameraAndCanvasGoInactive)
{
    RootManager& root = Boot();
    ASSERT_NE(root.progressBar, nullptr);
    ASSERT_NE(root.loader, nullptr);
    // Boot has run no frame yet, so the bar is still empty while loading already counts as under
    // way.
    EXPECT_EQ(root.progressBar->fillAmount, 0.0f);
    EXPECT_TRUE(root.IsLoading());

    // The first frame shows the empty bar; then one preparation step a frame, then the build: the bar
    // shows each share of the work.
    RunFrames(1);
    EXPECT_EQ(root.progressBar->fillAmount, 0.0f);
    RunFrames(1);
    // Each of the two preparation steps adds 0.45, which brings the bar to 0.9; the remaining 0.1
    // is filled only when the scene is built.
    EXPECT_FLOAT_EQ(root.progressBar->fillAmount, 0.45f);
    EXPECT_TRUE(root.IsLoading());
    RunFrames(1);
    EXPECT_FLOAT_EQ(root.progressBar->fillAmount, 0.9f);
    EXPECT_FALSE(gameSceneBuilt);
    // The label blinks while the load runs.
    EXPECT_LT(root.loadingText->color.a, 1.0f);
    RunFrames(1);
    EXPECT_TRUE(gameSceneBuilt);
    EXPECT_EQ(root.progressBar->fillAmount, 1.0f);
    EXPECT_FALSE(root.IsLoading());
    ASSERT_TRUE(root.FirstScreenTime().has_value());
    EXPECT_TRUE(root.loadingCamera->IsActiveSelf());
    // Input is let through as soon as loading ends, while the loader is still fading, so the first
    // screen can be used at once. The camera stays on until the fade is over.
    EXPECT_FALSE(root.loader->blocksRaycasts);

    // 0.25 s later the loader is fully transparent, and then its camera and canvas are put away.
    const double fadeStart = *root.FirstScreenTime();
    ASSERT_TRUE(FramesUntil([&] { return !root.loader->Element().ActiveSelf(); }));
    // The small tolerance absorbs rounding in the difference of two times; the fade may last
    // longer than its constant, by part of a frame, but not shorter.
    EXPECT_GE(Engine::Time::unscaledTime - fadeStart, RootManager::LOADER_FADE_SECONDS - 1e-6);
    EXPECT_EQ(root.loader->alpha, 0.0f);
    EXPECT_FALSE(root.loadingCamera->IsActiveSelf());

    // The bar is no longer driven.
    root.progressBar->fillAmount = 0.3f;
    // Had the boot still been writing the bar, these frames would have put it back to 1.
    RunFrames(2);
    EXPECT_EQ(root.progressBar->fillAmount, 0.3f);
}

TEST_F(RootManagerBoot, TheLoaderFadesOnRealTimeWhileGameTimeIsStopped)
{
    RootManager& root = Boot();
    Engine::Time::timeScale = 0.0f;
    // A fade on scaled time would not advance at all here, and the limit of 30 frames turns that
    // into a failure instead of an endless wait.
    ASSERT_TRUE(FramesUntil([&] { return !root.loader->Element().ActiveSelf(); }, 30));
    Engine::Time::timeScale = 1.0f;
}

// The nested job is added while b runs, when c is already waiting, so it lands behind c. The order
// a, b, c, b's therefore shows both a first-in, first-out queue and a drain that goes on until the
// queue is empty.
TEST_F(RootManagerBoot, JobsRunEachFrameOldestFirstAndAJobAddedMeanwhileRunsInTheSameDrain)
{
    std::vector<std::string> ran;
    auto& jobs = RootManager::MainThreadDispatcher();
    // Waiting before the boot object's first update.
    jobs.AddJob([&] { ran.push_back("a"); });
    jobs.AddJob(
        [&]
        {
            ran.push_back("b");
            jobs.AddJob([&] { ran.push_back("b's"); });
        });
    jobs.AddJob([&] { ran.push_back("c"); });
    Boot();
    // Booting alone runs no job and starts no polling; both wait for the first frame.
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(Brindell::Zintar2::App::ServerTimeUpdater::IsPolling());
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "b's"}));
    // The server clock starts with the boot's first frame.
    EXPECT_TRUE(Brindell::Zintar2::App::ServerTimeUpdater::IsPolling());
    EXPECT_EQ(jobs.PendingCount(), 0u);
}

// An exception has to be caught around each job and not around the whole drain, otherwise the job
// that asks to quit would be lost along with the save that follows it.
TEST_F(RootManagerBoot, AFailingJobIsLoggedAndTheOthersAndTheQuitSaveStillHappen)
{
    Boot();
    RunFrames(1);
    std::vector<std::string> ran;
    auto& jobs = RootManager::MainThreadDispatcher();
    jobs.AddJob([&] { ran.push_back("before"); });
    jobs.AddJob([] { throw std::runtime_error("the service went away"); });
    jobs.AddJob(
        [&]
        {
            ran.push_back("after");
            application->Quit();
        });
    // The save on quitting writes only a changed profile, so the flag is set to make the file
    // appear; a cleared flag afterwards shows that the save went through.
    Profile().isDirty = true;
    Engine::LogCapture log;
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(log.Contains("the service went away"));
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
    EXPECT_FALSE(Profile().isDirty);
}

namespace
{
// A scene object whose frame fails the way a fault in the game's code would.
class FailingEveryFrame : public Engine::Component
{
  public:
    int updates = 0;

  protected:
    void Update() override
    {
        // Counted before the throw, so the number tells how often the object was called, not how
        // often it succeeded.
        ++updates;
        throw std::runtime_error("a component broke in its update");
    }
};
} // namespace

// Plants one failure in each of four places that run code during a frame: a component, a tween,
// the root's jobs and the engine's queue. Each has to be contained where it happens, so that its
// neighbours still run.
TEST_F(RootManagerBoot, WhatAFrameThrowsIsLoggedAndTheGameGoesOnToItsQuitSave)
{
    Boot();
    RunFrames(1);
    auto* failing = Engine::GameObject::Create("Failing")->AddComponent<FailingEveryFrame>();
    bool tweenAfterTheFailure = false;
    Engine::Tweens::DelayedCall(0.05f, [] { throw std::logic_error("a tween's callback broke"); });
    // Due after the throwing callback, so it fires only if the tweens keep advancing once one of
    // them has failed.
    Engine::Tweens::DelayedCall(0.1f, [&] { tweenAfterTheFailure = true; });
    std::vector<std::string> ran;
    auto& jobs = RootManager::MainThreadDispatcher();
    jobs.AddJob([] { throw std::runtime_error("a job broke"); });
    jobs.AddJob([&] { ran.push_back("after the job"); });
    // The engine's own queue too (the network's answers come through it).
    Engine::MainThreadQueue::Post([] { throw std::runtime_error("an answer broke"); });
    Engine::MainThreadQueue::Post([&] { ran.push_back("after the answer"); });
    Engine::LogCapture log;
    RunFrames(10);
    // The engine's queue is drained ahead of the root's jobs within a frame, although its entries
    // were posted later here.
    EXPECT_EQ(ran, (std::vector<std::string>{"after the answer", "after the job"}));
    EXPECT_EQ(failing->updates, 10) << "the broken object is called again each frame, like the others";
    EXPECT_TRUE(tweenAfterTheFailure);
    for (const char* failure :
         {"a component broke in its update", "a tween's callback broke", "a job broke", "an answer broke"})
        EXPECT_TRUE(log.Contains(failure)) << failure;

    Profile().isDirty = true;
    application->Quit();
    // False means that the application has ended; the quit and its save are handled in this call.
    EXPECT_FALSE(application->RunFrame());
    EXPECT_TRUE(std::filesystem::exists(ProfileFile())) << "the quit still saves";
    EXPECT_FALSE(Profile().isDirty);
}

TEST_F(RootManagerBoot, TheBootStartsTheLogSpyWhichThenKeepsEveryEngineMessage)
{
    using Brindell::DebugTools::VevOza;
    // The history is static and may still be running from an earlier test. Stopping and clearing
    // it makes the next check prove that nothing is kept before the boot.
    VevOza::Stop();
    VevOza::Clear();
    Engine::Log::Warning("before the boot");
    EXPECT_TRUE(VevOza::LogHistory().empty());
    Boot();
    Engine::Log::Warning("a message of the running game");
    Engine::Log::Warning("a message of the running game");
    const auto ids = VevOza::LogIdByFullMessage();
    // Matches on the beginning only, since the stored key may carry more text after the message.
    const auto found = std::find_if(ids.begin(), ids.end(),
                                    [](const auto& _entry)
                                    { return _entry.first.find("a message of the running game") == 0; });
    ASSERT_NE(found, ids.end());
    // Equal messages share one id, and the count includes the first: two warnings give 2, not one
    // entry plus one repeat.
    EXPECT_EQ(VevOza::MetaDataByLogId().at(found->second).sameMessageCount, 2);
    VevOza::Stop();
    VevOza::Clear();
}

TEST_F(RootManagerBoot, PauseMutesAndStopsTimeAndItsEndBringsBackTheStoredChoicesAndTheOldScale)
{
    RootManager& root = Boot();
    RunFrames(1);
    // Written to the preferences behind the running game's back, after the boot. Ending the pause
    // must read the stored choice, so music stays muted while the sounds, with no such choice
    // stored, come back.
    Engine::PlayerPrefs::SetInt(Brindell::Zintar2::App::SettingsManager::MUTED_MUSIC_PREF, 1);
    // A scale other than 1 shows that the old value is restored and not simply a default.
    Engine::Time::timeScale = 0.5f;
    root.Pause(true);
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(SoundsMuted());
    root.Pause(false);
    EXPECT_EQ(Engine::Time::timeScale, 0.5f);
    EXPECT_TRUE(MusicMuted());
    EXPECT_FALSE(SoundsMuted());
    Engine::Time::timeScale = 1.0f;
}

TEST_F(RootManagerBoot, OnADesktopTheGameStopsWhileMinimisedOrUnfocusedAndSavesWhenMinimised)
{
    PretendDevice desktop(Platform::Linux);
    Boot();
    RunFrames(1);
    struct Step
    {
        const char* what;
        Engine::InputEventType type;
        bool state;
        float timeScale;
        bool saved;
    };
    // The game runs only when it is both focused and not minimised, so restoring the window
    // without focus keeps it stopped. Losing focus while already stopped must not take 0 as the
    // scale to return to, or the last row would end at 0 instead of 1. Only minimising saves.
    const std::vector<Step> steps = {
        {"focus lost", Engine::InputEventType::FocusChanged, false, 0.0f, false},
        {"focus back", Engine::InputEventType::FocusChanged, true, 1.0f, false},
        {"minimised", Engine::InputEventType::PauseChanged, true, 0.0f, true},
        {"focus lost while minimised", Engine::InputEventType::FocusChanged, false, 0.0f, false},
        {"restored without focus", Engine::InputEventType::PauseChanged, false, 0.0f, false},
        {"focus back", Engine::InputEventType::FocusChanged, true, 1.0f, false},
    };
    for (const Step& step : steps)
    {
        // Removing the file and marking the profile changed before each step makes the file's
        // presence speak for that step alone.
        std::filesystem::remove(ProfileFile());
        Profile().isDirty = true;
        Engine::InputEvent event;
        event.type = step.type;
        // Both fields get the same state; the event's type decides which of them counts.
        event.focused = step.state;
        event.paused = step.state;
        application->HandleInput(event);
        EXPECT_EQ(Engine::Time::timeScale, step.timeScale) << step.what;
        EXPECT_EQ(SoundsMuted(), step.timeScale == 0.0f) << step.what;
        EXPECT_EQ(std::filesystem::exists(ProfileFile()), step.saved) << step.what;
    }
}

TEST_F(RootManagerBoot, OnAPhoneWithoutAdvertisingTheSystemSuspendsTheGameAndOnlyTheSaveIsLeft)
{
    PretendDevice phone(Platform::Android);
    Boot();
    RunFrames(1);
    Profile().isDirty = true;
    Engine::InputEvent away;
    away.type = Engine::InputEventType::PauseChanged;
    away.paused = true;
    application->HandleInput(away);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
    // Unlike on a desktop, the pause event leaves time and sound as they are here.
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(SoundsMuted());
    // Paused again without a change: the unforced save writes nothing.
    std::filesystem::remove(ProfileFile());
    // The first save cleared the changed flag, so this second pause has nothing to write.
    application->HandleInput(away);
    EXPECT_FALSE(std::filesystem::exists(ProfileFile()));
    Engine::InputEvent unfocused;
    unfocused.type = Engine::InputEventType::FocusChanged;
    unfocused.focused = false;
    application->HandleInput(unfocused);
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
}

TEST_F(RootManagerBoot, ClosingTheWindowIsAQuitWithItsSave)
{
    Boot();
    RunFrames(1);
    Profile().isDirty = true;
    Engine::InputEvent close;
    close.type = Engine::InputEventType::Quit;
    // Handling the event does not end the game by itself; the next frame call saves and returns
    // false.
    application->HandleInput(close);
    EXPECT_FALSE(application->RunFrame());
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
}

TEST_F(RootManagerBoot, TheSocialNetworkStartsOnceAndIsThenOnlyToldOfActivations)
{
    using Engine::Services::SocialNetwork;
    SocialNetwork::Reset();
    // The start completes a frame later, which is why the network is not ready right after the
    // call. Completion counts as the first activation, while a later call adds one at once without
    // starting again.
    RootManager::InitializeFacebook();
    EXPECT_FALSE(SocialNetwork::IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(SocialNetwork::IsInitialized());
    EXPECT_EQ(SocialNetwork::ActivationCount(), 1);
    RootManager::InitializeFacebook();
    EXPECT_EQ(SocialNetwork::ActivationCount(), 2);

    // A start that fails only says so; the game goes on without the service.
    SocialNetwork::Reset();
    SocialNetwork::SetInitializationFails(true);
    Engine::LogCapture log;
    RootManager::InitializeFacebook();
    // The failure too is known only after a frame, so the log is read afterwards.
    RunFrames(1);
    EXPECT_FALSE(SocialNetwork::IsInitialized());
    EXPECT_TRUE(log.Contains("did not initialise"));
    // The network's state is static; this keeps the forced failure out of later tests.
    SocialNetwork::Reset();
}
