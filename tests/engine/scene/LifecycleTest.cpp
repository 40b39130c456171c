/*
 * Runs small scenes frame by frame and checks which component callbacks come, and in what order.
 * Traced components append a line with the frame number to a shared trace, and a script can
 * create, switch or destroy objects in the middle of Update. Three of the tests compare the whole
 * trace, so an extra, lacking or misplaced call fails them. The last test counts fixed steps
 * against game time instead. Calls stamped 0 come before the first RunFrames.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Writes "frame:label.Callback" for every lifecycle call; the test scripts what happens in Update.
class Traced : public Component
{
  public:
    // Keeps a reference to the trace, not a copy, so the vector must outlive the component,
    // including the callbacks it gets at teardown.
    Traced(std::string _label, std::vector<std::string>& _trace) : m_label(std::move(_label)), m_trace(_trace)
    {
    }
    std::function<void()> onUpdate;

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override
    {
        // Written before the script runs, so that whatever the script causes at once stands after
        // this line, as B's waking does after 1:A.Update.
        Write("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

  private:
    void Write(const char* _callback)
    {
        m_trace.push_back(std::to_string(Time::frameCount) + ":" + m_label + "." + _callback);
    }
    std::string m_label;
    std::vector<std::string>& m_trace;
};
class FixedCounter : public Component
{
  public:
    int count = 0;

  protected:
    void FixedUpdate() override { ++count; }
};
} // namespace

class Lifecycle : public EngineFixture
{
  protected:
    // The loop's teardown still disables and destroys what is left, and writes it here.
    ~Lifecycle() override { loop.reset(); }
    // A member of the derived class is gone before the base destructor runs, so the destructor
    // above resets the loop itself while this vector still exists.
    std::vector<std::string> trace;
};

TEST_F(Lifecycle, ObjectsCreatedDisabledAndDestroyedDuringAnUpdateFollowTheFrameOrder)
{
    GameObject* spawner = GameObject::Create("A");
    Traced* script = spawner->AddComponent<Traced>("A", trace);
    ObjectRef<GameObject> b;
    ObjectRef<GameObject> d;
    script->onUpdate = [&]
    {
        // Frame 1 creates, frame 2 switches B off and D on, frame 3 switches B on and destroys it.
        // Frame 4 changes nothing, which lets the trace show that A and D go on alone.
        switch (Time::frameCount)
        {
        case 1:
        {
            b = GameObject::Create("B");
            b->AddComponent<Traced>("B", trace);
            // C is B's child and is never switched or destroyed by name: its later lines in the
            // trace come through its parent.
            GameObject::Create("C", b.Get())->AddComponent<Traced>("C", trace);
            d = GameObject::Create("D");
            d->SetActive(false);
            d->AddComponent<Traced>("D", trace); // wakes at its first activation
            break;
        }
        case 2:
            b->SetActive(false);
            d->SetActive(true);
            break;
        case 3:
            b->SetActive(true);
            Object::Destroy(b.Get()); // still updated this frame, gone at its end
            break;
        default:
            break;
        }
    };

    RunFrames(4);

    const std::vector<std::string> expected = {
        "0:A.Awake",      "0:A.OnEnable",                                       // created before the loop
        "1:A.Start",      "1:A.Update",                                         //
        "1:B.Awake",      "1:B.OnEnable",   "1:C.Awake",      "1:C.OnEnable",   // created in A's update
        "1:A.LateUpdate",                                                       // B, C not started yet
        "2:B.Start",      "2:C.Start",      "2:A.Update",                       //
        "2:B.OnDisable",  "2:C.OnDisable",  "2:D.Awake",      "2:D.OnEnable",   //
        "2:A.LateUpdate",                                                       //
        "3:D.Start",      "3:A.Update",     "3:B.OnEnable",   "3:C.OnEnable",   // enabled again: no Awake
        "3:B.Update",     "3:C.Update",     "3:D.Update",                       //
        "3:A.LateUpdate", "3:B.LateUpdate", "3:C.LateUpdate", "3:D.LateUpdate", //
        "3:B.OnDisable",  "3:C.OnDisable",  "3:B.OnDestroy",  "3:C.OnDestroy",  // end of frame 3
        "4:A.Update",     "4:D.Update",     "4:A.LateUpdate", "4:D.LateUpdate", //
    };
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(b.IsDestroyed());
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_FALSE(d.IsDestroyed());
}

TEST_F(Lifecycle, DisablingAComponentSkipsItsUpdatesAndRunsOnEnableAgainWithoutAwake)
{
    GameObject* object = GameObject::Create("A");
    Traced* script = object->AddComponent<Traced>("A", trace);
    // Awake and OnEnable ran when the component was added, so OnDisable follows at once, still in
    // frame 0. Start has not run yet and waits for the first frame with the component enabled,
    // here frame 2.
    script->SetEnabled(false);
    EXPECT_FALSE(script->IsActiveAndEnabled());
    RunFrames(1);
    script->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"0:A.Awake", "0:A.OnEnable", "0:A.OnDisable", "1:A.OnEnable",
                                               "2:A.Start", "2:A.Update", "2:A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateDuringAnUpdateStopsTheOtherUpdatesAtOnce)
{
    GameObject* first = GameObject::Create("A");
    Traced* killer = first->AddComponent<Traced>("A", trace);
    ObjectRef<GameObject> victim = GameObject::Create("B");
    victim->AddComponent<Traced>("B", trace);
    killer->onUpdate = [&] { Object::DestroyImmediate(victim.Get()); };
    RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"0:A.Awake", "0:A.OnEnable", "0:B.Awake", "0:B.OnEnable",
                                               "1:A.Start", "1:B.Start", "1:A.Update", "1:B.OnDisable",
                                               "1:B.OnDestroy", "1:A.LateUpdate"}));
    EXPECT_TRUE(victim.IsDestroyed());
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObjectAndItsOtherComponents)
{
    GameObject* object = GameObject::Create("A");
    ObjectRef<Traced> first = object->AddComponent<Traced>("first", trace);
    object->AddComponent<Traced>("second", trace);
    // Asked for before any frame but carried out in frame 1: OnDestroy is stamped 1 and is the
    // very last line of the trace.
    Object::Destroy(first.Get());
    RunFrames(1);
    EXPECT_TRUE(first.IsDestroyed());
    ASSERT_EQ(object->GetComponents<Traced>().size(), 1u);
    EXPECT_EQ(trace.back(), "1:first.OnDestroy");
}

TEST_F(Lifecycle, FixedUpdatesFollowGameTimeAtTheFixedStep)
{
    struct Case
    {
        float timeScale;
        int expectedSteps;
    };
    // One second of frames at 30 per second with a step of 0.02 s.
    const Case cases[] = {{1.0f, 50}, {0.5f, 25}, {0.0f, 0}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.timeScale);
        Time::timeScale = test.timeScale;
        int steps = 0;
        const SubscriptionId id = Scenes().OnFixedStep.Subscribe([&] { ++steps; });
        FixedCounter* counter = GameObject::Create("Body")->AddComponent<FixedCounter>();
        // Thirty frames pass before anything is counted, and the counts cover the next thirty. At
        // scale 1 that is 1 / 0.02 = 50 steps, at 0.5 it is 0.5 / 0.02 = 25, and at 0 game time
        // stands still.
        RunFrames(30);
        const double before = Time::fixedTime;
        steps = 0;
        counter->count = 0;
        RunFrames(30);
        EXPECT_EQ(steps, test.expectedSteps);
        EXPECT_EQ(counter->count, test.expectedSteps);
        EXPECT_NEAR(Time::fixedTime - before, test.expectedSteps * 0.02, 1e-6);
        EXPECT_LE(Time::fixedTime, Time::time + 1e-9);
        // The handler holds a reference to this pass's steps, which ends with the pass, so it must
        // go before the next pass runs frames.
        Scenes().OnFixedStep.Unsubscribe(id);
    }
}
