/*
 * Runs coroutines on components through a frame loop stepped by hand, and checks when each wait
 * resumes and what ends a routine early. A routine runs at once up to its first wait; after that
 * RunFrames moves it on, in the stage of the frame its wait belongs to. The tests see progress
 * through counters and traces that the routines hold by reference, and see teardown through a
 * guard living in the coroutine's frame. Those variables must therefore outlive the routines that
 * write to them.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/routines/Routines.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Adds nothing of its own: starting and stopping routines comes from Component.
class Host : public Component
{
};

// Sets a flag when its frame is destroyed, which is how a stopped routine shows it was really torn down.
struct FrameGuard
{
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Routine WaitGameSecond(double& _resumedAtRealTime)
{
    // Waits in game time but notes real time afterwards, so the caller can compare the two clocks.
    co_await WaitForSeconds(1.0f);
    _resumedAtRealTime = Time::unscaledTime;
}

Routine CountFrames(int& _frames, bool& _destroyed)
{
    // Lives in the coroutine's frame, so it is destroyed even when the routine is torn down while
    // suspended in the endless loop.
    FrameGuard guard{&_destroyed};
    for (;;)
    {
        // The wait comes before the count, so starting adds nothing and n frames give n.
        co_await NextFrame();
        ++_frames;
    }
}

Routine Child(std::vector<std::string>& _trace)
{
    _trace.push_back("child starts");
    co_await NextFrame();
    _trace.push_back("child ends " + std::to_string(Time::frameCount));
}

Routine Parent(std::vector<std::string>& _trace)
{
    _trace.push_back("parent starts");
    // Starts the child at once, with no frame between, and resumes when it has ended.
    co_await Child(_trace);
    _trace.push_back("parent resumes " + std::to_string(Time::frameCount));
    co_await EndOfFrame();
    _trace.push_back("parent at end of frame " + std::to_string(Time::frameCount));
}
} // namespace

class Routines : public EngineFixture
{
  protected:
    // Routines still running at the end write into these as their frames go, so they outlive the loop.
    ~Routines() override { loop.reset(); }
    // These go before the members of EngineFixture do, so without the reset above loop would tear
    // down frames whose guards point at a dead flag.
    int frames = 0;
    bool destroyed = false;
    std::vector<std::string> trace;

    Host* MakeHost(const char* _name = "Host") { return GameObject::Create(_name)->AddComponent<Host>(); }
};

TEST_F(Routines, OneSecondOfGameTimeAtHalfScaleTakesTwoSecondsOfRealTime)
{
    Time::timeScale = 0.5f;
    RunFrames(1);
    const double startedAt = Time::unscaledTime;
    // No real time is negative, so -1 means not resumed yet.
    double resumedAt = -1.0;
    MakeHost()->StartCoroutine(WaitGameSecond(resumedAt));
    RunFrames(59); // 59 frames of 1/30 s: 1.97 s real, 0.98 s of game time
    EXPECT_EQ(resumedAt, -1.0);
    // The sixtieth frame: 60 / 30 = 2 s real, and at half scale 1 s of game time.
    RunFrames(1);
    EXPECT_NEAR(resumedAt - startedAt, 2.0, 1e-6);
}

TEST_F(Routines, RealTimeWaitsIgnoreAStoppedClock)
{
    Time::timeScale = 0.0f;
    bool done = false;
    // Captures nothing and takes the flag as a parameter: parameters are kept in the coroutine's
    // frame, while captures stay in the lambda object.
    auto routine = [](bool& _done) -> Routine
    {
        co_await WaitForSecondsRealtime(0.5f);
        _done = true;
    };
    RunFrames(1);
    MakeHost()->StartCoroutine(routine(done));
    // 14 / 30 = 0.47 s, just short of the wait; the next frame makes it 0.5 s.
    RunFrames(14);
    EXPECT_FALSE(done);
    RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(Time::time, 0.0);
}

TEST_F(Routines, ARoutineStopsWithItsOwner)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*endOwner)(Host&);
        bool ownerDestroyed;
    };
    const Case cases[] = {
        {"deactivated object", [](Host& _host) { _host.GetGameObject().SetActive(false); }, false},
        {"deactivated parent",
         [](Host& _host) { _host.GetTransform().GetParent()->GetGameObject().SetActive(false); }, false},
        {"destroyed object", [](Host& _host) { Object::Destroy(&_host.GetGameObject()); }, true},
        {"destroyed component", [](Host& _host) { Object::Destroy(&_host); }, true},
        {"stopped by the owner", [](Host& _host) { _host.StopAllCoroutines(); }, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        GameObject* parent = GameObject::Create("Parent");
        Host* host = GameObject::Create("Host", parent)->AddComponent<Host>();
        // Shared by all the cases, so both are set back before each one.
        frames = 0;
        destroyed = false;
        host->StartCoroutine(CountFrames(frames, destroyed));
        RunFrames(3);
        EXPECT_EQ(frames, 3);
        test.endOwner(*host);
        RunFrames(3);
        // Deactivating and stopping take effect at once, so the count stays at 3. A destroyed
        // owner still lives through the next frame, which gives its routine a fourth count.
        EXPECT_EQ(frames, test.ownerDestroyed ? 4 : 3); // a Destroy waits for the end of the frame
        EXPECT_TRUE(destroyed);
        // Clears away what the case left. The host may be gone by now, so only the parent is
        // named.
        Object::DestroyImmediate(parent);
    }
    EXPECT_EQ(Scenes().GetRoutines().RunningCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning)
{
    Host* host = MakeHost();
    host->StartCoroutine(CountFrames(frames, destroyed));
    // Unlike deactivating the object, this leaves the routine alone.
    host->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(frames, 2);
}

TEST_F(Routines, AnInactiveObjectCannotStartARoutine)
{
    Host* host = MakeHost();
    host->GetGameObject().SetActive(false);
    LogCapture log;
    // Calling CountFrames only makes the routine; since the start is refused, its body is never
    // entered and the handle is empty.
    EXPECT_TRUE(host->StartCoroutine(CountFrames(frames, destroyed)).IsEmpty());
    EXPECT_TRUE(log.Contains("is inactive"));
    // The refused routine is not kept for later: activating the object does not start it.
    host->GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(frames, 0);
}

TEST_F(Routines, AnAwaitedChildRunsAtOnceAndItsParentGoesOnInTheFrameItEnds)
{
    MakeHost()->StartCoroutine(Parent(trace));
    // No frame has run yet: both bodies got this far inside StartCoroutine.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent starts", "child starts"}));
    RunFrames(1);
    // The child's end, the parent's return and the parent's end-of-frame wait all fall in frame 1,
    // so awaiting a child costs no extra frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent starts", "child starts", "child ends 1",
                                               "parent resumes 1", "parent at end of frame 1"}));
}

TEST_F(Routines, StoppingAParentStopsTheChildItWaitsFor)
{
    auto waitForever = [](bool& _destroyed) -> Routine
    {
        FrameGuard guard{&_destroyed};
        // Never true, so only being stopped can end the child.
        co_await WaitUntil([] { return false; });
    };
    auto parent = [&](bool& _childDestroyed) -> Routine { co_await waitForever(_childDestroyed); };
    bool childDestroyed = false;
    Host* host = MakeHost();
    RoutineHandle handle = host->StartCoroutine(parent(childDestroyed));
    RunFrames(1);
    // The parent and the child it waits for are counted separately.
    EXPECT_EQ(Scenes().GetRoutines().RunningCount(), 2u);
    host->StopCoroutine(handle);
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(Scenes().GetRoutines().RunningCount(), 0u);
}

TEST_F(Routines, WaitsResumeInTheirStageOfTheFrame)
{
    application->AddFrameCallback(FrameStage::LateUpdate, [&] { trace.push_back("late update"); });
    application->AddFrameCallback(FrameStage::Render, [&] { trace.push_back("render"); });
    bool ready = false;
    // The captures live in this lambda object and not in the coroutine's frame, so it is kept in a
    // variable that lasts until the test ends.
    auto routine = [&]() -> Routine
    {
        co_await WaitUntil([&] { return ready; });
        trace.push_back("condition");
        co_await EndOfFrame();
        trace.push_back("end of frame");
        co_await EndOfFrame();
        trace.push_back("next end of frame");
        co_await WaitUntil([] { return true; }); // already true: no wait
        trace.push_back("straight on");
    };
    MakeHost()->StartCoroutine(routine());
    RunFrames(1);
    // The first frame found the condition false. In the second it is met before late update, and
    // the end of the frame follows render. The next end-of-frame wait begins during that stage, so
    // it lasts until the third frame.
    ready = true;
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late update", "render", "condition", "late update", "render",
                                               "end of frame", "late update", "render", "next end of frame",
                                               "straight on"}));
}

TEST_F(Routines, WaitForRoutineEndsWhenTheOtherRoutineIsStopped)
{
    Host* host = MakeHost();
    // This one never finishes by itself, so only the stop below can release the waiter.
    RoutineHandle counter = host->StartCoroutine(CountFrames(frames, destroyed));
    bool waited = false;
    auto waiter = [](RoutineHandle _other, bool& _waited) -> Routine
    {
        co_await WaitForRoutine(_other);
        _waited = true;
    };
    MakeHost("Other")->StartCoroutine(waiter(counter, waited));
    RunFrames(2);
    EXPECT_FALSE(waited);
    host->StopCoroutine(counter);
    RunFrames(1);
    EXPECT_TRUE(waited);
}

TEST_F(Routines, ARoutineThatDestroysItsOwnObjectEndsAtThatWait)
{
    Host* host = MakeHost();
    auto selfDestroying = [](Host& _host, std::vector<std::string>& _trace, bool& _destroyed) -> Routine
    {
        FrameGuard guard{&_destroyed};
        _trace.push_back("before");
        // Destroys the owner while this routine is still running. Its frame cannot be freed under
        // it, so it goes on to the next wait and is torn down there.
        Object::DestroyImmediate(&_host.GetGameObject());
        co_await NextFrame();
        _trace.push_back("after");
    };
    host->StartCoroutine(selfDestroying(*host, trace, destroyed));
    // Already torn down when StartCoroutine returns, before any frame has run. The host is gone
    // too and must not be used from here on.
    EXPECT_TRUE(destroyed);
    RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    EXPECT_EQ(Scenes().GetRoutines().RunningCount(), 0u);
}
