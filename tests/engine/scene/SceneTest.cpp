/*
 * Checks how scenes own, find, copy and place objects. The scene tests register build functions by
 * name, load or unload through the scene manager and look at what is left. The lookup and clone
 * tests attach Counter components and compare the pointers they get back. The transform tests move
 * and reparent objects and compare the result with worked-out values or with a product of local
 * matrices. ObjectRef is used where an object is destroyed on the way, since a raw pointer could
 * not be asked about it afterwards.
 */
#include "tests/engine/support/EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/ClonableComponent.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Counts its wakings and notes what it saw on waking, so a test can see whether and when Awake
// ran. value is plain data that a copy must carry over, while partner is a pointer that must
// change in the copy.
class Counter : public ClonableComponent<Counter>
{
  public:
    int awakeCount = 0;
    int value = 0;
    // A reference inside the copied hierarchy, which a clone must point at its own copy.
    Counter* partner = nullptr;
    // Set in Awake from the first child and left null if there is none at that moment, so a filled
    // value shows that the child was attached before Awake ran.
    GameObject* awakeSawChild = nullptr;

    // The map leads from an original to its copy: for a clone of Crate, the prefab's Lid counter
    // goes in and the clone's Lid counter comes out.
    void RemapReferences(const CloneMap& _map) override { partner = _map.Resolve(partner); }

  protected:
    void Awake() override
    {
        ++awakeCount;
        if (GetTransform().GetChildCount() > 0)
            awakeSawChild = &GetTransform().GetChild(0)->GetGameObject();
    }
};

// Derives from Component directly and not from ClonableComponent, so Instantiate leaves it out of
// the copy and logs a warning.
class NotClonable : public Component
{
};

bool Near(const glm::vec3& _a, const glm::vec3& _b)
{
    return glm::all(glm::epsilonEqual(_a, _b, 1e-4f));
}
} // namespace

class SceneLayer : public EngineFixture
{
};

TEST_F(SceneLayer, ObjectsAreDestroyedWithTheirSceneAndPersistentOnesSurviveALoad)
{
    Scenes().RegisterScene("Menu", [](Scene&) { GameObject::Create("MenuRoot"); });
    Scenes().RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    Scene* menu = Scenes().LoadSceneAdditive("Menu");
    ASSERT_NE(menu, nullptr);
    ObjectRef<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(menuRoot);
    EXPECT_EQ(&menuRoot->GetScene(), menu);
    ObjectRef<GameObject> keeper = GameObject::Create("Keeper");
    Scenes().DontDestroyOnLoad(*keeper);
    ObjectRef<GameObject> mainObject = GameObject::Create("InMain");
    EXPECT_EQ(&mainObject->GetScene(), &Scenes().GetActiveScene());

    Scenes().LoadScene("Game");
    RunFrames(1);
    EXPECT_TRUE(menuRoot.IsDestroyed());
    EXPECT_TRUE(mainObject.IsDestroyed());
    EXPECT_TRUE(keeper);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(Scenes().GetActiveScene().GetName(), "Game");
    // Keeper is still alive, yet only Game is counted: the place that holds persistent objects is
    // not listed among the loaded scenes.
    ASSERT_EQ(Scenes().GetLoadedScenes().size(), 1u);
}

TEST_F(SceneLayer, AsyncLoadCompletesInTheNextFrameAndTheLastSceneCannotBeUnloaded)
{
    // A scene may be registered without a build function. It takes build index 0, so Game gets 1,
    // the number used for the load below.
    Scenes().RegisterScene("Boot", nullptr);
    Scenes().RegisterScene("Game", [](Scene&) { GameObject::Create("GameRoot"); });
    auto operation = Scenes().LoadSceneAdditiveAsync(1);
    bool completed = false;
    operation->OnCompleted([&](SceneLoadOperation& _done) { completed = _done.GetScene() != nullptr; });
    EXPECT_FALSE(operation->IsDone());
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation->GetScene()->GetBuildIndex(), 1);

    LogCapture log;
    // Two scenes are loaded here, so the active one may go and the other takes its place. The
    // second unload would leave none, so it returns false and logs.
    EXPECT_TRUE(Scenes().UnloadScene(Scenes().GetActiveScene()));
    EXPECT_EQ(&Scenes().GetActiveScene(), operation->GetScene());
    EXPECT_FALSE(Scenes().UnloadScene(*operation->GetScene()));
    EXPECT_TRUE(log.Contains("last loaded scene"));
}

TEST_F(SceneLayer, APreparedSceneShowsAFrameThenRunsOneStepAFrameAndItsProgressFollowsTheWeights)
{
    std::vector<std::string> ran;
    Scenes().RegisterScene("Boot", nullptr);
    // The build function is given first but runs last, after the preparation steps. The number in
    // each step is its weight in the progress.
    Scenes().RegisterScene("Game", [&](Scene&) { ran.push_back("build"); },
                           {{"content", 3.0f, [&] { ran.push_back("content"); }},
                            {"fonts", 1.0f, [&] { ran.push_back("fonts"); }}});
    auto operation = Scenes().LoadSceneAdditiveAsync("Game");
    std::vector<float> progress;
    // After the first frame, one step runs per frame. The steps fill the progress up to 0.9 by
    // weight: content brings it to 0.9 * 3 / (3 + 1) = 0.675, fonts to 0.9, and the build to 1.
    for (int frame = 0; frame < 4; ++frame)
    {
        RunFrames(1);
        progress.push_back(operation->Progress());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"content", "fonts", "build"}));
    // The first frame is shown before any work, so that it shows the loading screen at once.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f * 0.75f, 0.9f, 1.0f}));
    EXPECT_TRUE(operation->IsDone());

    // A plain load runs every step at once.
    ran.clear();
    Scenes().LoadSceneAdditive("Game");
    EXPECT_EQ(ran, (std::vector<std::string>{"content", "fonts", "build"}));
}

TEST_F(SceneLayer, FindSkipsInactiveObjectsAndFollowsPaths)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* title = GameObject::Create("Title", panel);
    title->SetTag("Heading");
    EXPECT_EQ(GameObject::Find("Title"), title);
    // GameObject::Find takes a path that begins with the root's own name, while Transform::Find
    // starts below the transform it is called on, so Root is left out there.
    EXPECT_EQ(GameObject::Find("Root/Panel/Title"), title);
    EXPECT_EQ(root->GetTransform().Find("Panel/Title"), &title->GetTransform());
    EXPECT_EQ(GameObject::FindWithTag("Heading"), title);
    panel->SetActive(false);
    EXPECT_FALSE(title->IsActiveInHierarchy());
    EXPECT_TRUE(title->IsActiveSelf());
    EXPECT_EQ(GameObject::Find("Title"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Heading"), nullptr);
    // Unlike the searches by name and tag, a path followed from a transform still reaches objects
    // that are switched off.
    EXPECT_EQ(root->GetTransform().Find("Panel/Title"), &title->GetTransform());
}

TEST_F(SceneLayer, ComponentLookupsWalkTheHierarchyAndSkipInactiveObjectsUnlessAsked)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandChild = GameObject::Create("GrandChild", child);
    Counter* below = grandChild->AddComponent<Counter>();
    Counter* above = root->AddComponent<Counter>();
    EXPECT_EQ(child->GetComponentInChildren<Counter>(), below);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), above); // itself first
    EXPECT_EQ(child->GetComponentInParent<Counter>(), above);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u);
    // Turns off GrandChild with it, so only the counter on Root is left for lookups that skip
    // inactive objects. Passing true brings the other one back.
    child->SetActive(false);
    EXPECT_EQ(child->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(child->GetComponentInChildren<Counter>(true), below);
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(true).size(), 2u);
}

// The scene keeps what it found of a type: components made or destroyed since are found or gone at the next
// look, in the order they were made, and switching an object off still hides its components.
TEST_F(SceneLayer, FoundComponentsFollowTheOnesMadeAndDestroyedInTheOrderTheyWereMade)
{
    GameObject* a = GameObject::Create("A");
    Counter* first = a->AddComponent<Counter>();
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(), std::vector<Counter*>{first});
    GameObject* b = GameObject::Create("B");
    Counter* second = b->AddComponent<Counter>();
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(), (std::vector<Counter*>{first, second}));
    EXPECT_EQ(Scenes().FindObjectOfType<Counter>(), first);
    // Takes effect at once, so the very next lookup must already leave first out, with no frame in
    // between.
    Object::DestroyImmediate(a);
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(), std::vector<Counter*>{second});
    EXPECT_EQ(Scenes().FindObjectOfType<Counter>(), second);
    b->SetActive(false);
    EXPECT_TRUE(Scenes().FindObjectsOfType<Counter>().empty());
    EXPECT_EQ(Scenes().FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(true), std::vector<Counter*>{second});
    Counter* third = b->AddComponent<Counter>();
    EXPECT_EQ(Scenes().FindObjectsOfType<Counter>(true), (std::vector<Counter*>{second, third}));
}

TEST_F(SceneLayer, InstantiateCopiesTheHierarchyWakesItWholeAndRemapsInnerReferences)
{
    GameObject* prefab = Scenes().CreateGameObject("Crate", &Scenes().GetPrefabScene());
    GameObject* lid = GameObject::Create("Lid", prefab);
    Counter* body = prefab->AddComponent<Counter>();
    Counter* lidCounter = lid->AddComponent<Counter>();
    lid->AddComponent<NotClonable>();
    body->value = 7;
    body->partner = lidCounter;
    lid->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(body->awakeCount, 0); // prefabs never wake
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);

    LogCapture log;
    GameObject* clone = GameObject::Instantiate(*prefab);
    EXPECT_EQ(clone->GetName(), "Crate(Clone)");
    EXPECT_EQ(&clone->GetScene(), &Scenes().GetActiveScene());
    Counter* cloneBody = clone->GetComponent<Counter>();
    ASSERT_NE(cloneBody, nullptr);
    Transform* cloneLid = clone->GetTransform().Find("Lid");
    ASSERT_NE(cloneLid, nullptr);
    EXPECT_EQ(cloneBody->value, 7);
    EXPECT_EQ(cloneBody->awakeCount, 1);
    // The clone's Awake found the clone's own Lid, so the hierarchy was in place before this
    // component woke.
    EXPECT_EQ(cloneBody->awakeSawChild, &cloneLid->GetGameObject());
    EXPECT_EQ(cloneBody->partner, cloneLid->GetGameObject().GetComponent<Counter>());
    EXPECT_EQ(cloneLid->GetGameObject().GetComponent<NotClonable>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be cloned"));
    EXPECT_TRUE(Near(cloneLid->GetPosition(), {0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(body->awakeCount, 0);

    // Through one of its components, at a place: the copy's matching component comes back.
    Counter* placed = GameObject::Instantiate(*body, &clone->GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, body);
    EXPECT_EQ(placed->GetTransform().GetParent(), &clone->GetTransform());
    // Copying through a component has to return the copy of that component; this one cannot be
    // cloned, so the result is null.
    EXPECT_EQ(GameObject::Instantiate(*lid->GetComponent<NotClonable>()), nullptr);
    GameObject* moved =
        GameObject::Instantiate(*prefab, glm::vec3(5.0f, 0.0f, 0.0f), Transform::Euler({0, 90, 0}));
    // A turn about y leaves an offset along y as it is, so Lid ends at (5, 0, 0) + (0, 1, 0).
    EXPECT_TRUE(Near(moved->GetTransform().Find("Lid")->GetPosition(), {5.0f, 1.0f, 0.0f}));
}

TEST_F(SceneLayer, SetParentKeepsTheWorldPlacementOrTheLocalOneAndRefusesCycles)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    GameObject* stays = GameObject::Create("Stays");
    stays->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // Keeps the world placement by default, so the local values change instead: under a parent
    // scaled by 2 the local scale must become 0.5 for the world scale to stay 1.
    stays->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_TRUE(Near(stays->GetTransform().GetPosition(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(stays->GetTransform().GetLossyScale(), glm::vec3(1.0f)));

    GameObject* local = GameObject::Create("Local");
    local->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    // With false the local numbers stay and the world placement changes: (0, 0, 1) is scaled to
    // (0, 0, 2), turned to (2, 0, 0) and moved by the parent's 10 to x = 12.
    local->GetTransform().SetParent(&parent->GetTransform(), false);
    // One unit forward of a parent turned a quarter right and scaled twice is two units along +x.
    EXPECT_TRUE(Near(local->GetTransform().GetPosition(), {12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(local->GetTransform().GetSiblingIndex(), 1);
    local->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent->GetTransform().GetChild(0), &local->GetTransform());

    LogCapture log;
    // Local is already a child of Parent, so this would close a loop, and a walk up the parents
    // would never end. The call is refused with a log line and Parent stays at the root.
    parent->GetTransform().SetParent(&local->GetTransform());
    EXPECT_EQ(parent->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot go under itself"));
}

TEST_F(SceneLayer, AWorldMatrixReadBeforeAChangeAnywhereAboveItFollowsThatChange)
{
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle");
    GameObject* leaf = GameObject::Create("Leaf");
    GameObject* other = GameObject::Create("Other");
    other->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    middle->GetTransform().SetParent(&top->GetTransform());
    leaf->GetTransform().SetParent(&middle->GetTransform());
    leaf->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    Transform& t = top->GetTransform();
    Transform& m = middle->GetTransform();
    Transform& l = leaf->GetTransform();
    // The changes run in this order and add up, each starting from the state the one before it
    // left. Middle leaves top for other and then for the root, so a change to top placed after
    // that would no longer reach leaf.
    const struct
    {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"top's local position",
         [&] {
             t.SetLocalPosition({1.0f, 2.0f, 3.0f});
         }},
        {"top's local rotation",
         [&] {
             t.SetLocalRotation(Transform::Euler({0.0f, 90.0f, 0.0f}));
         }},
        {"middle's local scale", [&] { m.SetLocalScale(glm::vec3(2.0f)); }},
        {"middle's euler angles",
         [&] {
             m.SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
         }},
        {"middle's world position",
         [&] {
             m.SetPosition({4.0f, 0.0f, 0.0f});
         }},
        {"middle's world rotation",
         [&] {
             m.SetRotation(Transform::Euler({0.0f, 0.0f, 45.0f}));
         }},
        {"middle turned",
         [&] {
             m.Rotate({0.0f, 10.0f, 0.0f});
         }},
        {"top translated",
         [&] {
             t.Translate({0.0f, 1.0f, 0.0f});
         }},
        {"middle looking elsewhere",
         [&] {
             m.LookAt({9.0f, 9.0f, 9.0f});
         }},
        {"middle under another parent", [&] { m.SetParent(&other->GetTransform()); }},
        {"middle at the root, keeping its local placement", [&] { m.SetParent(nullptr, false); }},
        {"leaf's own position",
         [&] {
             l.SetLocalPosition({0.0f, 3.0f, 0.0f});
         }},
    };
    for (const auto& change : changes)
    {
        (void)l.GetLocalToWorldMatrix();
        // The read just before this is essential: it makes leaf work out its matrix before the
        // change, so a value kept from then and not renewed shows up below as a mismatch.
        change.apply();
        // Worked out afresh from local matrices, with each ancestor multiplied on the left on the
        // way up: top * middle * leaf. No world matrix goes into it, so a stale one cannot spoil
        // the expected value.
        glm::mat4 expected = l.GetLocalMatrix();
        for (const Transform* above = l.GetParent(); above != nullptr; above = above->GetParent())
            expected = above->GetLocalMatrix() * expected;
        const glm::mat4 world = l.GetLocalToWorldMatrix();
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(Near(glm::vec3(world[column]), glm::vec3(expected[column])) &&
                        std::abs(world[column].w - expected[column].w) < 1e-4f)
                << "after " << change.change;
        EXPECT_TRUE(Near(l.GetPosition(), glm::vec3(expected[3]))) << "after " << change.change;
    }
}

TEST_F(SceneLayer, ReparentingUnderAnInactiveObjectDisablesTheComponents)
{
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* moving = GameObject::Create("Moving");
    Counter* counter = moving->AddComponent<Counter>();
    EXPECT_TRUE(counter->IsActiveAndEnabled());
    // Neither the object nor the component is switched itself. Their state follows the new parent
    // and comes back at the root, without a second Awake.
    moving->GetTransform().SetParent(&hidden->GetTransform());
    EXPECT_FALSE(counter->IsActiveAndEnabled());
    moving->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(counter->IsActiveAndEnabled());
    EXPECT_EQ(counter->awakeCount, 1);
}

TEST(TransformRotation, EulerAnglesRoundTripInTheirUsualRange)
{
    // The angles must come back as the same numbers, 350 as 350 and not as -10. An equal rotation
    // written with other angles would fail.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}};
    for (const glm::vec3& degrees : cases)
    {
        const glm::vec3 back = Transform::ToEulerAngles(Transform::Euler(degrees));
        EXPECT_TRUE(Near(back, degrees)) << degrees.x << " " << degrees.y << " " << degrees.z
                                         << " came back as " << back.x << " " << back.y << " " << back.z;
    }
    // A quarter turn about y takes forward to right; the look rotation inverts it.
    EXPECT_TRUE(Near(Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(Transform::LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    // Looking straight along y is the edge case: an up vector along y gives no sideways direction
    // there, yet forward must still come out right.
    EXPECT_TRUE(Near(Transform::LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0}));
}
