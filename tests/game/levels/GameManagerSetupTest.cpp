/*
 * Loads the "golden" level into a play manager with hand-made modifiers and checks which of them
 * ends up in charge of what. Controls, rules and the seed are slots held by one modifier each, and
 * the normal modifier keeps a slot unless a level modifier of at least equal priority offers it.
 * Time modifiers and message emitters are not exclusive: every one of them takes part. The doubles
 * record what is called on them, and the tests keep raw pointers to them after ownership has moved
 * to the manager. The last tests question the normal modifier directly about its default answers.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/app/SettingsManager.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/NormalLevelModifier.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"

#include <typeindex>

using namespace Brindell::Zintar2::Levels::Modifiers;
using Brindell::Zintar2::Game::GameManager;
using Brindell::Zintar2::Game::TimerType;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::Token;
using ZtTest::LevelsContent;

namespace
{
// Common base of the doubles. It inherits IModifier virtually because a double also takes
// capability interfaces and must still convert to a single IModifier, which Modifiers() relies on.
struct TestModifier : virtual IModifier
{
    explicit TestModifier(std::string _id) : id(std::move(_id)) {}
    const std::string& Id() const override { return id; }
    void Init(const Brindell::Zintar2::Definitions::LevelDefinition* _level,
              const Brindell::Zintar2::Definitions::AbstractCombinedLevelModifierDefinition*) override
    {
        // Only the address is kept, so a test can tell which level Init received. The level still
        // belongs to the content.
        initialisedWith = _level;
    }
    std::string id;
    const Brindell::Zintar2::Definitions::LevelDefinition* initialisedWith = nullptr;
};

// Offers two slots at once and declares no priority of its own. In the tests it ranks equal to the
// normal modifier.
struct Remapping : TestModifier, IControlRemappingModifier, IRuleModifier
{
    using TestModifier::TestModifier;
    Token RemapDirection(Token) override { return Token::left; }
    std::string TransformRoomDescriptionSentence(int, std::string _sentence) override
    {
        // The id goes in front of the sentence, so the text shows which instance handled it.
        return id + _sentence;
    }
};
// Declares low for rules: it cannot take the slot from the normal modifier.
struct LowRules : TestModifier, IRuleModifier
{
    using TestModifier::TestModifier;
    std::string TransformRoomDescriptionSentence(int, std::string) override { return "low"; }
};
struct Seeding : TestModifier, ISeedModifier
{
    using TestModifier::TestModifier;
    // Differs from the -1 of the normal modifier and from the overriding seed 5, so the source of
    // a seed can be told from its value.
    int Seed() const override { return 77; }
};

// Records the order in which the time modifiers run.
std::vector<std::string>* timerCalls = nullptr;
// Each timer kind becomes a type of its own. That matters because priorities are declared per
// type, so the level kind can rank high while the others keep the default.
template <TimerType Kind> struct Timing : TestModifier, ITimeModifier
{
    using TestModifier::TestModifier;
    TimerType HandledTimerType() const override { return Kind; }
    void InitPlayTimeForLevel(IPlayedLevel&, float& _playTime, float&) override
    {
        // The level hook assigns a value, while the room hook below scales the one it is given.
        _playTime = 100.0f;
        timerCalls->push_back(id + ":level");
    }
    void InitPlayTimeForRoom(IPlayedLevel&, const RoomDescription&, float& _playTime, float&) override
    {
        // Doubling what is already there makes the number of modifiers that ran readable from the
        // final time.
        _playTime = _playTime * 2.0f;
        // The log pointer must refer to a live vector whenever a hook runs. The test sets it
        // before the manager is created.
        timerCalls->push_back(id + ":room");
    }
};
using RoomTiming = Timing<TimerType::room>;
using NoTiming = Timing<TimerType::none>;
using LevelTiming = Timing<TimerType::level>;
// Owns its event and never raises it by itself. The test raises it through a kept pointer.
struct Announcing : TestModifier, IMessageEmitterModifier
{
    using TestModifier::TestModifier;
    Engine::Event<const MessageData&>& OnMessageEmitted() override { return emitted; }
    Engine::Event<const MessageData&> emitted;
};

// Namespace-scope objects like these two are constructed before main runs the tests, so the
// priorities are known when the first level is set up. They are keyed by exact type.
const ModifierTypePriorityAttribute::Declare lowRules{std::type_index(typeid(LowRules)),
                                                      {{IRuleModifier::Type(), ModifierPriority::low}}};
const ModifierTypePriorityAttribute::Declare levelTimingIsHigh{
    std::type_index(typeid(LevelTiming)), {{ITimeModifier::Type(), ModifierPriority::high}}};

// Builds the list with a fold because a vector of unique_ptr cannot be filled from a braced list,
// which would copy. Argument order is kept, and ties between equal priorities depend on it.
template <class... M> std::vector<std::unique_ptr<IModifier>> Modifiers(std::unique_ptr<M>... _modifiers)
{
    std::vector<std::unique_ptr<IModifier>> list;
    (list.push_back(std::move(_modifiers)), ...);
    return list;
}
} // namespace

TEST(LevelSetUp, EachSlotGoesToTheHighestPriorityAndTiesToTheFirstListed)
{
    // Declared before the manager so that it is destroyed after it, since levels are passed on by
    // address.
    const LevelsContent content;
    GameManager manager;
    auto first = std::make_unique<Remapping>("first");
    auto second = std::make_unique<Remapping>("second");
    auto low = std::make_unique<LowRules>("low");
    // Taken before the move below. The object itself stays where it is when its unique_ptr changes
    // hands, so the address can still be compared afterwards.
    Remapping* firstSeen = first.get();
    // The low one is listed first, so it would win the rule slot if position counted for more than
    // priority.
    manager.UpdateLevelDefinition(LevelsContent::Level("golden"),
                                  Modifiers(std::move(low), std::move(first), std::move(second)));
    // A level modifier of equal priority replaces the normal one; the next equal one does not replace it.
    EXPECT_EQ(manager.controlRemappingModifier, static_cast<IControlRemappingModifier*>(firstSeen));
    // The casts pick the right base subobject, as one double has a different address for each
    // interface it implements.
    EXPECT_EQ(manager.ruleModifier, static_cast<IRuleModifier*>(firstSeen));
    EXPECT_EQ(firstSeen->initialisedWith, &LevelsContent::Level("golden"));
    // The slots no level modifier offers keep the normal modifier.
    EXPECT_NE(dynamic_cast<NormalLevelModifier*>(manager.seedModifier), nullptr);
    EXPECT_NE(dynamic_cast<NormalLevelModifier*>(manager.roomDescriptionModifier), nullptr);
    // The low modifier won no slot but is still held, and the normal modifier is not counted among
    // the three.
    EXPECT_EQ(manager.LevelModifiers().size(), 3u);
}

// With no other candidate for the rule slot, the low one still loses to the normal modifier.
TEST(LevelSetUp, ALowerPriorityNeverTakesASlotFromTheNormalModifier)
{
    const LevelsContent content;
    GameManager manager;
    manager.UpdateLevelDefinition(LevelsContent::Level("golden"),
                                  Modifiers(std::make_unique<LowRules>("low")));
    EXPECT_NE(dynamic_cast<NormalLevelModifier*>(manager.ruleModifier), nullptr);
}

TEST(LevelSetUp, TimeModifiersAllRunSortedByPriorityAndTheFirstTimedOneSetsTheKind)
{
    const LevelsContent content;
    struct Case
    {
        std::vector<std::string> listed; // r: room timer, n: no timer, L: level timer (priority high)
        TimerType kind;
        std::vector<std::string> calls;
    };
    // A modifier with timer kind none still runs but does not decide the kind. With n1 alone the
    // answer stays room, which is what the normal modifier gives.
    const std::vector<Case> cases = {
        {{}, TimerType::room, {}},
        {{"n1"}, TimerType::room, {"n1:room"}},
        {{"n1", "r1"}, TimerType::room, {"n1:room", "r1:room"}},
        // The high one is sorted before the room one listed ahead of it, and its kind wins.
        {{"r1", "L1"}, TimerType::level, {"L1:level", "r1:level"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> calls;
        timerCalls = &calls;
        std::vector<std::unique_ptr<IModifier>> modifiers;
        for (const std::string& name : c.listed)
        {
            // The first letter picks the double's type and the whole name becomes its id, which is
            // how it appears in the recorded calls.
            if (name[0] == 'r')
                modifiers.push_back(std::make_unique<RoomTiming>(name));
            else if (name[0] == 'n')
                modifiers.push_back(std::make_unique<NoTiming>(name));
            else
                modifiers.push_back(std::make_unique<LevelTiming>(name));
        }
        GameManager manager;
        // Must be set before the level is loaded, because the room generator receives its seed
        // there.
        manager.overridingSeed = 1;
        manager.UpdateLevelDefinition(LevelsContent::Level("golden"), std::move(modifiers));
        EXPECT_EQ(manager.CurrentTimerType(), c.kind);
        // Only a room timer needs a generated room to call its hook. The level hooks have already
        // run inside UpdateLevelDefinition, so the calls are complete for that kind without one.
        if (c.kind == TimerType::room)
        {
            ASSERT_TRUE(manager.TryGenerateRoom());
            // The normal modifier sets the room's time first, then each doubles it.
            const float base = manager.CurrentRoomDescription()->GetRoomTime(1.0f);
            // One doubling per recorded call: with n1 and r1 the factor is 1 << 2 = 4, so a base
            // of 1.5 would become 6. With no modifiers it is 1 << 0 = 1 and the base stays.
            EXPECT_FLOAT_EQ(manager.playTime, base * static_cast<float>(1 << c.calls.size()));
        }
        EXPECT_EQ(calls, c.calls);
        // The vector ends with this iteration, so the global must not keep pointing at it.
        timerCalls = nullptr;
    }
}

// Both managers get the same seeding modifier, so the override alone explains the difference
// between 77 and 5.
TEST(LevelSetUp, TheSeedComesFromTheOverrideElseTheSeedSlot)
{
    const LevelsContent content;
    GameManager seeded;
    seeded.UpdateLevelDefinition(LevelsContent::Level("golden"),
                                 Modifiers(std::make_unique<Seeding>("seed")));
    EXPECT_EQ(seeded.RoomGenerator()->Seed(), 77);
    GameManager overridden;
    overridden.overridingSeed = 5;
    overridden.UpdateLevelDefinition(LevelsContent::Level("golden"),
                                     Modifiers(std::make_unique<Seeding>("seed")));
    EXPECT_EQ(overridden.RoomGenerator()->Seed(), 5);
    // No room has been generated yet, so the whole level of 24 rooms remains.
    EXPECT_EQ(overridden.remainingRoomCountModifier->RemainingRoomCount(), 24);
}

// Loading the level has to subscribe the manager to each emitter. Raising the event afterwards
// then stores the message without any further call.
TEST(LevelSetUp, AnnouncementsOfEveryLevelModifierReachThePlayManager)
{
    const LevelsContent content;
    GameManager manager;
    auto announcing = std::make_unique<Announcing>("news");
    Announcing* seen = announcing.get();
    manager.UpdateLevelDefinition(LevelsContent::Level("golden"), Modifiers(std::move(announcing)));
    seen->emitted.Raise(MessageData{"game.news", MessageContext::roomEnd, ModifierPriority::high});
    ASSERT_EQ(manager.Messages().size(), 1u);
    EXPECT_EQ(manager.Messages()[0].i18nKey, "game.news");
}

TEST(NormalModifier, RoomTimesComeFromTheRoomItself)
{
    const LevelsContent content;
    NormalLevelModifier normal;
    normal.Init(&LevelsContent::Level("golden"), nullptr);
    // Passed only as the played level that the hook's signature asks for. No level is loaded into
    // it.
    GameManager manager;
    struct Case
    {
        std::vector<Token> rule;
        float expected;
    };
    // A single word gets 1.5 whether it asks for a move or for waiting. The two-word rule gets 0.1
    // more.
    const std::vector<Case> cases = {
        {{Token::left}, 1.5f},
        {{Token::nothing}, 1.5f},
        {{Token::not_, Token::left}, 1.6f},
    };
    for (const Case& c : cases)
    {
        const RoomDescription room{std::span<const Token>(c.rule)};
        // Both start at zero, so the hook must assign them. Scaling the old value would leave 0.
        float playTime = 0.0f;
        float playTimeForWidth = 0.0f;
        normal.InitPlayTimeForRoom(manager, room, playTime, playTimeForWidth);
        EXPECT_FLOAT_EQ(playTime, c.expected);
        EXPECT_FLOAT_EQ(playTimeForWidth, c.expected);
    }
    EXPECT_EQ(NormalLevelModifier::RoomTimeFactor(), 1.0f);
}

TEST(NormalModifier, AnswersTheDefaultRules)
{
    const LevelsContent content;
    const auto& level = LevelsContent::Level("golden");
    NormalLevelModifier normal;
    normal.Init(&level, nullptr);
    EXPECT_EQ(normal.Id(), "");
    EXPECT_EQ(normal.Seed(), -1);
    EXPECT_EQ(normal.LevelRoomCount(), 24);
    // The 24 rooms split into equal thirds of 8, so the last star needs every room.
    EXPECT_EQ(normal.StarThresholds(), (std::vector<int>{8, 16, 24}));
    EXPECT_EQ(normal.RemapDirection(Token::down), Token::down);
    EXPECT_EQ(normal.TransformRoomDescriptionSentence(3, "go up"), "go up");
    EXPECT_FALSE(normal.ShouldPlayerRunBackwards());
    EXPECT_EQ(normal.HandledTimerType(), TimerType::room);
    EXPECT_EQ(normal.RemapTokenColorValue(Token::up, std::nullopt), Engine::Color::White());
    // Its mix is its own copy: the generator's edits leave the level alone.
    EXPECT_EQ(normal.AllSequences(), level.AllSequences());
    // The call returns a reference to the modifier's own list, so clearing it edits that copy in
    // place.
    normal.AllSequences().clear();
    EXPECT_FALSE(level.AllSequences().empty());
    // The normal modifier ranks normal for every capability.
    EXPECT_EQ(ModifierTypePriorityAttribute::GetPriorityForModifierType<ITimeModifier>(
                  normal, ModifierPriority::normal),
              ModifierPriority::normal);
}

TEST(NormalModifier, TheColourBlindSwitchShowsIndicatorsButKeepsNormalColours)
{
    const LevelsContent content;
    ZtTest::TempDir folder;
    // The override comes first and the reload second, so the preferences are read from the empty
    // temporary folder and the switch below is not written to the player's own.
    Engine::UserFolders::SetOverride(folder.Path());
    Engine::PlayerPrefs::Reload();
    auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    ASSERT_NE(settings, nullptr);
    const Engine::Color red{1, 0, 0, 1};
    settings->tokenColors = {{Token::red, red}};
    // The two reds differ, 1 against 0.5, so a colour taken from the wrong table would show in the
    // last check.
    settings->colorblindTokenColors = {{Token::red, Engine::Color{0.5f, 0, 0, 1}}};
    NormalLevelModifier normal;
    normal.Init(&LevelsContent::Level("golden"), nullptr);
    // Checked before the switch is set, which shows that the indicators come from the switch and
    // are not on from the start.
    EXPECT_FALSE(normal.ShouldShowColorblindIndicators());
    Brindell::Zintar2::App::SettingsManager::SetColorblindModeActivated(true);
    EXPECT_TRUE(normal.ShouldShowColorblindIndicators());
    EXPECT_EQ(normal.RemapTokenColorValue(Token::red, Token::up), red);
    // Has to happen before the temporary folder is removed at the end of the scope. The reload
    // then drops the values read from it, so later tests do not see the switch.
    Engine::UserFolders::SetOverride({});
    Engine::PlayerPrefs::Reload();
}
