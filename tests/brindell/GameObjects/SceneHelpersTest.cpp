/*
 * Checks the scene, transform, layer, time, colour and coroutine helpers by building a small
 * object tree in each test and comparing what the helper leaves behind. The tests on EngineFixture
 * create objects in the running engine and call RunFrames where a result needs a frame to pass,
 * such as destruction, resumed routines and components that turn. The colour test needs no engine
 * and works on plain values. Expected numbers follow from the positions, sizes and times set up in
 * the same test.
 */
#include "tests/engine/support/EngineFixture.h"

#include "brindell/GameObjects/Runtime-Extensions/ColorExtensions.h"
#include "brindell/GameObjects/Runtime-Extensions/GameObjectExtensions.h"
#include "brindell/GameObjects/Runtime-Extensions/SceneExtensions.h"
#include "brindell/GameObjects/Runtime-Extensions/TimeExtensions.h"
#include "brindell/GameObjects/Runtime-Extensions/TransformExtensions.h"
#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/render/LineRendererComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/NextFrame.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cmath>

using namespace Brindell::GameObjects;
using Engine::GameObject;

namespace
{
class Marker : public Engine::Component
{
};
// Counts OnEnable calls, which lets a test tell a real activation from a helper call that found
// nothing to do.
class Counter : public Engine::Component
{
  public:
    int activations = 0;

  protected:
    void OnEnable() override { ++activations; }
};
} // namespace

class SceneHelpers : public EngineFixture
{
};

TEST_F(SceneHelpers, ActivationCallsTheEngineOnlyWhenTheOwnFlagDiffers)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    Counter* counter = child->AddComponent<Counter>();
    // The child is already active, so its component was enabled once when it was added. A helper
    // that went through the engine regardless could raise OnEnable again and make the count 2.
    GameObjectExtensions::ExActivate(*child);
    EXPECT_EQ(counter->activations, 1);
    parent->SetActive(false);
    // The inactive parent already makes the child inactive in the hierarchy while its own flag is
    // still true. A helper that compared the hierarchy state would see no difference and leave the
    // flag set, and the child would reappear with its parent.
    GameObjectExtensions::ExSetActiveIfNeeded(*child, false);
    EXPECT_FALSE(child->IsActiveSelf()) << "the own flag changes even under an inactive parent";
    // With a Counter already present the helper returns that same instance instead of adding a
    // second one.
    EXPECT_EQ(GameObjectExtensions::ExAddSingleComponent<Counter>(*child), counter);
}

TEST_F(SceneHelpers, LayersSkipIgnoredSubtreesAndKeepTheLayerOfMarkedObjects)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* ignored = GameObject::Create("Ignored", root);
    GameObject* underIgnored = GameObject::Create("UnderIgnored", ignored);
    GameObject* marked = GameObject::Create("Marked", root);
    GameObject* underMarked = GameObject::Create("UnderMarked", marked);
    marked->AddComponent<Marker>();
    const std::vector<GameObject*> toIgnore = {ignored};
    GameObjectExtensions::LayerMap previous;
    // The two exclusions differ. An object in the ignore list stops the walk, so UnderIgnored
    // stays on layer 0 as well, whereas an object with a Marker keeps its own layer but its
    // children are still visited, so UnderMarked becomes 5.
    GameObjectExtensions::ExSetLayerBut<Marker>(*root, 5, true, &toIgnore, &previous);
    EXPECT_EQ(root->GetLayer(), 5);
    EXPECT_EQ(ignored->GetLayer(), 0);
    EXPECT_EQ(underIgnored->GetLayer(), 0);
    EXPECT_EQ(marked->GetLayer(), 0);
    EXPECT_EQ(underMarked->GetLayer(), 5);
    // The map holds just the objects whose layer was changed, here Root and UnderMarked, which is
    // what a caller needs to put the old layers back.
    EXPECT_EQ(previous.size(), 2u);
    // Without recursion the call stops at Root, so UnderMarked keeps the 5 from the previous call.
    GameObjectExtensions::ExSetLayer(*root, 2, false);
    EXPECT_EQ(root->GetLayer(), 2);
    EXPECT_EQ(underMarked->GetLayer(), 5);
}

TEST_F(SceneHelpers, ChildrenAreDestroyedFromTheLastDownAndPathsJoinNames)
{
    GameObject* tree = GameObject::Create("Tree");
    // References are kept instead of raw pointers because they are tested after the objects are
    // destroyed, when a raw pointer would dangle. A reference to a destroyed object converts to
    // false.
    std::vector<Engine::ObjectRef<GameObject>> children;
    for (int i = 0; i < 5; ++i)
    {
        const std::string index = std::to_string(i);
        children.emplace_back(GameObject::Create("C" + index, tree));
    }
    // The argument 2 leaves the first two children in place: of C0 to C4, C0 and C1 stay and C2,
    // C3 and C4 go.
    TransformExtensions::ExDestroyChildren(tree->GetTransform(), 2);
    // The frame gives destruction that is deferred to the end of a frame time to take effect
    // before the references are read.
    RunFrames(1);
    EXPECT_TRUE(children[0] && children[1]);
    EXPECT_FALSE(children[2] || children[3] || children[4]);

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    EXPECT_EQ(TransformExtensions::ExFullPathTo(&c->GetTransform()), "A/B/C");
    // The given ancestor is not part of the path, so starting from A yields "B/C". By the same
    // rule the path from an object to itself is empty.
    EXPECT_EQ(TransformExtensions::ExFullPathTo(&c->GetTransform(), &a->GetTransform()), "B/C");
    EXPECT_EQ(TransformExtensions::ExFullPathTo(&a->GetTransform(), &a->GetTransform()), "");
    EXPECT_EQ(TransformExtensions::ExFullPathTo(nullptr), "");
}

TEST_F(SceneHelpers, TheBoundingBoxOfASubtreeHoldsEveryRendererBelowIt)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* holder = GameObject::Create("Holder", GameObject::Create("Empty", root));
    // A subtree without renderers gives no box at all rather than a zero-sized one at the origin,
    // which a caller could mistake for a real extent.
    EXPECT_FALSE(TransformExtensions::ExBoundingBoxWithChildren(root->GetTransform())) << "nothing draws yet";

    GameObject* far = GameObject::Create("Far", holder);
    far->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    far->GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    // A cube of edge 2 reaches 1 from its centre. At x = 10 its right side is at 11, and the y
    // scale of 3 lifts its top from 1 to 3.
    far->AddComponent<Engine::MeshRenderer>()->mesh =
        std::make_shared<const Engine::Mesh>(Engine::Mesh::Cube(2.0f));
    auto* line = GameObject::Create("Line", root)->AddComponent<Engine::LineRendererComponent>();
    // Both points lie at x = 0 and the width is zero, so the line adds no thickness: it sets the
    // smallest x to exactly 0 and the smallest z to -6, beyond the cube's -1.
    line->line.points = {{0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, -6.0f}};
    line->line.width = 0.0f;

    const std::optional<Engine::Bounds> box =
        TransformExtensions::ExBoundingBoxWithChildren(root->GetTransform());
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Min().x, 0.0f, 1e-5f) << "the line at the origin";
    EXPECT_NEAR(box->Max().x, 11.0f, 1e-5f) << "the cube two levels down";
    EXPECT_NEAR(box->Max().y, 3.0f, 1e-5f) << "the cube is stretched by its scale";
    EXPECT_NEAR(box->Min().z, -6.0f, 1e-5f);
}

TEST_F(SceneHelpers, FixedStepCountCountsTheFixedStepsThatRan)
{
    int fixedSteps = 0;
    // The event gives the real number of steps, independent of the time values from which the
    // helper derives its own count.
    Scenes().OnFixedStep.Subscribe([&] { ++fixedSteps; });
    for (int frame = 0; frame < 12; ++frame)
    {
        // Comparing after each frame, not once at the end, catches a count that is off by one for
        // a single frame and then recovers.
        RunFrames(1);
        EXPECT_EQ(TimeExtensions::FixedStepCount(), fixedSteps)
            << "game time " << Engine::Time::time << ", fixed time " << Engine::Time::fixedTime;
    }
}

TEST_F(SceneHelpers, ComponentsOfASceneComeRootByRoot)
{
    GameObject* first = GameObject::Create("First");
    GameObject::Create("Inner", first)->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    first->AddComponent<Marker>();
    Engine::Scene& scene = Scenes().GetActiveScene();
    // Three markers exist, on First, Inner and Hidden. Without inactive objects the one on Hidden
    // drops out, leaving 2.
    EXPECT_EQ(SceneExtensions::ExGetComponents<Marker>(scene, false).size(), 2u);
    EXPECT_EQ(SceneExtensions::ExGetComponents<Marker>(scene, true).size(), 3u);
}

TEST_F(SceneHelpers, SharedRoutinesRunOnAPersistentHostMadeOnDemand)
{
    int steps = 0;
    // The counter is a parameter and not a capture: captures live in the lambda object, while
    // parameters are stored in the coroutine frame and remain valid after a suspension. The
    // reference is good as long as steps outlives the routine.
    auto routine = [](int& _steps) -> Engine::Routine
    {
        ++_steps;
        co_await Engine::NextFrame();
        ++_steps;
    };
    // The routine runs at once up to its first co_await, so the first increment is visible before
    // a frame has run. The second one needs the frames below.
    CoroutineRunner::RunCoroutine(routine(steps));
    EXPECT_EQ(steps, 1);
    RunFrames(2);
    EXPECT_EQ(steps, 2);
    // No host was created by this test, so finding one by name shows that the call above made it.
    // It lives in the persistent scene, not in the active one.
    GameObject* host = GameObject::Find("[CoroutineRunner]");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(&host->GetScene(), &Scenes().GetPersistentScene());
}

TEST(ColorExtensions, VariationsFollowTheirFormulas)
{
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Pure red has a grey value of 0.3, and that value goes into each colour channel; blue is
    // checked because it was 0 in the input.
    const Engine::Color grey = ColorExtensions::ExGrayscale(red);
    EXPECT_FLOAT_EQ(grey.r, 0.3f);
    EXPECT_FLOAT_EQ(grey.b, 0.3f);
    // A strength of 0.5 halves the green of 1.0 to 0.5, while alpha is left at 0.7.
    const Engine::Color dark = ColorExtensions::ExDarken({0.5f, 1.0f, 0.2f, 0.7f}, 0.5f);
    EXPECT_FLOAT_EQ(dark.g, 0.5f);
    EXPECT_FLOAT_EQ(dark.a, 0.7f);
    // Each channel moves half of its distance to 1: 0.5 becomes 0.75 and 0 becomes 0.5. The last
    // argument replaces alpha instead of scaling it.
    const Engine::Color light = ColorExtensions::ExLighten({0.5f, 0.0f, 1.0f, 1.0f}, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(light.r, 0.75f);
    EXPECT_FLOAT_EQ(light.g, 0.5f);
    EXPECT_FLOAT_EQ(light.a, 0.25f);
    // The integer alpha is on a scale of 0 to 255, so 51 / 255 gives 0.2.
    EXPECT_FLOAT_EQ(ColorExtensions::ExWithAlphaInt(red, 51).a, 0.2f);
    EXPECT_EQ(TimeExtensions::FixedStepCount(0.5f, 0.02f), 25);
    // 0.05 / 0.02 is 2.5, a tie that goes to 2. Rounding halves up would give 3.
    EXPECT_EQ(TimeExtensions::FixedStepCount(0.05f, 0.02f), 2) << "halves go to even";
}

#include "brindell/GameObjects/Runtime/ObjectLookAt.h"
#include "brindell/GameObjects/Runtime/RotationMatcher.h"

TEST_F(SceneHelpers, FacingComponentsTurnTowardTheTaggedObject)
{
    GameObject* camera = GameObject::Create("Camera");
    // The components are given no reference to the camera; this tag is how they find it.
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // The camera faces +x, although it lies along +z as seen from the origin. This separates the
    // two behaviours: the sign must face toward the camera (+z), and the badge must copy its
    // rotation (+x).
    camera->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject* sign = GameObject::Create("Sign");
    sign->AddComponent<ObjectLookAt>();
    GameObject* turret = GameObject::Create("Turret");
    // From here the camera is straight along +x at the same height, so a turn about the up axis
    // alone is enough to face it.
    turret->GetTransform().SetPosition({-10.0f, 0.0f, 10.0f});
    turret->AddComponent<ObjectLookAt>()->axisMethod = ObjectLookAt::AxisMethod::FreezeLocalYAxis;
    GameObject* badge = GameObject::Create("Badge");
    badge->AddComponent<RotationMatcher>();
    RunFrames(1);
    const glm::vec3 facing = sign->GetTransform().Forward();
    EXPECT_NEAR(facing.z, 1.0f, 1e-4f);
    EXPECT_NEAR(turret->GetTransform().Forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(turret->GetTransform().Up().y, 1.0f, 1e-4f) << "turning about the local up axis only";
    EXPECT_NEAR(badge->GetTransform().Forward().x, camera->GetTransform().Forward().x, 1e-4f);
}
