// The developer menu's level commands on the main menu: they act on the cube in front of the level
// select only, lock and unlock it with its animation, and gild it and take the gold back.
#include "tests/game/frontend/MenuFixture.h"

#include "engine/scene/GameObject.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/frontend/LevelViz.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::DevTools::ZT2DebugShortcuts;

namespace
{
// With W1-1 and W1-2 won, W1-3 is unlocked and is the cube in front when the level select opens.
class DeveloperLevelCommands : public ZtTest::MenuFixture
{
  protected:
    DeveloperLevelCommands()
    {
        Brindell::DebugTools::DeveloperMode::SetOn(true);
        WonUpTo({"W1-1", "W1-2"});
        BuildMenu();
        developer = Engine::GameObject::Create("Developer")->AddComponent<ZT2DebugShortcuts>();
    }
    bool RecordedUnlocked(const std::string& _id) const { return Profile().IsLevelUnlocked(_id); }
    // A level without a record comes back as a default one, so a false gold here does not prove
    // that a record exists.
    Brindell::Zintar2::SaveSystem::LevelProgression Record(const std::string& _id) const
    {
        Brindell::Zintar2::SaveSystem::LevelProgression record;
        Profile().TryGetProgressionForLevel(_id, record);
        return record;
    }

    ZT2DebugShortcuts* developer = nullptr;
};
} // namespace

TEST_F(DeveloperLevelCommands, OutsideTheLevelSelectTheyDoNothing)
{
    // The landing section has no cube in front. W1-3 must stay unlocked and the won W1-2 must not
    // turn gold.
    ASSERT_EQ(Menu().CurrentSection(), Section::landing);
    developer->ToggleSelectedLevelLockStatus();
    developer->ToggleSelectedLevelGoldStatus();
    EXPECT_TRUE(RecordedUnlocked("W1-3"));
    EXPECT_FALSE(Record("W1-2").gold);
}

TEST_F(DeveloperLevelCommands, TheCubeInFrontIsLockedAndUnlockedWithItsAnimation)
{
    OpenLevelSelect();
    ASSERT_EQ(SelectedId(), "W1-3");
    // Held across both toggles, so the checks show that the same cube changes and is not replaced.
    Brindell::Zintar2::FrontEnd::LevelViz* cube = Levels().SelectedLevel();
    developer->ToggleSelectedLevelLockStatus();
    // The look follows through an animation, so frames have to pass before the visual state is
    // compared with the record.
    RunFrames(30);
    EXPECT_FALSE(RecordedUnlocked("W1-3"));
    EXPECT_FALSE(cube->IsUnlocked());
    EXPECT_FALSE(cube->IsVisuallyUnlocked());

    developer->ToggleSelectedLevelLockStatus();
    RunFrames(30);
    EXPECT_TRUE(RecordedUnlocked("W1-3"));
    EXPECT_TRUE(cube->IsVisuallyUnlocked());
    EXPECT_FALSE(Profile().isDirty) << "saved";
}

TEST_F(DeveloperLevelCommands, TheCubeInFrontIsGildedThenGivenItsGoldBackOnlyWhenOpen)
{
    OpenLevelSelect();
    Brindell::Zintar2::FrontEnd::LevelViz* cube = Levels().SelectedLevel();
    developer->ToggleSelectedLevelGoldStatus();
    RunFrames(30);
    EXPECT_TRUE(Record("W1-3").gold);
    // Gilding a level that was not played yet records one play with the gold.
    EXPECT_EQ(Record("W1-3").playCount, 1);
    EXPECT_TRUE(cube->IsVisuallyGold());

    developer->ToggleSelectedLevelGoldStatus();
    RunFrames(30);
    EXPECT_FALSE(Record("W1-3").gold);
    EXPECT_FALSE(cube->IsVisuallyGold());

    // A locked cube keeps its look and its record.
    developer->ToggleSelectedLevelLockStatus();
    // No frames run between the two commands: the refusal depends on the lock just recorded, not
    // on the animation having finished.
    developer->ToggleSelectedLevelGoldStatus();
    EXPECT_FALSE(Record("W1-3").gold);
}
