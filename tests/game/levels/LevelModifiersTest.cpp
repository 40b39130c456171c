/*
 * Runs the level modifiers through a real GameManager and checks what they do to rooms, timers,
 * stars, seeds, controls and colours. A level's definition lists modifiers and may override their
 * parameters; starting the level hands these to the manager, which then exposes them in a list and
 * in slots for single capabilities. Tests of definitions ask the level directly, while tests of
 * play call TryGenerateRoom until it returns false and compare what the manager holds after each
 * room. In both, the LevelsContent object comes first, since the levels are looked up in the
 * content it sets up.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/core/Log.h"
#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"
#include "game/levels/modifiers/AcceleratingModifier.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/EndlessModifier.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"
#include "game/levels/modifiers/MarathonModifier.h"
#include "game/levels/modifiers/MemoryModifier.h"
#include "game/levels/modifiers/OmniRuleModifier.h"
#include "game/levels/modifiers/ReverseControlModifier.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"

#include <map>
#include <set>

using namespace Brindell::Zintar2::Levels::Modifiers;
using Brindell::Collections::SerializableUnion;
using Brindell::Zintar2::Definitions::AbstractLevelModifierDefinition;
using Brindell::Zintar2::Game::GameManager;
using Brindell::Zintar2::Game::TimerType;
using Brindell::Zintar2::Levels::Generation::Token;
using ZtTest::LevelsContent;

namespace
{
// Starts a level from the fixture content, so a LevelsContent object must already exist. The fixed
// default seed makes runs repeatable; tests about the seed itself build their GameManager without
// this helper.
std::unique_ptr<GameManager> StartLevel(const std::string& _level, int _seed = 1)
{
    auto manager = std::make_unique<GameManager>();
    // Set before the level is, because the manager already has a seeded room generator once
    // UpdateLevelDefinition returns.
    manager->overridingSeed = _seed;
    manager->UpdateLevelDefinition(LevelsContent::Level(_level));
    return manager;
}
} // namespace

TEST(ModifierDefinitions, KeysAndParametersComeFromTheIdTheLevelAndTheDefaults)
{
    const LevelsContent content;
    const auto& level = LevelsContent::Level("with_modifiers");
    // Empty entries and unknown ids are skipped but still counted.
    ASSERT_EQ(level.Modifiers().size(), 2u);
    // Two usable modifiers out of four listed entries, so ModifierCount must not be used as a
    // bound for indexing Modifiers().
    EXPECT_EQ(level.ModifierCount(), 4);
    ASSERT_NE(level.GetModifier<ReverseControlModifier>(), nullptr);
    EXPECT_EQ(level.GetModifier<ReverseControlModifier>()->Id(), "reverse");
    EXPECT_FALSE(level.HasModifier<MarathonModifier>());

    const AbstractLevelModifierDefinition& accelerating = *level.Modifiers()[0];
    // The definition's id sits in the middle of the key: game.level. + accelerating + .name.
    EXPECT_EQ(accelerating.I18nKey(), "game.level.accelerating.name");
    EXPECT_EQ(accelerating.TutorialShortDescriptionI18nKey(),
              "game.level.accelerating.instructions.description.short");

    struct Case
    {
        std::string level;
        std::string modifier;
        std::string parameter;
        SerializableUnion expected;
    };
    // The cases go down the order of lookup: the level's override comes first, then the value in
    // the modifier's asset, then the default of its class. Both far levels use the same modifier
    // id, yet one reads 45 and the other 50.
    const std::vector<Case> cases = {
        {"far_level", "far", "levelDuration", SerializableUnion(45.0f)},    // the level's override
        {"far_authored", "far", "levelDuration", SerializableUnion(50.0f)}, // the asset's value
        {"memory_default", "memory", "seed", SerializableUnion(-1)},        // the class's default
        {"marathon_x4", "marathon", "roomCountFactor", SerializableUnion(4)},
    };
    for (const Case& c : cases)
    {
        const auto& caseLevel = LevelsContent::Level(c.level);
        // Uses at() so that a level whose modifier was skipped throws, where operator[] would read
        // past the end.
        const AbstractLevelModifierDefinition* modifier = caseLevel.Modifiers().at(0);
        SerializableUnion value;
        EXPECT_TRUE(caseLevel.TryGetModifierParameterValue(*modifier, c.parameter, value)) << c.level;
        EXPECT_EQ(value, c.expected) << c.level;
    }
}

TEST(ModifierDefinitions, ALevelNotListingTheModifierReportsNoValue)
{
    const LevelsContent content;
    Engine::LogCapture log;
    // Starts at 3 so that the check below can tell a cleared value from one left untouched by the
    // failed lookup.
    SerializableUnion value(3);
    // Belongs to far_level and is then put to golden, which does not list it.
    const auto* far = LevelsContent::Level("far_level").Modifiers().at(0);
    EXPECT_FALSE(LevelsContent::Level("golden").TryGetModifierParameterValue(*far, "levelDuration", value));
    EXPECT_EQ(value, SerializableUnion());
    EXPECT_TRUE(log.Contains("The level definition does not contain the specified modifier."));
    EXPECT_TRUE(log.Contains("#golden"));
    EXPECT_FALSE(LevelsContent::Level("golden").HasOverriddenModifierParameter(*far, "levelDuration"));
    EXPECT_TRUE(log.Contains("does not contain the specified modifier (far)."));
    EXPECT_TRUE(LevelsContent::Level("far_level").HasOverriddenModifierParameter(*far, "levelDuration"));
    // A value written in the modifier's asset does not count as an override, although the
    // parameter reads as 50 on this level.
    EXPECT_FALSE(LevelsContent::Level("far_authored").HasOverriddenModifierParameter(*far, "levelDuration"));

    std::string modifierId;
    std::string parameterName;
    // Splits the path at the slash and writes both halves to the output arguments.
    Brindell::Zintar2::Definitions::LevelDefinition::DecomposeModifierParameterPath(
        "far/levelDuration", modifierId, parameterName);
    EXPECT_EQ(modifierId, "far");
    EXPECT_EQ(parameterName, "levelDuration");
}

TEST(ModifierDefinitions, PartsOfACombinedModifierReadTheCombinersOverrides)
{
    const LevelsContent content;
    auto manager = StartLevel("far_parts_level");
    ASSERT_EQ(manager->LevelModifiers().size(), 1u);
    // The manager's list holds the modifiers by a general type, so the cast is needed to reach the
    // search for parts.
    const auto* far = dynamic_cast<const AsFarAsPossibleModifier*>(manager->LevelModifiers()[0].get());
    ASSERT_NE(far, nullptr);
    const auto* accelerating = far->template GetFirstModifier<AcceleratingModifier>();
    ASSERT_NE(accelerating, nullptr);
    // The link back to the combiner lets a parameter lookup on the part use the combiner's id.
    EXPECT_EQ(accelerating->Combiner(), far);
    SerializableUnion value;
    // The override under the combiner's id wins; the one under the part's own id is not read.
    ASSERT_TRUE(LevelsContent::Level("far_parts_level")
                    .TryGetModifierParameterValue(*accelerating, "acceleratingRoomInterval", value));
    EXPECT_EQ(value.IntValue(), 3);
    // A part that is absent gives null, which is an ordinary answer.
    EXPECT_EQ(far->template GetFirstModifier<MarathonModifier>(), nullptr);
    // A part found by its class and used through one of its capabilities.
    EXPECT_EQ((far->template GetFirstModifier<AcceleratingModifier, ITimeModifier>()),
              static_cast<const ITimeModifier*>(accelerating));
    EXPECT_EQ((far->template GetFirstModifier<MarathonModifier, ITimeModifier>()), nullptr);
    {
        // Limited to this block, so only the mismatched request below is captured.
        Engine::LogCapture log;
        // The accelerating part exists but does not remap controls. The result is null, as for an
        // absent part, and the log entry is what tells the two apart.
        EXPECT_EQ((far->template GetFirstModifier<AcceleratingModifier, IControlRemappingModifier>()),
                  nullptr);
        EXPECT_TRUE(log.Contains("cannot be seen as the type asked for")) << "a fault of the asking code";
    }
    // Its endless part answers the room counts.
    EXPECT_EQ(manager->LevelRoomCount(), EndlessModifier::ENDLESS_ROOM_COUNT);
}

TEST(ModifierDefinitions, DuplicateDefaultsAcrossPartsKeepTheFirstAndSaySo)
{
    const LevelsContent content;
    Engine::LogCapture log;
    const auto* far = LevelsContent::Level("far_duplicate_level").Modifiers().at(0);
    const auto* defaults = far->DefaultParameters();
    ASSERT_NE(defaults, nullptr);
    // Two parts supply this name, and the 8 of the first one is kept.
    EXPECT_EQ(defaults->at("acceleratingRoomInterval").parameterValue.IntValue(), 8);
    EXPECT_EQ(defaults->at("levelDuration").parameterValue.FloatValue(), 60.0f);
    // Asks a second time to show that repeated reads do not report the duplicate again: the error
    // count below stays at 1.
    far->DefaultParameters();
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("A parameter named 'acceleratingRoomInterval' already exists"));
}

TEST(TimingModifiers, AccelerationShortensEveryIntervalDownToTheShortestRoom)
{
    const LevelsContent content;
    struct Case
    {
        std::string level;
        std::vector<std::pair<int, float>> multiplierAtRoom;
        std::size_t announcements;
    };
    // The multiplier drops by 0.1 every 8 rooms: 1.0 up to room 7, 0.9 from room 8, 0.8 from room
    // 16 and 0.5 from room 40. Room 48 would bring 0.4 but stays at 0.5. That makes five drops, at
    // rooms 8, 16, 24, 32 and 40, with one announcement for each.
    const std::vector<Case> cases = {
        {"accelerating_level", {{7, 1.0f}, {8, 0.9f}, {16, 0.8f}, {40, 0.5f}, {48, 0.5f}, {49, 0.5f}}, 5},
        {"accelerating_never", {{0, 1.0f}, {19, 1.0f}}, 0},
    };
    for (const Case& c : cases)
    {
        auto manager = StartLevel(c.level);
        std::map<int, float> multipliers;
        // The play time is divided by the room's time at factor 1, which leaves just the
        // multiplier. Both values belong to the room just generated, so they are read inside the
        // loop, before the next call replaces them.
        while (manager->TryGenerateRoom())
            multipliers[manager->CurrentRoom()] =
                manager->playTime / manager->CurrentRoomDescription()->GetRoomTime(1.0f);
        // Looking up with at() makes the test fail when a listed room was never played. The
        // tolerance covers rounding in the division above.
        for (const auto& [room, multiplier] : c.multiplierAtRoom)
            EXPECT_NEAR(multipliers.at(room), multiplier, 1e-5f) << c.level << " room " << room;
        // Read after the run, since messages gather over the whole level.
        EXPECT_EQ(manager->Messages().size(), c.announcements) << c.level;
    }
}

TEST(TimingModifiers, MarathonsMultiplyRoomsAndStars)
{
    const LevelsContent content;
    struct Case
    {
        std::string level;
        int rooms;
        std::vector<int> stars;
    };
    // The factors 2, 3 and 4 apply to a run of 30 rooms with stars at 10, 20 and 30. With factor 4
    // that gives 30 x 4 = 120 rooms and stars at 40, 80 and 120.
    const std::vector<Case> cases = {
        {"marathon_level", 60, {20, 40, 60}},
        {"super_marathon_level", 90, {30, 60, 90}},
        {"marathon_x4", 120, {40, 80, 120}},
    };
    for (const Case& c : cases)
    {
        auto manager = StartLevel(c.level);
        EXPECT_EQ(manager->LevelRoomCount(), c.rooms) << c.level;
        EXPECT_EQ(manager->starThresholdsModifier->StarThresholds(), c.stars) << c.level;
        EXPECT_EQ(manager->CurrentTimerType(), TimerType::room) << c.level;
        int played = 0;
        // Counts the rooms actually handed out, so the factor is shown to reach generation as well
        // as the reported room count.
        while (manager->TryGenerateRoom())
            ++played;
        EXPECT_EQ(played, c.rooms) << c.level;
    }
}

TEST(TimingModifiers, AsFarAsPossibleSetsOneLevelTimer)
{
    const LevelsContent content;
    for (const auto& [level, seconds] :
         std::vector<std::pair<std::string, float>>{{"far_level", 45.0f}, {"far_authored", 50.0f}})
    {
        auto manager = StartLevel(level);
        EXPECT_EQ(manager->CurrentTimerType(), TimerType::level);
        // The time is already set when the level starts, before any room exists.
        EXPECT_EQ(manager->playTime, seconds);
        EXPECT_EQ(manager->playTimeForWidth, 1.5f);
        // Generating a room is the step that could overwrite the play time, so the same value is
        // checked again after it.
        ASSERT_TRUE(manager->TryGenerateRoom());
        EXPECT_EQ(manager->playTime, seconds) << "rooms leave a level timer alone";
    }
}

TEST(StructureModifiers, MemoryFixesTheSeedOnlyWhenOverridden)
{
    const LevelsContent content;
    // Built without StartLevel, whose overriding seed would compete with the 42 that the modifier
    // supplies.
    GameManager fixed;
    fixed.UpdateLevelDefinition(LevelsContent::Level("memory_level"));
    EXPECT_EQ(fixed.RoomGenerator()->Seed(), 42);
    GameManager unset;
    unset.UpdateLevelDefinition(LevelsContent::Level("memory_default"));
    // Without an override the modifier keeps its default of -1. The question goes to the modifier
    // here and not to the generator.
    EXPECT_EQ(unset.seedModifier->Seed(), -1);
}

TEST(StructureModifiers, ReverseControlAndColourBlindTakeTheirSlots)
{
    const LevelsContent content;
    auto manager = StartLevel("reverse_colorblind");
    struct Case
    {
        Token swiped;
        Token counted;
    };
    // Directions swap with their opposites, while nothing has no opposite and must come back
    // unchanged.
    for (const Case& c : std::vector<Case>{
             {Token::up, Token::down}, {Token::left, Token::right}, {Token::nothing, Token::nothing}})
        EXPECT_EQ(manager->controlRemappingModifier->RemapDirection(c.swiped), c.counted);
    EXPECT_TRUE(manager->playerAnimationModifier->ShouldPlayerRunBackwards());
    EXPECT_TRUE(manager->portalModifier->ShouldShowColorblindIndicators());
    auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color darkRed{0.5f, 0, 0, 1};
    // Changed after the level has started, which works because the colours are looked up at each
    // call. Red is in both tables, blue only in the ordinary one and green in neither, so the
    // three checks below reach each step: the colourblind colour, the ordinary colour, then white.
    settings->tokenColors = {{Token::red, red}, {Token::blue, Engine::Color{0, 0, 1, 1}}};
    settings->colorblindTokenColors = {{Token::red, darkRed}};
    EXPECT_EQ(manager->tokenColorModifier->RemapTokenColorValue(Token::red, Token::up), darkRed);
    EXPECT_EQ(manager->tokenColorModifier->RemapTokenColorValue(Token::blue, std::nullopt),
              (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(manager->tokenColorModifier->RemapTokenColorValue(Token::green, std::nullopt),
              Engine::Color::White());
}

TEST(StructureModifiers, OmniRulePlaysOneSequenceAndShowsTheRuleOnlyAtFirst)
{
    const LevelsContent content;
    auto manager = StartLevel("omni_level", 4);
    int played = 0;
    // Collects the addresses of the current sequences. Their number shows whether the cursor moved
    // to another sequence object, whatever the contents are.
    std::set<const void*> sequences;
    while (manager->TryGenerateRoom())
    {
        ++played;
        sequences.insert(manager->RoomGenerator()->Cursor().currentSequence.get());
    }
    EXPECT_EQ(played, 12);
    // All twelve rooms come from the same sequence object.
    EXPECT_EQ(sequences.size(), 1u);
    // The number passed in decides the result, not the manager's current room: 0 and 1 keep the
    // sentence, and 2 empties it.
    for (const auto& [number, shown] :
         std::vector<std::pair<int, std::string>>{{0, "go"}, {1, "go"}, {2, ""}})
        EXPECT_EQ(manager->ruleModifier->TransformRoomDescriptionSentence(number, "go"), shown);
}

TEST(ModifierDefinitions, TutorialDescriptionsUseTheLongOrTheShortKey)
{
    const LevelsContent content;
    auto manager = StartLevel("marathon_level");
    const auto* marathon = dynamic_cast<const MarathonModifier*>(manager->LevelModifiers().at(0).get());
    ASSERT_NE(marathon, nullptr);
    const std::string shortText = marathon->GetTutorialDescription(*manager, true);
    const std::string longText = marathon->GetTutorialDescription(*manager, false);
    EXPECT_NE(shortText.find("game.level.marathon.instructions.description.short"), std::string::npos)
        << shortText;
    EXPECT_NE(longText.find("game.level.marathon.instructions.description"), std::string::npos) << longText;
    // The long key is the beginning of the short one, so the check above would also accept the
    // short text. Only the missing .short ending proves that the long key was used.
    EXPECT_EQ(longText.find(".short"), std::string::npos) << longText;
}
