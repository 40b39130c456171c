/*
 * Runs pooling and its neighbours in a live scene: a pool that lends clones of a model, prefab
 * definitions built on such a pool, identifiers found through a shared registry, and objects that
 * remove themselves. InitializePool comes first, giving the pool its holder and filling it;
 * InstantiateIn then moves clones out to a user and FreeInstance brings them back. After a
 * destruction the tests run a frame before they look, and they watch such objects through
 * ObjectRef, which turns false once its object is gone.
 */
#include "tests/engine/support/EngineFixture.h"

#include "brindell/Collections/Runtime-Pooling/PoolGameObject.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabDatabase.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabPoolComponent.h"
#include "brindell/Collections/Runtime/GameObjectIdentifier.h"
#include "brindell/GameObjects/Runtime/AutoDestroy.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SceneRectTransform.h"

using namespace Brindell::Collections;
using namespace Brindell::Collections::Definitions;
using Brindell::Collections::Pooling::PoolGameObject;
using Brindell::GameObjects::AutoDestroy;
using Engine::GameObject;

namespace
{
class Pooled : public PrefabPoolComponent
{
  public:
    // The clone is a new component with nothing copied, so it starts without a pool source even
    // when its model had one.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Pooled>(); }
};
} // namespace

class PooledObjects : public EngineFixture
{
  protected:
    GameObject* Model(const std::string& _name)
    {
        GameObject* model = GameObject::Create(_name);
        model->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        return model;
    }
    GameObject* Holder() { return GameObject::Create("Holder"); }
};

TEST_F(PooledObjects, APoolingPoolReusesParkedClonesWithTheModelsPlacement)
{
    GameObject* model = Model("Spark");
    GameObject* holder = Holder();
    GameObject* user = GameObject::Create("User");
    // The 2 is the number of clones made by InitializePool. The last argument of -1 leaves pooling
    // on, while the 0 in a later test turns it off.
    PoolGameObject pool(model, 2, -1);
    pool.InitializePool(holder->GetTransform());
    // The pool switches the holder itself off, so it should be an object used for nothing else.
    EXPECT_FALSE(holder->IsActiveSelf());
    EXPECT_EQ(pool.TotalAllocatedCount(), 2);
    EXPECT_EQ(holder->GetTransform().GetChildCount(), 2);

    GameObject* clone = pool.InstantiateIn(&user->GetTransform(), true);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Spark(Clone)-pooled#0");
    EXPECT_TRUE(clone->IsActiveSelf());
    EXPECT_EQ(clone->GetTransform().GetParent(), &user->GetTransform());
    // Position and scale are changed so that the reuse below can show the old placement does not
    // stick to the clone.
    clone->GetTransform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    clone->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
    pool.FreeInstance(clone, true);
    EXPECT_FALSE(clone->IsActiveSelf());
    EXPECT_EQ(clone->GetTransform().GetParent(), &holder->GetTransform());

    // Free clones wait in a queue. #1 has been waiting since the start and #0 went to the back
    // when it was freed, so #1 comes now and #0 on the next call.
    GameObject* second = pool.InstantiateIn(&user->GetTransform(), true);
    EXPECT_EQ(second->GetName(), "Spark(Clone)-pooled#1") << "the oldest free clone comes first";
    // The given position replaces the 9s left from the last use, and the scale is back from 4 to
    // the model's 1.
    GameObject* third =
        pool.InstantiateIn(&user->GetTransform(), {5.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), true);
    EXPECT_EQ(third, clone);
    EXPECT_EQ(third->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(third->GetTransform().GetPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
    // With false the clone is made outside the pool, and its name lacks the "-pooled#" ending and
    // number.
    EXPECT_EQ(pool.InstantiateIn(nullptr, false)->GetName(), "Spark(Clone)")
        << "a plain clone outside the pool";
}

TEST_F(PooledObjects, AReusedCloneGetsTheModelsInterfaceRectangleBack)
{
    GameObject* model = Model("Row");
    Engine::UI::RectTransform& rect = model->AddComponent<Engine::UI::SceneRectTransform>()->rect;
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -40.0f};
    rect.sizeDelta = {-20.0f, 80.0f};
    PoolGameObject pool(model, 1, -1);
    pool.InitializePool(Holder()->GetTransform());

    GameObject* clone = pool.InstantiateIn(nullptr, true);
    // This reference is still used after the clone has been freed and lent again. That works
    // because the pool holds one clone and the ASSERT below confirms that the same object came
    // back.
    Engine::UI::RectTransform& used = clone->GetComponent<Engine::UI::SceneRectTransform>()->rect;
    used.anchorMin = used.anchorMax = used.pivot = {0.5f, 0.5f};
    used.anchoredPosition = {300.0f, 300.0f};
    used.sizeDelta = {10.0f, 10.0f};
    pool.FreeInstance(clone, true);
    ASSERT_EQ(pool.InstantiateIn(nullptr, true), clone);
    // The model's rectangle was not touched since it was set up, so it serves as the expected
    // value.
    EXPECT_EQ(used.anchorMin, rect.anchorMin);
    EXPECT_EQ(used.anchorMax, rect.anchorMax);
    EXPECT_EQ(used.pivot, rect.pivot);
    EXPECT_EQ(used.anchoredPosition, rect.anchoredPosition);
    EXPECT_EQ(used.sizeDelta, rect.sizeDelta);
}

TEST_F(PooledObjects, WithoutPoolingEveryCloneIsPlainAndFreeingDestroysIt)
{
    GameObject* model = Model("Puff");
    // Three clones are asked for, but the 0 switches pooling off and nothing is made in advance.
    PoolGameObject pool(model, 3, 0);
    pool.InitializePool(Holder()->GetTransform());
    EXPECT_EQ(pool.TotalAllocatedCount(), 0);
    // A plain pointer could not tell that the object has been destroyed, so the clone is held by
    // an ObjectRef.
    Engine::ObjectRef<GameObject> clone = pool.InstantiateIn(nullptr, true);
    ASSERT_TRUE(clone);
    pool.FreeInstance(clone.Get(), true);
    RunFrames(1);
    EXPECT_FALSE(clone);
}

TEST_F(PooledObjects, ClonesDestroyedBehindThePoolsBackAreSkipped)
{
    GameObject* model = Model("Dust");
    GameObject* holder = Holder();
    PoolGameObject pool(model, 1, -1);
    pool.InitializePool(holder->GetTransform());
    // GetChild gives a transform, and the clone is reached through it because the pool has not
    // handed it out yet.
    GameObject* parked =
        holder->GetTransform().GetChild(0) ? &holder->GetTransform().GetChild(0)->GetGameObject() : nullptr;
    ASSERT_NE(parked, nullptr);
    // The pool is not told, so its queue still has an entry for this clone. The next request must
    // pass over it and make a new one; the numbering goes on, so that one is #1.
    Engine::Object::Destroy(parked);
    RunFrames(1);
    GameObject* fresh = pool.InstantiateIn(nullptr, true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetName(), "Dust(Clone)-pooled#1");
    EXPECT_EQ(pool.ReservedCount(), 1);

    // The model is switched off before the second pool is built, and clones lent by that pool stay
    // off as well.
    model->SetActive(false);
    PoolGameObject inactive(model, 1, -1);
    inactive.InitializePool(Holder()->GetTransform());
    EXPECT_FALSE(inactive.InstantiateIn(nullptr, true)->IsActiveSelf())
        << "an inactive model gives inactive clones";
}

TEST_F(PooledObjects, TemplateDefinitionsHandClonesBackOrDestroyThem)
{
    GameObject* model = Model("Burst");
    model->AddComponent<Pooled>();
    GameObject* holder = Holder();
    PrefabDefinition pooledDefinition;
    // The third argument is the pool size: 3 gives a maximum of -1, while 0 gives 0 and with it no
    // pooling.
    pooledDefinition.Init("burst", model, 3, {});
    EXPECT_EQ(pooledDefinition.MaximumPoolSizeToUse(), -1);
    PrefabDefinition plainDefinition;
    plainDefinition.Init("plain", model, 0, {});
    EXPECT_EQ(plainDefinition.MaximumPoolSizeToUse(), 0);

    pooledDefinition.InitializePool(&holder->GetTransform());
    GameObject* clone = pooledDefinition.InstantiateInSync(nullptr, true);
    auto* component = clone->GetComponent<Pooled>();
    ASSERT_NE(component, nullptr);
    // Lending sets the source on the component. That is how the component knows later, with no
    // help from its user, where to go back to.
    EXPECT_EQ(component->PrefabPoolSource(), &pooledDefinition);
    // Handing back clears the source and switches the object off.
    component->FreePoolInstanceOrDestroy();
    EXPECT_EQ(component->PrefabPoolSource(), nullptr);
    EXPECT_FALSE(clone->IsActiveSelf());

    // A clone made without the pool has no source, so the same call destroys it. Users can
    // therefore free either kind in the same way.
    Engine::ObjectRef<GameObject> unpooled = pooledDefinition.InstantiateInSync(nullptr, false);
    unpooled->GetComponent<Pooled>()->FreePoolInstanceOrDestroy();
    RunFrames(1);
    EXPECT_FALSE(unpooled) << "a clone made without the pool is destroyed";

    Engine::LogCapture log;
    // This clone is destroyed while it still carries its source, which is logged as an error
    // naming the definition. Lent clones have to be handed back and not destroyed directly.
    GameObject* leaked = pooledDefinition.InstantiateInSync(nullptr, true);
    Engine::Object::Destroy(leaked);
    RunFrames(1);
    EXPECT_TRUE(
        log.Contains("prefabPoolSource is still defined upon destruction and instance could not be released: "
                     "\"PrefabDefinition(burst)\""));
    log.Clear();
    pooledDefinition.DeInitializePool();
    RunFrames(1);
}

TEST_F(PooledObjects, TemplateDefinitionsPlaceTypedClonesHandedToTheirCallbacks)
{
    GameObject* model = Model("Flare");
    model->AddComponent<Pooled>();
    GameObject* holder = Holder();
    GameObject* user = GameObject::Create("User");
    // The parent sits at a height of 100 so that world and local positions differ: if (2, 0, 0)
    // were taken as local, the clone would end up at y = 100 and not 0.
    user->GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
    PrefabDefinition definition;
    definition.Init("flare", model, 1, {});
    definition.InitializePool(&holder->GetTransform());

    Pooled* handed = nullptr;
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The callback writes to a local variable by reference, which is fine because it runs before
    // this call returns. A callback that may run later must not capture locals this way.
    definition.InstantiateInAsync<Pooled>([&](Pooled* _clone) { handed = _clone; }, &user->GetTransform(),
                                          glm::vec3(2.0f, 0.0f, 0.0f), turned);
    ASSERT_NE(handed, nullptr) << "a model given by code is there at once";
    EXPECT_EQ(handed->PrefabPoolSource(), &definition);
    EXPECT_EQ(handed->GetTransform().GetParent(), &user->GetTransform());
    const glm::vec3 position = handed->GetTransform().GetPosition();
    EXPECT_NEAR(position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(position.y, 0.0f, 1e-4f) << "the world position, not the local one";
    // The dot product of two unit quaternions is 1 when they are the same rotation with the same
    // sign.
    EXPECT_NEAR(glm::dot(handed->GetTransform().GetRotation(), turned), 1.0f, 1e-5f);

    Pooled* synchronous = definition.InstantiateInSync<Pooled>(nullptr, glm::vec3(0.0f, 0.0f, 7.0f), turned);
    ASSERT_NE(synchronous, nullptr);
    // The pool was filled with a single clone and it is still lent, so the request is met by
    // growing and not by returning null.
    EXPECT_NE(synchronous, handed) << "the only parked clone is in use: a new one is made";
    EXPECT_NEAR(synchronous->GetTransform().GetPosition().z, 7.0f, 1e-5f);
    // Both clones go back before the pool is taken down, since a clone destroyed with its source
    // still set logs an error.
    synchronous->FreePoolInstanceOrDestroy();
    handed->FreePoolInstanceOrDestroy();
    definition.DeInitializePool();
    RunFrames(1);
}

TEST_F(PooledObjects, IdentifiersRegisterHideThemselvesAndAreFoundByIdOrFilter)
{
    GameObject* panel = GameObject::Create("Panel");
    GameObject* first = GameObject::Create("Door", panel);
    GameObject* second = GameObject::Create("Door", panel);
    GameObject* third = GameObject::Create("Panel", panel);
    auto* shown = first->AddComponent<GameObjectIdentifier>("door", Tags::TagList{"exit"});
    auto* twin = second->AddComponent<GameObjectIdentifier>("door", Tags::TagList{"exit", "locked"});
    auto* unnamed = third->AddComponent<GameObjectIdentifier>();
    EXPECT_FALSE(first->IsActiveSelf()) << "an identifier that was not asked to show hides its object";
    // Activate shows the object again; the twin is left as it is and is found by id all the same.
    shown->Activate();
    EXPECT_TRUE(first->IsActiveSelf());
    // An identifier given no id still ends up with one that is not empty.
    EXPECT_EQ(unnamed->Id(), "Panel2");

    std::vector<GameObjectIdentifier*> found;
    GameObjectIdentifier::FillWithId("door", found);
    EXPECT_EQ(found, (std::vector<GameObjectIdentifier*>{shown, twin}));
    // The vector is emptied between queries so that the results of one do not mix with the next.
    found.clear();
    // The text is a tag filter, tested against the tags of each identifier: the twin has "exit"
    // too, but its "locked" rules it out.
    GameObjectIdentifier::FillWithFilter("exit && !locked", found);
    EXPECT_EQ(found, (std::vector<GameObjectIdentifier*>{shown}));

    GameObject* never = GameObject::Create("Never");
    // The object is switched off before the component is added, so it has not been active while
    // carrying an identifier, and registration does not take place.
    never->SetActive(false);
    never->AddComponent<GameObjectIdentifier>("ghost", Tags::TagList{});
    found.clear();
    GameObjectIdentifier::FillWithId("ghost", found);
    EXPECT_TRUE(found.empty()) << "an object never active is never registered";
    // Destroying the parent takes its children with it, and their identifiers must leave the
    // registry, or a query would return dangling pointers.
    Engine::Object::Destroy(panel);
    RunFrames(1);
    found.clear();
    GameObjectIdentifier::FillWithId("door", found);
    EXPECT_TRUE(found.empty());
}

TEST_F(PooledObjects, EffectsRemoveThemselvesAfterTheirDelayOrParticles)
{
    GameObject* instant = GameObject::Create("Instant");
    // The object stays off while the fields are set, because AutoDestroy acts as soon as it is
    // enabled and would otherwise start with its defaults.
    instant->SetActive(false);
    auto* now = instant->AddComponent<AutoDestroy>();
    now->destructionType = AutoDestroy::DestructionType::Disable;
    instant->SetActive(true);
    EXPECT_FALSE(instant->IsActiveSelf()) << "a delay of 0 removes while enabling";

    GameObject* delayed = GameObject::Create("Delayed");
    delayed->SetActive(false);
    auto* countdown = delayed->AddComponent<AutoDestroy>();
    countdown->destructionType = AutoDestroy::DestructionType::Disable;
    countdown->destructionDelay = 0.5f;
    delayed->SetActive(true);
    // Nine frames pass before the restart and must not count. Afterwards the object is still there
    // at 10 frames and gone by 20.
    RunFrames(9);
    countdown->SetEnabled(false);
    countdown->SetEnabled(true);
    RunFrames(10);
    EXPECT_TRUE(delayed->IsActiveSelf()) << "re-enabling starts a new full delay";
    RunFrames(10);
    EXPECT_FALSE(delayed->IsActiveSelf());

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->SetActive(false);
    auto* effect = sparks->AddComponent<Engine::VisualEffect>();
    effect->SetAliveParticleCount(10);
    auto* watcher = sparks->AddComponent<AutoDestroy>();
    watcher->method = AutoDestroy::DestructionStrategy::BasedOnVisualEffectDuration;
    watcher->referenceVisualEffect = effect;
    watcher->noAliveParticleDuration = 0.5f;
    Engine::ObjectRef<GameObject> sparksRef = sparks;
    sparks->SetActive(true);
    // These 40 frames are longer than the wait, as 20 empty ones are enough further down. The
    // object survives because the wait runs only while no particle is alive.
    RunFrames(40);
    EXPECT_TRUE(sparksRef);
    effect->SetAliveParticleCount(0);
    RunFrames(10);
    EXPECT_TRUE(sparksRef);
    // One frame with a live particle separates two runs of 10 empty frames. If the runs were added
    // up, the object could be gone after the second; it takes 20 in a row here.
    effect->SetAliveParticleCount(1);
    RunFrames(1);
    effect->SetAliveParticleCount(0);
    RunFrames(10);
    EXPECT_TRUE(sparksRef) << "a frame with live particles restarts the wait";
    RunFrames(10);
    EXPECT_FALSE(sparksRef) << "no live particle for the whole wait: destroyed, as it has no pool";

    Engine::LogCapture log;
    GameObject* broken = GameObject::Create("Broken");
    broken->SetActive(false);
    // The method needs a particle system and none is set. The object is then removed with an error
    // that names it, so that a wrong setup does not leave it in the scene for good.
    broken->AddComponent<AutoDestroy>()->method =
        AutoDestroy::DestructionStrategy::BasedOnParticleSystemDuration;
    Engine::ObjectRef<GameObject> brokenRef = broken;
    broken->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(brokenRef);
    EXPECT_TRUE(log.Contains("AutoDestroy: Reference particle system should not be null for object Broken"));
}
