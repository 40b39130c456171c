/*
 * Drives Application on a HeadlessBackend and checks what happens in a frame and in which order:
 * queued jobs, input, the stage callbacks, then the presented event and a requested heap trim. The
 * tests step frames with RunFrame or RunFrames, or pass events straight to HandleInput, and record
 * what the callbacks and handlers saw. Frame time advances by a fixed 1/30 s and not by the wall
 * clock, so the expected times hold on a machine of any speed.
 */
#include "engine/core/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/HeapTrimmer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

class ApplicationTest : public ::testing::Test
{
  protected:
    // Time and MainThreadQueue keep static state, so without this a clock value or an unrun job of
    // one test would leak into the next.
    void SetUp() override
    {
        Time::Reset();
        MainThreadQueue::Clear();
    }
};

TEST_F(ApplicationTest, HeadlessFramesAdvanceTimeAtTheTargetRate)
{
    Application application(std::make_unique<HeadlessBackend>());
    ASSERT_TRUE(application.Start());
    Time::timeScale = 0.5f;
    // The first frame is at 0 s, so 31 frames span 30 steps of 1/30 s: 1.0 s unscaled, and 0.5 s
    // at a scale of one half. The tick count of 1000 shows that it follows the unscaled time in
    // milliseconds.
    EXPECT_EQ(application.RunFrames(31), 31);
    EXPECT_EQ(Time::frameCount, 31);
    EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-9);
    EXPECT_NEAR(Time::time, 0.5, 1e-6);
    EXPECT_EQ(Time::TickCount(), 1000u);
}

TEST_F(ApplicationTest, JobsPostedFromAnotherThreadRunOnTheNextFrame)
{
    Application application(std::make_unique<HeadlessBackend>());
    std::thread::id ranOn;
    std::thread worker([&] { MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining here makes sure that the job is queued before the frame starts. The id that is still
    // default afterwards shows that Post did not run the job on the worker.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    application.RunFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ApplicationTest, StagesRunInOrderAndScriptedInputArrivesOnTime)
{
    auto backend = std::make_unique<HeadlessBackend>();
    // The application takes ownership of the backend, so a plain pointer is kept for Enqueue. It
    // is valid only as long as the application lives.
    HeadlessBackend* headless = backend.get();
    Application application(std::move(backend));
    std::vector<std::string> order;
    // Registered in the reverse of the expected order, so that a pass proves the stage decides and
    // not the order of registration.
    application.AddFrameCallback(FrameStage::LateUpdate, [&] { order.push_back("late"); });
    application.AddFrameCallback(FrameStage::Update, [&] { order.push_back("update"); });
    int received = 0;
    application.OnInputEvent.Subscribe(
        [&](const InputEvent&)
        {
            order.push_back("input");
            ++received;
        });
    InputEvent press;
    press.type = InputEventType::PointerDown;
    press.time = 0.02; // between the first frame (0 s) and the second (1/30 s)
    headless->Enqueue(press);
    application.RunFrame();
    EXPECT_EQ(received, 0);
    application.RunFrame();
    EXPECT_EQ(received, 1);
    // The second frame, at about 0.033 s, is past the press's 0.02 s and delivers it before its
    // own Update callbacks.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "input", "update", "late"}));
}

TEST_F(ApplicationTest, TickCountWrapsAt32Bits)
{
    // 2^32 milliseconds are 4294967.296 s. There the counter starts again at 0, and the 1.5 s
    // beyond it read as 1500.
    Time::Advance(4294967.296 + 1.5);
    EXPECT_EQ(Time::TickCount(), 1500u);
}

TEST_F(ApplicationTest, WhatAFrameThrowsIsLoggedAndTheRunGoesOnToItsQuit)
{
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend* headless = backend.get();
    Application application(std::move(backend));
    std::vector<std::string> order;
    application.OnInputEvent.Subscribe([](const InputEvent&) { throw std::runtime_error("input broke"); });
    application.AddFrameCallback(FrameStage::Update, [] { throw std::runtime_error("update broke"); });
    application.AddFrameCallback(FrameStage::LateUpdate, [&] { order.push_back("late"); });
    bool quitTold = false;
    application.OnQuitting.Subscribe([&] { quitTold = true; });
    // The throwing job is queued ahead of a good one, to show that a failing job does not take the
    // rest of the queue with it.
    MainThreadQueue::Post([] { throw std::runtime_error("job broke"); });
    MainThreadQueue::Post([&] { order.push_back("job"); });
    InputEvent press;
    press.type = InputEventType::PointerDown;
    headless->Enqueue(press);
    LogCapture log;
    EXPECT_TRUE(application.RunFrame());
    EXPECT_TRUE(application.RunFrame());
    // The job runs once, before the callbacks of the first frame. LateUpdate is reached in both
    // frames although the Update callback threw just before it each time.
    EXPECT_EQ(order, (std::vector<std::string>{"job", "late", "late"}));
    for (const char* failure : {"input broke", "update broke", "job broke"})
        EXPECT_TRUE(log.Contains(failure)) << failure;
    application.Quit();
    // A false result is what tells a caller's loop to stop, and by then the quitting handlers have
    // been called.
    EXPECT_FALSE(application.RunFrame());
    EXPECT_TRUE(quitTold);
}

TEST_F(ApplicationTest, AHeapTrimAskedForInAFrameRunsOnlyOnceThatFrameIsPresented)
{
    // A trim takes milliseconds: inside the frame it made a hitch, in the wait before the next it costs
    // nothing that is seen.
    Application application(std::make_unique<HeadlessBackend>());
    ASSERT_TRUE(application.Start());
    // EndOfFrame still lies inside the frame, so a trim done at once would count towards that
    // frame's time.
    application.AddFrameCallback(FrameStage::EndOfFrame, [] { HeapTrimmer::Request(); });
    bool pendingWhenPresented = false;
    // The handler samples the flag at the moment of presentation. Still set here and cleared once
    // RunFrame returns, it places the trim between the two.
    application.OnFramePresented.Subscribe([&](double)
                                           { pendingWhenPresented = HeapTrimmer::IsRequested(); });
    application.RunFrame();
    EXPECT_TRUE(pendingWhenPresented);
    EXPECT_FALSE(HeapTrimmer::IsRequested());
}

TEST_F(ApplicationTest, MuchFreedBelowALiveBlockIsHandedBackWithinASecondAndOnlyOnce)
{
    // A level's end screens free megabytes below blocks that live on; nobody asks for a trim there, and
    // without one those pages stayed resident for the rest of the run, level after level.
    Application application(std::make_unique<HeadlessBackend>());
    ASSERT_TRUE(application.Start());
    // Uses up one trim before measuring, so that memory freed earlier, by other tests or by the
    // start, is not counted towards the first case.
    HeapTrimmer::Request();
    application.RunFrame();
    bool asked = false;
    // A request is raised and served within one frame, so checking after RunFrames would miss it.
    // The handler looks at each presentation and keeps the flag once it has been set.
    application.OnFramePresented.Subscribe([&](double) { asked = asked || HeapTrimmer::IsRequested(); });

    struct Case
    {
        const char* what;
        std::size_t freedBytes;
        bool trimmed;
    };
    const std::vector<Case> cases = {
        {"four times the bound", 4 * HeapTrimmer::GROWTH_BOUND, true},
        {"a quarter of the bound", HeapTrimmer::GROWTH_BOUND / 4, false},
    };
    for (const Case& test : cases)
    {
        // Each freed block has a live one after it, so that none joins the heap's top.
        std::vector<std::unique_ptr<char[]>> freed;
        std::vector<std::unique_ptr<char[]>> live;
        for (std::size_t bytes = 0; bytes < test.freedBytes; bytes += 4096)
        {
            freed.push_back(std::make_unique<char[]>(4096));
            live.push_back(std::make_unique<char[]>(64));
        }
        // Frees only the 4096-byte blocks. The small live ones stay until the end of the loop
        // body, so the holes between them remain while the frames below run.
        freed.clear();
        asked = false;
        // 30 frames are one second at the target rate, the longest the trimmer may take to notice
        // the growth.
        application.RunFrames(30);
        EXPECT_EQ(asked, test.trimmed) << test.what;
        // Handed back, the same holes ask for nothing more.
        asked = false;
        application.RunFrames(30);
        EXPECT_FALSE(asked) << test.what;
    }
}

TEST_F(ApplicationTest, APressOrAKeyInAWindowThatLostTheFocusBringsTheFocusBackBeforeItIsHandled)
{
    // Without a window manager the focus never comes back by itself: the player's press is the sign.
    struct Case
    {
        const char* what;
        InputEventType type;
        bool focusBack;
    };
    const std::vector<Case> cases = {
        {"a press", InputEventType::PointerDown, true},
        {"a key", InputEventType::KeyDown, true},
        {"the pointer passing over it", InputEventType::PointerMove, false},
        {"a scroll", InputEventType::Scroll, false},
    };
    for (const Case& test : cases)
    {
        // A new application for each case, so that the focus left by one case does not decide the
        // next.
        Application application(std::make_unique<HeadlessBackend>());
        std::vector<std::string> heard;
        application.OnFocusChanged.Subscribe([&](bool _focused)
                                             { heard.push_back(_focused ? "focus" : "no focus"); });
        application.OnInputEvent.Subscribe(
            [&](const InputEvent& _event)
            {
                // The loss of focus is an input event too. It is left out here because
                // OnFocusChanged already records it.
                if (_event.type != InputEventType::FocusChanged)
                    heard.push_back(application.IsFocused() ? "input with focus" : "input without focus");
            });
        InputEvent lost;
        lost.type = InputEventType::FocusChanged;
        lost.focused = false;
        application.HandleInput(lost);
        InputEvent input;
        input.type = test.type;
        application.HandleInput(input);
        // The second, identical event shows that the return of the focus is announced once and not
        // with each press: "focus" appears a single time in the expected list.
        application.HandleInput(input);
        const std::vector<std::string> expected =
            test.focusBack
                ? std::vector<std::string>{"no focus", "focus", "input with focus", "input with focus"}
                : std::vector<std::string>{"no focus", "input without focus", "input without focus"};
        EXPECT_EQ(heard, expected) << test.what;
        EXPECT_EQ(application.IsFocused(), test.focusBack) << test.what;
    }
}
