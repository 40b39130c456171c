/*
 * Plays scripted touches and keys through the event system and checks which gestures come out:
 * swipes, double taps, drags and long presses, as well as how focus affects input. A test opens
 * the fixture, adds receivers or counting probes to the panel, queues input, runs frames and
 * compares what was heard. The input module keeps its swipe handlers in a static list, while
 * presses, releases and clicks reach the components of the element under the pointer. The frame
 * rate counts as much as the coordinates, because speed comes from the distance covered per frame.
 */
#include "brindell/UI/Runtime/EventSystems/LocalSwipeReceiver.h"
#include "brindell/UI/Runtime/EventSystems/MainTouchController.h"
#include "brindell/UI/Runtime/EventSystems/SwipeListener.h"
#include "tests/brindell/UI/GestureFixture.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

using namespace Brindell::UI::EventSystems;
using Engine::InputEventType;

namespace
{
// Counts the pointer events a panel takes, as the play area's own handlers would.
class PointerProbe : public Engine::UI::UIComponent,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IPointerClickHandler
{
  public:
    void OnPointerDown(Engine::UI::PointerEventData&) override { ++downs; }
    void OnPointerUp(Engine::UI::PointerEventData&) override { ++ups; }
    void OnPointerClick(Engine::UI::PointerEventData&) override { ++clicks; }
    int downs = 0;
    int ups = 0;
    int clicks = 0;
};

// Records how a hold went, from its start through its progress values to a cancel or an end.
// Clicks are counted as well, because a finished long press must swallow the click while a
// cancelled one must not.
class LongPressProbe : public Engine::UI::UIComponent,
                       public IPointerLongPressStartHandler,
                       public IPointerLongPressProgressHandler,
                       public IPointerLongPressCancelHandler,
                       public IPointerLongPressEndHandler,
                       public Engine::UI::IPointerClickHandler
{
  public:
    // Accepts each candidate, so timing and movement alone decide whether a long press starts.
    bool ValidateLongPressStart(Engine::UI::PointerEventData&) override { return true; }
    void OnPointerLongPressStart(Engine::UI::PointerEventData&) override { ++starts; }
    void OnPointerLongPressProgress(PointerLongPressProgressEventData& _data) override
    {
        progress.push_back(_data.progress);
    }
    void OnPointerLongPressCancel(Engine::UI::PointerEventData&) override { ++cancels; }
    void OnPointerLongPressEnd(Engine::UI::PointerEventData&) override { ++ends; }
    void OnPointerClick(Engine::UI::PointerEventData&) override { ++clicks; }
    int starts = 0;
    int cancels = 0;
    int ends = 0;
    int clicks = 0;
    std::vector<float> progress;
};

// Stands in for the visual progress display. The flag of each hide is kept in order: true after a
// completed hold, false after a cancelled one.
class Indicator : public AbstractLongPressProgressIndicator
{
  public:
    void ShowLongPressProgress(PointerLongPressProgressEventData&) override { ++shown; }
    void HideLongPressProgress(Engine::UI::PointerEventData&, bool _completed) override
    {
        hidden.push_back(_completed);
    }
    int shown = 0;
    std::vector<bool> hidden;
};
} // namespace

class SwipeRecognition : public GestureFixture
{
  protected:
    // Swipes heard by a listener, in order.
    SwipeListener& Listen(SwipeDetection _strategy, std::vector<SwipeDirection>& _heard)
    {
        auto& listener = panel->AddComponent<SwipeListener>();
        listener.detectionStrategy = _strategy;
        // The vector is captured by reference, so it has to outlive the last frame the test runs.
        // Each call adds another listener to the same panel, and several may share one vector.
        listener.OnSwipeEvent().Subscribe([&_heard](SwipeDirection _direction)
                                          { _heard.push_back(_direction); });
        return listener;
    }
};

// The distance limit is inclusive and the speed limit exclusive. In the first row 250 px in 0.25 s
// is 1000 px/s, smoothed to exactly 250 and refused; 251 px gives 1004, smoothed to 251 and
// accepted. For the distance, a 150 x 200 move is 250 px long and just enough, while 150 x 199 is
// about 249.2 px and too short.
TEST_F(SwipeRecognition, NeedsTheDistanceAndAStrictlyFasterSmoothedSpeedOnRelease)
{
    const struct
    {
        const char* name;
        int width, height, framesPerSecond;
        float dpi;
        std::vector<glm::vec2> path; // press, then one position per frame; released at the last
        bool swipe;
    } cases[] = {
        // One sample 0.25 s after the press: smoothed speed = a quarter of the instant speed.
        {"smoothed speed exactly 250 px/s", 1280, 720, 4, 160.0f, {{100, 100}, {350, 100}}, false},
        {"smoothed speed 251 px/s", 1280, 720, 4, 160.0f, {{100, 100}, {351, 100}}, true},
        // Diagonal 5000 px: 5 % is 250 px, here as a 150 x 200 move.
        {"exactly 5 % of the diagonal", 3000, 4000, 8, 100.0f, {{0, 0}, {150, 200}}, true},
        {"just under 5 % of the diagonal", 3000, 4000, 8, 100.0f, {{0, 0}, {150, 199}}, false},
        {"density does not change the ratio", 3000, 4000, 8, 50.0f, {{0, 0}, {150, 200}}, true},
        // 1600 px/s once (smoothed 400), then held still twice: 300, 225, 168.75 at release.
        {"a held pointer loses speed each frame",
         1280,
         720,
         4,
         160.0f,
         {{0, 0}, {400, 0}, {400, 0}, {400, 0}, {400, 0}},
         false},
        {"a pointer released while still fast", 1280, 720, 4, 160.0f, {{0, 0}, {400, 0}, {400, 0}}, true},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        Open(row.width, row.height, row.dpi, row.framesPerSecond);
        std::vector<SwipeDirection> heard;
        Listen(SwipeDetection::All, heard);
        Press(row.path[0].x, row.path[0].y);
        Frame();
        // The loop leaves out the last position because the release supplies it. A path of two
        // points therefore skips the loop and goes from press to release in one frame. In the last
        // row the loop moves once, for a smoothed speed of 400, and the release adds a still
        // sample that lowers it to 300, still above 250.
        for (std::size_t i = 1; i + 1 < row.path.size(); ++i)
        {
            MoveTo(row.path[i].x, row.path[i].y);
            Frame();
        }
        Release(row.path.back().x, row.path.back().y);
        Frame();
        EXPECT_EQ(heard.size(), row.swipe ? 1u : 0u);
        // Closing here keeps this row's listener from hearing the next row's swipe and restores
        // the frame rate before Open saves it again.
        TearDown();
    }
}

// Positive y points up, so a negative offset is a downward swipe. A handler limited to one axis
// reads just that component and stays silent when it is zero. The distance is still judged on the
// whole move: with (40, -5) the vertical handler reports Down, although 5 px alone would be far
// below the 25 px needed.
TEST_F(SwipeRecognition, DirectionFollowsEachHandlersAxes)
{
    // An empty value marks the rows in which the handler must hear nothing.
    const std::optional<SwipeDirection> none;
    const struct
    {
        SwipeDetection strategy;
        float dx, dy;
        std::optional<SwipeDirection> heard;
    } cases[] = {
        {SwipeDetection::All, 30, -30, SwipeDirection::Down}, // a tie is vertical
        {SwipeDetection::All, 31, -30, SwipeDirection::Right},
        {SwipeDetection::All, -40, 10, SwipeDirection::Left},
        {SwipeDetection::All, 0, 40, SwipeDirection::Up},
        {SwipeDetection::Vertical, 40, 0, none},
        {SwipeDetection::Vertical, 40, -5, SwipeDirection::Down},
        {SwipeDetection::Horizontal, 40, 0, SwipeDirection::Right},
        {SwipeDetection::Horizontal, -40, 0, SwipeDirection::Left},
        {SwipeDetection::Horizontal, 0, 40, none},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(::testing::Message() << "strategy " << static_cast<int>(row.strategy) << " offset "
                                          << row.dx << ", " << row.dy);
        Open(400, 300, 100.0f, 30); // 5 % of the diagonal is 25 px; 40 px in a frame is fast
        std::vector<SwipeDirection> heard;
        Listen(row.strategy, heard);
        Press(200, 150);
        Frame();
        Release(200 + row.dx, 150 + row.dy);
        Frame();
        if (row.heard)
        {
            // Asserted rather than expected, because the next line would read past the end of an
            // empty vector.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0], *row.heard);
        }
        else
            EXPECT_TRUE(heard.empty());
        TearDown();
    }
}

TEST_F(SwipeRecognition, TwoHandlersHearTheSameSwipeThroughTheirOwnAxes)
{
    Open(400, 300, 100.0f, 30);
    std::vector<SwipeDirection> all;
    std::vector<SwipeDirection> vertical;
    Listen(SwipeDetection::All, all);
    Listen(SwipeDetection::Vertical, vertical);
    Press(100, 100);
    Frame();
    // The move is (40, 30), 50 px long. The listener for all directions picks the larger component
    // and hears Right; the vertical one ignores x and hears Up.
    Release(140, 130);
    Frame();
    EXPECT_EQ(all, std::vector<SwipeDirection>{SwipeDirection::Right});
    EXPECT_EQ(vertical, std::vector<SwipeDirection>{SwipeDirection::Up});
}

TEST_F(SwipeRecognition, ASwipeReleasesTheButtonButNeverClicksIt)
{
    Open(400, 300, 100.0f, 30);
    auto& probe = panel->AddComponent<PointerProbe>();
    std::vector<SwipeDirection> heard;
    Listen(SwipeDetection::All, heard);
    Press(100, 100);
    Frame();
    // Press and release on the same element would normally make a click. The swipe suppresses that
    // click, but the release must still arrive so that the element does not stay pressed.
    Release(100, 200); // still over the panel
    Frame();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 0);

    // The suppression must end with the swipe: this tap covers no distance, so it clicks and adds
    // no second swipe.
    Tap(100, 100);
    EXPECT_EQ(probe.clicks, 1) << "a tap still clicks";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SwipeRecognition, LocalReceiversOnlyHearSwipesPressedOnThemAndListenersHearAll)
{
    Open(400, 300, 100.0f, 30);
    auto& left = panel->AddChild("Left");
    // The anchors are fractions of the parent and the size adds nothing, so the child covers x
    // from 0 to 200 on the 400 px wide screen. The press at 300 misses it and the one at 100 hits
    // it.
    left.rect.anchorMin = {0.0f, 0.0f};
    left.rect.anchorMax = {0.5f, 1.0f};
    left.rect.sizeDelta = {0.0f, 0.0f};
    left.AddComponent<Engine::UI::Image>();
    auto& local = left.AddComponent<LocalSwipeReceiver>();
    int localSwipes = 0;
    local.OnSwipeEvent().Subscribe([&](SwipeDirection) { ++localSwipes; });
    std::vector<SwipeDirection> anywhere;
    Listen(SwipeDetection::All, anywhere);
    // Both listeners write into the same vector, so its final size shows how many of them reacted.
    // Two swipes heard by one listener give 2; without the switch there would be 4.
    auto& selfOnly = Listen(SwipeDetection::All, anywhere);
    selfOnly.swipeFromSelfOnly = true; // the panel never takes a press: the child does

    Press(300, 150); // right half: the panel
    Frame();
    Release(300, 250);
    Frame();
    EXPECT_EQ(localSwipes, 0);
    Press(100, 150); // left half: the receiver
    Frame();
    Release(100, 250);
    Frame();
    EXPECT_EQ(localSwipes, 1);
    EXPECT_EQ(anywhere.size(), 2u) << "only the listener without the self-only switch, twice";
}

TEST_F(SwipeRecognition, ArrowKeysDriveTheSameHandlers)
{
    Open(400, 300, 100.0f, 30);
    std::vector<SwipeDirection> all;
    std::vector<SwipeDirection> horizontal;
    Listen(SwipeDetection::All, all);
    Listen(SwipeDetection::Horizontal, horizontal);
    auto& local = panel->AddComponent<LocalSwipeReceiver>();
    std::vector<SwipeDirection> localHeard;
    local.OnSwipeEvent().Subscribe([&](SwipeDirection _d) { localHeard.push_back(_d); });
    for (Engine::Key key : {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left})
    {
        Key(key);
        // One frame takes the key press and the next its release, so the keys do not overlap.
        Frame(2);
    }
    const std::vector<SwipeDirection> expected{SwipeDirection::Up, SwipeDirection::Right,
                                               SwipeDirection::Down, SwipeDirection::Left};
    EXPECT_EQ(all, expected);
    // A key has no pressed position, yet the local receiver hears all four directions just like
    // the listener. The horizontal listener drops Up and Down, as it does for touches.
    EXPECT_EQ(localHeard, expected);
    EXPECT_EQ(horizontal, (std::vector<SwipeDirection>{SwipeDirection::Right, SwipeDirection::Left}));
}

TEST_F(SwipeRecognition, DisabledHandlersAreSkippedAndDestroyedOnesForgotten)
{
    Open(400, 300, 100.0f, 30);
    std::vector<SwipeDirection> heard;
    auto& listener = Listen(SwipeDetection::All, heard);
    listener.SetEnabled(false);
    Press(100, 100);
    Frame();
    Release(100, 200);
    Frame();
    EXPECT_TRUE(heard.empty());
    listener.SetEnabled(true);
    auto& child = panel->AddChild("Child");
    child.AddComponent<SwipeListener>();
    // The panel's listener and the child's are both registered. Destroying the child has to remove
    // its entry at once, with no frame in between, or the next swipe would be sent to a component
    // that no longer exists.
    EXPECT_EQ(AdvancedStandaloneInputModule::SwipeHandlers().size(), 2u);
    panel->DestroyChild(child);
    EXPECT_EQ(AdvancedStandaloneInputModule::SwipeHandlers().size(), 1u);
}

class DoubleTaps : public GestureFixture
{
};

TEST_F(DoubleTaps, EveryOtherQuickTapIsADoubleTap)
{
    const struct
    {
        int framesBetweenPresses; // at 10 frames a second
        int taps;
        int doubleTaps;
    } cases[] = {
        {2, 4, 2}, // presses at 0, 0.2, 0.4 and 0.6 s
        {2, 3, 1},
        {3, 2, 0}, // 0.3 s apart: too slow
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << row.taps << " taps " << row.framesBetweenPresses << " frames apart");
        Open(400, 300, 100.0f, 10);
        auto& controller = panel->AddComponent<MainTouchController>();
        int clicks = 0;
        int doubles = 0;
        controller.onClick.Subscribe([&](Engine::UI::PointerEventData&) { ++clicks; });
        controller.onDoubleTap.Subscribe([&](Engine::UI::PointerEventData&) { ++doubles; });
        for (int tap = 0; tap < row.taps; ++tap)
        {
            Tap(200, 150);
            // Tap has already run two frames, so only the remainder is left to wait: none for a
            // distance of 2, one for 3. A row must not ask for fewer than 2.
            Frame(row.framesBetweenPresses - 2);
        }
        EXPECT_EQ(clicks, row.taps);
        EXPECT_EQ(doubles, row.doubleTaps);
        TearDown();
    }
}

TEST_F(DoubleTaps, ASwipeNeverCountsTowardADoubleTapAndSpaceIsOne)
{
    Open(400, 300, 100.0f, 10);
    auto& controller = panel->AddComponent<MainTouchController>();
    int doubles = 0;
    controller.onDoubleTap.Subscribe([&](Engine::UI::PointerEventData&) { ++doubles; });
    Press(100, 100);
    Frame();
    Release(100, 250);
    Frame();
    // This press comes two frames, or 0.2 s, after the swipe's press. That is quick enough for a
    // double tap, so the count stays at 0 only because the swipe is not taken as a first tap.
    Tap(100, 100);
    EXPECT_EQ(doubles, 0);
    // A single keystroke raises the double tap event without any earlier tap.
    Key(Engine::Key::Space);
    Frame(2);
    EXPECT_EQ(doubles, 1);
}

TEST_F(DoubleTaps, DragsReportDeltasAndAReleaseSpeedOnTheirAxes)
{
    Open(400, 300, 100.0f, 10);
    auto& controller = panel->AddComponent<MainTouchController>();
    controller.dragStrategy = SwipeDetection::Horizontal;
    struct DragCall
    {
        bool released;
        glm::vec2 delta;
        glm::vec2 speed;
        float friction;
    };
    std::vector<DragCall> calls;
    controller.onDrag.Subscribe(
        [&](bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction) {
            calls.push_back({_released, _delta, _speed, _friction});
        });
    int clicks = 0;
    controller.onClick.Subscribe([&](Engine::UI::PointerEventData&) { ++clicks; });
    // Slow enough to be no swipe: 5 px a frame.
    Press(100, 100);
    Frame();
    for (int step = 1; step <= 6; ++step)
    {
        MoveTo(100.0f + 5.0f * step, 100.0f + 2.0f * step);
        Frame();
    }
    // The steps ended at (130, 112), so the release continues at the same pace. The last sample is
    // again 5 px in 0.1 s, which gives the 50 px/s expected below.
    Release(135, 114); // still moving
    Frame();
    // The reads of the first and last call need a filled vector. The first call opens the drag
    // with a zero delta, and the last one carries the release flag and the speed.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_FALSE(calls.front().released);
    EXPECT_EQ(calls.front().delta, glm::vec2(0.0f));
    for (const DragCall& call : calls)
    {
        EXPECT_EQ(call.delta.y, 0.0f);
        EXPECT_EQ(call.speed.y, 0.0f);
    }
    EXPECT_TRUE(calls.back().released);
    EXPECT_NEAR(calls.back().speed.x, 50.0f, 1.0f) << "5 px a frame at 10 frames a second";
    EXPECT_FLOAT_EQ(calls.back().friction, 0.95f);
    EXPECT_EQ(clicks, 0) << "a drag is no click";
}

class LongPresses : public GestureFixture
{
};

TEST_F(LongPresses, ShortMediumAndLongHolds)
{
    const struct
    {
        float holdSeconds;
        int starts, cancels, ends, clicks;
    } cases[] = {
        {0.10f, 0, 0, 0, 1}, // under the delay: a plain click
        {0.30f, 1, 1, 0, 1}, // started, cancelled on release, still a click
        {0.60f, 1, 0, 1, 0}, // ended: no click
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(::testing::Message() << "held " << row.holdSeconds << " s");
        Open(400, 300, 100.0f, 20);
        auto& probe = panel->AddComponent<LongPressProbe>();
        auto& indicator = panel->AddComponent<Indicator>();
        Press(200, 150);
        Frame();
        // Converts the hold to frames of 0.05 s: 0.1, 0.3 and 0.6 s become 2, 6 and 12. Adding a
        // half rounds to the nearest count, since a product just below a whole number would
        // otherwise lose a frame. One is subtracted for the frame already run after the press.
        Frame(static_cast<int>(row.holdSeconds * 20.0f + 0.5f) - 1);
        Release(200, 150);
        Frame();
        EXPECT_EQ(probe.starts, row.starts);
        EXPECT_EQ(probe.cancels, row.cancels);
        EXPECT_EQ(probe.ends, row.ends);
        EXPECT_EQ(probe.clicks, row.clicks);
        for (float progress : probe.progress)
        {
            EXPECT_GE(progress, 0.0f);
            // Progress stays below 1 because a full hold is reported as the end of the long press,
            // not as a last progress value.
            EXPECT_LT(progress, 1.0f);
        }
        // The indicator is told about each progress event the probe receives, so the counts must
        // match even when both are zero.
        EXPECT_EQ(indicator.shown, static_cast<int>(probe.progress.size()));
        if (row.starts > 0)
        {
            EXPECT_FALSE(probe.progress.empty());
        }
        if (row.ends > 0)
        {
            ASSERT_FALSE(indicator.hidden.empty());
            EXPECT_TRUE(indicator.hidden.front());
        }
        TearDown();
    }
}

TEST_F(LongPresses, ADragCancelsARunningLongPress)
{
    Open(400, 300, 100.0f, 20);
    auto& probe = panel->AddComponent<LongPressProbe>();
    // The hold is cancelled by a drag, so something on the panel has to take part in dragging.
    auto& controller = panel->AddComponent<MainTouchController>(); // the drag handler
    (void)controller;
    auto& indicator = panel->AddComponent<Indicator>();
    Press(200, 150);
    // Six frames are enough to start the long press but not to complete it, so the movement meets
    // it while it is running.
    Frame(6); // 0.3 s: started
    ASSERT_EQ(probe.starts, 1);
    MoveTo(230, 150); // beyond the drag threshold
    Frame();
    // The drag goes on for another frame, and the count of one below shows that it does not cancel
    // a second time.
    MoveTo(232, 150);
    Frame();
    EXPECT_EQ(probe.cancels, 1);
    ASSERT_FALSE(indicator.hidden.empty());
    EXPECT_FALSE(indicator.hidden.front());
    // The pointer is still down here, so the cancel itself must have removed the hold from the
    // running ones, not the release.
    EXPECT_TRUE(module->RunningLongPresses().empty());
}

class InputFocus : public GestureFixture
{
};

TEST_F(InputFocus, DesktopsIgnoreInputWithoutFocusAndPhonesDoNot)
{
    const struct
    {
        Engine::OperatingSystemFamily family;
        int clicks;
    } cases[] = {{Engine::OperatingSystemFamily::Windows, 0},
                 {Engine::OperatingSystemFamily::Linux, 0},
                 {Engine::OperatingSystemFamily::Other, 1}};
    for (const auto& row : cases)
    {
        Open(400, 300, 100.0f, 10);
        // The override is in place before the tap is processed, and TearDown clears it again for
        // the next row.
        Engine::Device::OverrideOperatingSystem(row.family);
        auto& probe = panel->AddComponent<PointerProbe>();
        eventSystem->SetFocused(false);
        Tap(200, 150);
        EXPECT_EQ(probe.clicks, row.clicks);
        TearDown();
    }
}

// The module is asked directly, without queued input. With the three gesture switches off it has
// no reason to become active; turning on long presses alone is enough to change the answer.
TEST_F(InputFocus, WithNoGesturesAndNoInputTheModuleStaysIdle)
{
    Open(400, 300, 100.0f, 10);
    module->handleSwipe = false;
    module->handleLongPress = false;
    module->handleKeyboardGestures = false;
    EXPECT_FALSE(module->ShouldActivateModule());
    module->handleLongPress = true;
    EXPECT_TRUE(module->ShouldActivateModule());
}
