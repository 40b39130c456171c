// Which platforms keep the objects of a per-platform object disabler.
#include "PlatformTestDevice.h"

#include "brindell/Platforms/Runtime/ObjectDisabler.h"

#include <gtest/gtest.h>

using namespace Brindell::Platforms;
using ZtTest::PretendDevice;

// ShouldDisableAtStart is asked directly, without a scene. It answers true when the strategy is
// the runtime one and no usable skip entry fits the running platform or its fallback.
TEST(ObjectDisabling, SkippedPlatformsKeepTheirObjects)
{
    // 2.7 by 5.85 inches, a diagonal of about 6.4, which is under the seven inches where tablets
    // start. The tablet below comes to about 12.6.
    const DisplayMetrics phone{1080, 2340, 400.0f, 400.0f};
    const DisplayMetrics tablet{1600, 2560, 240.0f, 240.0f};
    // With the flag false and no sub-category, the entry fits phones and tablets alike.
    const PlatformWithSubCategory android{Platform::Android, false, RuntimePlatformSubCategory::Undefined};
    const PlatformWithSubCategory androidTablet{Platform::Android, true,
                                                RuntimePlatformSubCategory::Android_Tablet};
    // A sub-category without its flag makes an entry that fits nothing, not even a tablet. The
    // flag and the sub-category have to be set together.
    const PlatformWithSubCategory strayTablet{Platform::Android, false,
                                              RuntimePlatformSubCategory::Android_Tablet};
    const PlatformWithSubCategory ios{Platform::iOS, false, RuntimePlatformSubCategory::Undefined};
    struct Row
    {
        const char* name;
        Platform running;
        DisplayMetrics metrics;
        // No list at all means that no platform is skipped, so the objects are disabled
        // everywhere.
        std::optional<std::vector<PlatformWithSubCategory>> skipped;
        std::vector<FallbackMatch> fallbacks;
        DisableStrategy strategy;
        // When true, the skip list counts only in development or debug builds. The same Android
        // entry that keeps the objects with false no longer keeps them in a release build.
        bool devOnly;
        bool disables;
    };
    // Android belongs to the mobile group, so this row leads an Android phone to iOS, and a skip
    // list naming only iOS then keeps the objects there too.
    const std::vector<FallbackMatch> mobileToIOS{{PlatformIdentifier::ForGroup(PlatformGroup::Mobile),
                                                  PlatformIdentifier::ForPlatform(Platform::iOS)}};
    const Row rows[] = {
        {"no skip list", Platform::iOS, {}, {}, {}, DisableStrategy::DisableAtRuntime, false, true},
        {"android phone skipped",
         Platform::Android,
         phone,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"android tablet skipped",
         Platform::Android,
         tablet,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"ios not skipped",
         Platform::iOS,
         {},
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"narrowed entry keeps tablets",
         Platform::Android,
         tablet,
         std::vector{androidTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         false},
        {"narrowed entry drops phones",
         Platform::Android,
         phone,
         std::vector{androidTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"stray sub-category skips nothing",
         Platform::Android,
         tablet,
         std::vector{strayTablet},
         {},
         DisableStrategy::DisableAtRuntime,
         false,
         true},
        {"fallback is skipped", Platform::Android, phone, std::vector{ios}, mobileToIOS,
         DisableStrategy::DisableAtRuntime, false, false},
        {"release build ignores a dev-only list",
         Platform::Android,
         phone,
         std::vector{android},
         {},
         DisableStrategy::DisableAtRuntime,
         true,
         true},
        {"build strategy does nothing at run time",
         Platform::iOS,
         {},
         {},
         {},
         DisableStrategy::DisableAtBuild,
         false,
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        PretendDevice device(row.running, "", row.metrics);
        PlatformOverrideFallbacks table;
        table.fallbackMatches = row.fallbacks;
        // Installed for each row, even when empty, so that the fallbacks of one row cannot reach
        // the next.
        PlatformOverrideFallbacks::SetInstance(table);
        ObjectDisabler disabler;
        disabler.skippedPlatforms = row.skipped;
        disabler.disableStrategy = row.strategy;
        disabler.skipForDevOrDebugBuildOnly = row.devOnly;
        EXPECT_EQ(disabler.ShouldDisableAtStart(), row.disables);
    }
}

TEST(ObjectDisabling, AGroupProviderSkipsWhenAnyEntryIsInTheGroup)
{
    PretendDevice device(Platform::Linux);
    ObjectDisabler disabler;
    disabler.skippedPlatforms = std::vector{PlatformWithSubCategory{Platform::Android}};
    // The answer follows the identifier passed in, not the running Linux device: the Android entry
    // lies in the mobile group, so that group is skipped, while no entry lies in the standalone
    // group.
    EXPECT_FALSE(disabler.ShouldApplyToPlatform(PlatformIdentifier::ForGroup(PlatformGroup::Mobile)));
    EXPECT_TRUE(disabler.ShouldApplyToPlatform(PlatformIdentifier::ForGroup(PlatformGroup::Standalone)));
    disabler.disableStrategy = DisableStrategy::DisableAtRuntime;
    // Reset goes back to the build strategy and to no list at all, which is different from an
    // empty list.
    disabler.Reset();
    EXPECT_EQ(disabler.Strategy(), DisableStrategy::DisableAtBuild);
    EXPECT_FALSE(disabler.skippedPlatforms);
}

#include "brindell/Platforms/Runtime/ObjectRemover.h"
#include "tests/engine/support/EngineFixture.h"

namespace
{
// Counts its updates, so a test can tell a component that still runs from one that merely still
// exists.
class Spinner : public Engine::Component
{
  public:
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};
} // namespace

// Runs the modifiers through real activation and frames, where the tests above only ask for the
// decision.
class ObjectModifiersInScenes : public EngineFixture
{
  protected:
    // An inactive holder with the modifier, so that its fields are set before it is created.
    template <class T> T* Holder(Engine::GameObject*& _holder)
    {
        _holder = Engine::GameObject::Create("Holder");
        // Must come before AddComponent: on an active object the modifier would decide with its
        // default fields, before the test could set them.
        _holder->SetActive(false);
        return _holder->AddComponent<T>();
    }
};

TEST_F(ObjectModifiersInScenes, ADisablerSwitchesItsObjectsOffWhenCreatedUnlessThePlatformIsSkipped)
{
    const struct
    {
        const char* name;
        Platform running;
        DisableStrategy strategy;
        // Whether the holder itself is affected. When false, only the listed targets are switched
        // off and the holder stays on.
        bool ownObject;
        bool switchedOff;
    } rows[] = {
        {"listed platform", Platform::Android, DisableStrategy::DisableAtRuntime, true, false},
        {"other platform", Platform::iOS, DisableStrategy::DisableAtRuntime, true, true},
        {"targets only", Platform::iOS, DisableStrategy::DisableAtRuntime, false, true},
        {"build strategy", Platform::iOS, DisableStrategy::DisableAtBuild, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        PretendDevice device(row.running);
        Engine::GameObject* holder = nullptr;
        auto* disabler = Holder<ObjectDisabler>(holder);
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        disabler->skippedPlatforms = std::vector{PlatformWithSubCategory{Platform::Android}};
        disabler->disableStrategy = row.strategy;
        disabler->applyToAttachedGameObject = row.ownObject;
        // The null entry checks that an empty slot in the list is passed over without harm.
        disabler->targetGameObjects = {target, nullptr};
        // The decision is made here, when the holder first becomes active with its fields filled
        // in.
        holder->SetActive(true);
        // The holder goes off only when both flags are set: in the "targets only" row switchedOff
        // is true and ownObject false, so it stays active while the target does not.
        EXPECT_EQ(holder->IsActiveSelf(), !(row.switchedOff && row.ownObject));
        EXPECT_EQ(target->IsActiveSelf(), !row.switchedOff);
        holder->SetActive(true);
        EXPECT_TRUE(holder->IsActiveSelf()) << "decided once: nothing switches it off again";
    }
}

TEST_F(ObjectModifiersInScenes, ARemoverNeverActsWhileTheGameRunsOnAnyPlatform)
{
    // Android is on the skip list and iOS is not, so both outcomes of the list are covered and
    // neither leads to a removal.
    for (const Platform running : {Platform::iOS, Platform::Android})
    {
        PretendDevice device(running);
        Engine::GameObject* holder = nullptr;
        auto* remover = Holder<ObjectRemover>(holder);
        // A reference that tests false once its object is destroyed, where a plain pointer would
        // be left dangling.
        Engine::ObjectRef<Spinner> spinner = holder->AddComponent<Spinner>();
        remover->skippedPlatforms = std::vector{PlatformWithSubCategory{Platform::Android}};
        // The remover lists itself too, so its own survival is checked at the end.
        remover->componentsToRemove = {spinner.Get(), remover};
        holder->SetActive(true);
        // Gives a removal put off to the end of a frame time to happen, and lets the spinner
        // update.
        RunFrames(2);
        ASSERT_TRUE(spinner) << "its list is for the build, not for the running game";
        EXPECT_TRUE(spinner->IsEnabled());
        EXPECT_GT(spinner->updates, 0);
        EXPECT_TRUE(holder->IsActiveSelf()) << "a remover never switches objects off";
        EXPECT_NE(holder->GetComponent<ObjectRemover>(), nullptr);
    }
}
