/*
 * Checks easing curves, value tweens, sequences and transform tweens by moving time forward in
 * known amounts and comparing what the tweens have written. Tweens are made through static calls
 * that take no manager, so a test needs a live one around it: either the small fixture here,
 * stepped by hand, or the engine fixture, run frame by frame. The first advance only starts a
 * tween, which is why timed checks spend an empty step before they count seconds. Steps are mostly
 * quarters and halves of a second, exact in binary, so sums of them hit ends and loop borders
 * precisely.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Steps a tween manager of its own by exact amounts of time.
class TweenClock : public ::testing::Test
{
  protected:
    // Time is static and shared between tests, so it is reset before and after each one. The limit
    // is raised after the reset, which could otherwise undo it.
    TweenClock()
    {
        Time::Reset();
        Time::maximumDeltaTime = 10.0f; // long steps stay whole
    }
    ~TweenClock() override { Time::Reset(); }

    // Time moves first, so the manager works with the delta just set. Each round is a frame of its
    // own: Step(0.25f, 7) makes seven short steps, not one of 1.75 s.
    void Step(float _seconds, int _times = 1)
    {
        for (int i = 0; i < _times; ++i)
        {
            Time::Advance(_seconds);
            tweens.Advance();
        }
    }
    // A value tween on `value`, linear so that times read straight as values.
    Tween Linear(float& _value, float _end, float _duration)
    {
        // Both lambdas hold _value by reference, so the caller's variable must live for as long as
        // the tween can run. The getter lets the start be read later than this call, which the
        // delay test depends on.
        return Tweens::To([&_value] { return _value; }, [&_value](float _v) { _value = _v; }, _end, _duration)
            .SetEase(Ease::Linear);
    }

    TweenManager tweens;
};
} // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enum by number, so it covers a curve only if its value lies between these two; one
    // added after InOutBounce needs a new upper bound.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
    {
        const Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Just inside the ends the curve must already be close to them, which rules out a formula
        // that jumps and is only patched at exactly 0 and 1.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1.0f, 0.05f);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.001f), 0.0f, 0.05f);
    }
}

TEST(Easing, CurvesHaveTheirUsualShape)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas: InQuint at 0.5 is 0.5^5 = 0.03125, InExpo is
    // 2^-5, the same number, and InSine is 1 - cos(45 degrees) = 0.29289. The Back rows pass no
    // overshoot, so they also pin the default one.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(Easing::Evaluate(test.ease, test.t), test.expected, 1e-4f) << static_cast<int>(test.ease);
    auto highest = [](Ease _ease, float _overshoot)
    {
        float peak = 0.0f;
        // Samples 0.01 to 0.99 and leaves out the ends, so a peak above 1 can only come from the
        // curve swinging past its end.
        for (int i = 1; i < 100; ++i)
            peak = std::max(peak, Easing::Evaluate(_ease, static_cast<float>(i) / 100.0f, _overshoot));
        return peak;
    };
    // Back overshoots by its parameter: a smaller overshoot stays closer to the end.
    EXPECT_GT(highest(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(highest(Ease::OutBack, 0.8f), highest(Ease::OutBack, Easing::kDefaultOvershoot));
    // Elastic swings past its end before it settles.
    EXPECT_GT(highest(Ease::OutElastic, Easing::kDefaultOvershoot), 1.1f);
}

TEST_F(TweenClock, SequencePlacesAppendedJoinedInsertedTweensIntervalsAndCallbacks)
{
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    int atEndOfInterval = 0, atHalfSecond = 0, completed = 0;
    Sequence sequence = Tweens::NewSequence();
    // Append and AppendInterval move the end of the sequence, while Join starts with the tween
    // appended before it. Insert takes an absolute time and here leaves the end alone, so the last
    // Append still starts at 1.5 and the total is 2.5.
    sequence
        .Append(Linear(a, 1.0f, 1.0f))              // 0 .. 1
        .Join(Linear(b, 2.0f, 1.0f))                // 0 .. 1
        .AppendInterval(0.5f)                       // 1 .. 1.5
        .AppendCallback([&] { ++atEndOfInterval; }) // 1.5
        .Insert(0.25f, Linear(c, 1.0f, 0.5f))       // 0.25 .. 0.75
        .InsertCallback(0.5f, [&] { ++atHalfSecond; })
        .Append(Linear(d, 1.0f, 1.0f)); // 1.5 .. 2.5
    sequence.OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    struct Row
    {
        float time, a, b, c, d;
        int atEndOfInterval, atHalfSecond, completed;
    };
    const Row rows[] = {
        {0.25f, 0.25f, 0.5f, 0.0f, 0.0f, 0, 0, 0}, {0.5f, 0.5f, 1.0f, 0.5f, 0.0f, 0, 1, 0},
        {0.75f, 0.75f, 1.5f, 1.0f, 0.0f, 0, 1, 0}, {1.25f, 1.0f, 2.0f, 1.0f, 0.0f, 0, 1, 0},
        {1.5f, 1.0f, 2.0f, 1.0f, 0.0f, 1, 1, 0},   {2.25f, 1.0f, 2.0f, 1.0f, 0.75f, 1, 1, 0},
        {2.5f, 1.0f, 2.0f, 1.0f, 1.0f, 1, 1, 1},   {3.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1, 1, 1},
    };
    Step(0.0f); // the frame it was made in: no step yet
    float now = 0.0f;
    for (const Row& row : rows)
    {
        // Turns the gap between two rows into quarter-second frames: from 0.75 to 1.25 is two.
        // Rounding keeps a tiny float error from dropping a frame. The last row runs past the end
        // to show that nothing fires twice.
        Step(0.25f, static_cast<int>(std::lround((row.time - now) / 0.25f)));
        now = row.time;
        SCOPED_TRACE(row.time);
        EXPECT_FLOAT_EQ(a, row.a);
        EXPECT_FLOAT_EQ(b, row.b);
        EXPECT_FLOAT_EQ(c, row.c);
        EXPECT_FLOAT_EQ(d, row.d);
        EXPECT_EQ(atEndOfInterval, row.atEndOfInterval);
        EXPECT_EQ(atHalfSecond, row.atHalfSecond);
        EXPECT_EQ(completed, row.completed);
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenClock, OneLongStepThroughASequenceRunsEveryCallbackInTimeOrder)
{
    std::vector<std::string> order;
    float value = 0.0f;
    Sequence sequence = Tweens::NewSequence();
    // Added out of time order on purpose: the expected order comes from the times 0.25, 0.5 and
    // 0.75, not from the order of the calls. The last callback also sets the length, so a step of
    // 2 s crosses everything at once.
    sequence.InsertCallback(0.75f, [&] { order.push_back("late"); })
        .Insert(0.0f, Linear(value, 1.0f, 0.5f).OnComplete([&] { order.push_back("tween done"); }))
        .InsertCallback(0.25f, [&] { order.push_back("early"); })
        .OnComplete([&] { order.push_back("sequence done"); });
    Step(0.0f);
    Step(2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "tween done", "late", "sequence done"}));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenClock, LoopsRestartGoBackAndForthOrAddUp)
{
    struct Case
    {
        const char* name;
        int loops;
        LoopType type;
        // The value at 0.5 s steps over three seconds of a 0 -> 1 tween lasting 1 s.
        std::vector<float> values;
        int steps;
        int completions;
    };
    // At a loop border Restart already shows the start of the next loop, so 1 s reads 0, but the
    // final loop rests on its end value 1. Yoyo with two loops ends back at 0, and Incremental
    // adds 1 per loop up to 3. A count of -1 never completes, yet still reports each finished
    // loop.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f}, 2, 1},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f}, 2, 1},
        {"incremental", 3, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}, 3, 1},
        {"forever yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 3, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        float value = 0.0f;
        int steps = 0, completions = 0;
        Tween tween = Linear(value, 1.0f, 1.0f)
                          .SetLoops(test.loops, test.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completions; });
        Step(0.0f);
        std::vector<float> values;
        for (int i = 0; i < 6; ++i)
        {
            Step(0.5f);
            values.push_back(value);
        }
        EXPECT_EQ(values, test.values);
        EXPECT_EQ(steps, test.steps);
        EXPECT_EQ(completions, test.completions);
        EXPECT_EQ(tween.IsActive(), test.loops < 0);
        // The endless case is still running here and writes to value, which goes out of scope with
        // this round, so it has to be stopped first. For the finished cases the call finds an
        // inactive handle.
        tween.Kill();
    }
}

TEST_F(TweenClock, ARestartingSequenceRewindsItsTweensAndFiresItsCallbacksEachLoop)
{
    float value = 0.0f;
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Linear(value, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).SetLoops(3);
    Step(0.0f);
    // Crosses one loop border in a single step: the callback at 1 s fires once, the tween rewinds,
    // and the remaining 0.25 s is played in the second loop.
    Step(1.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(callbacks, 1);
    // Seven quarters bring the total to 3 s, the exact end of the third loop, so its callback must
    // fire although no time is left over.
    Step(0.25f, 7);
    EXPECT_EQ(callbacks, 3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenClock, UnscaledTweensRunWhileTheTimeScaleIsZero)
{
    Time::timeScale = 0.0f;
    float scaled = 0.0f, unscaled = 0.0f;
    bool delayedCallRan = false;
    Linear(scaled, 1.0f, 0.5f);
    Linear(unscaled, 1.0f, 0.5f).SetIgnoreTimeScale();
    // Nothing here asks the delayed call to ignore the time scale, yet it must run while scaled
    // time stands still.
    Tweens::DelayedCall(0.25f, [&] { delayedCallRan = true; });
    Step(0.0f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(delayedCallRan);
}

TEST_F(TweenClock, DelayHoldsTheStartValueUntilItIsOverAndRelativeEndsAddToIt)
{
    float value = 10.0f;
    // With a relative end, 5 is a distance, not a target. The start is taken when the delay ends,
    // at 20, so the tween runs to 25 and stands at 22.5 half a second later; a start read at
    // creation would have aimed for 15.
    Linear(value, 5.0f, 1.0f).SetDelay(0.5f).SetRelative();
    Step(0.0f);
    Step(0.25f);
    value = 20.0f; // read when the tween really starts
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 20.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 22.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 25.0f);
}

TEST_F(TweenClock, KillCompletesOnlyWhenAsked)
{
    float first = 0.0f, second = 0.0f;
    int completions = 0;
    Tween completed = Linear(first, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween dropped = Linear(second, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(0.0f);
    Step(0.25f);
    // Kill(true) jumps to the end value and runs OnComplete before it returns; plain Kill leaves
    // the value at 0.25 and runs no callback.
    completed.Kill(true);
    dropped.Kill();
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());
    EXPECT_FALSE(dropped.IsActive());
    Step(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenClock, ATweenCanBeReplacedFromItsOwnCompletion)
{
    float value = 0.0f;
    Tween current;
    // The callback assigns the very handle whose tween is finishing, so the manager must cope with
    // a tween being added in the middle of its own advance. current is declared beforehand because
    // the lambda captures it by reference.
    current = Linear(value, 1.0f, 0.5f).OnComplete([&] { current = Linear(value, 0.0f, 0.5f); });
    Step(0.0f);
    Step(0.5f);
    EXPECT_TRUE(current.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST(Tweens, WithoutATweenManagerTheHandleIsDeadAndTheFailureLogged)
{
    LogCapture log;
    float value = 0.0f;
    // A plain TEST has no fixture and so no manager. SetDelay is chained on to show that a dead
    // handle still accepts settings.
    Tween tween = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float _v) { value = _v; }).SetDelay(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains("no tween manager"));
}

class TransformTweens : public EngineFixture
{
};

TEST_F(TransformTweens, ASequenceWhoseOwnerIsDestroyedNeverCompletes)
{
    GameObject* owner = GameObject::Create("Panel");
    GameObject* moved = GameObject::Create("Moved");
    bool completed = false;
    Sequence sequence = Tweens::NewSequence();
    // The link is to owner, not to the object being moved. That one survives, so its position can
    // still show whether the tween was really stopped.
    sequence.Append(Tweens::LocalMoveX(moved->GetTransform(), 3.0f, 1.0f))
        .AppendCallback([&] { completed = true; })
        .SetLink(owner);
    sequence.OnComplete([&] { completed = true; });
    RunFrames(10);
    Object::Destroy(owner);
    RunFrames(1); // the owner goes at the end of this frame
    // Read after the frame that destroys the owner, since the tween may still have moved during
    // it. From here on x must not change at all.
    const float reached = moved->GetTransform().GetLocalPosition().x;
    EXPECT_GT(reached, 0.0f);
    RunFrames(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(moved->GetTransform().GetLocalPosition().x, reached);
}

TEST_F(TransformTweens, ATransformTweenDiesQuietlyWithItsObject)
{
    // Held through an ObjectRef because the test asks about the object after it has been
    // destroyed, which a raw pointer could not answer.
    ObjectRef<GameObject> moved = GameObject::Create("Moved");
    bool completed = false;
    Tween tween =
        Tweens::Move(moved->GetTransform(), {1.0f, 2.0f, 3.0f}, 1.0f).OnComplete([&] { completed = true; });
    RunFrames(5);
    Object::Destroy(moved.Get());
    RunFrames(60);
    EXPECT_TRUE(moved.IsDestroyed());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TransformTweens, MoveRotateAndScaleReachTheirEnds)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* child = GameObject::Create("Child", parent);
    // Move aims at a world position: with the parent at x 10, the child's local x has to end at
    // -10 for the world x to be 0.
    Tweens::Move(child->GetTransform(), {0.0f, 1.0f, 0.0f}, 0.5f);
    // A relative turn of a full circle spins through the angles instead of standing still.
    GameObject* spinner = GameObject::Create("Spinner");
    Tweens::Scale(spinner->GetTransform(), 2.0f, 0.5f).SetEase(Ease::OutBack);
    Tweens::LocalRotate(spinner->GetTransform(), {0.0f, 360.0f, 0.0f}, 2.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    // The first frame only starts the tweens; the other 30 make one second, half of the 2 s turn,
    // hence 180 degrees.
    RunFrames(31); // one second after the first step
    EXPECT_NEAR(spinner->GetTransform().GetLocalEulerAngles().y, 180.0f, 1e-3f);
    RunFrames(30);
    EXPECT_TRUE(
        glm::all(glm::epsilonEqual(child->GetTransform().GetPosition(), glm::vec3(0.0f, 1.0f, 0.0f), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(spinner->GetTransform().GetLocalScale(), glm::vec3(2.0f), 1e-6f)));
    // A full turn may read as 0, 360 or slightly less. The remainder maps all of these close to 0,
    // for example 359.9999 to -0.0001.
    EXPECT_NEAR(std::remainder(spinner->GetTransform().GetLocalEulerAngles().y, 360.0f), 0.0f, 1e-3f);
}
