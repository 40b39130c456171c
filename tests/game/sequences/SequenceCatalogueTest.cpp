// The written catalogue against the registry: every id has its recipe, the classes hold the providers and
// difficulties the design lists, and a mistake in a recipe's words is reported instead of built.
#include "CatalogueTestSupport.h"

#include "engine/core/Log.h"
#include "game/sequences/SequenceCatalogue.h"
#include "game/sequences/SequencePlan.h"

#include <map>
#include <string>

using namespace CatalogueTest;
using namespace Brindell::Zintar2::Levels::Generation::Sequences;

TEST(SequenceCatalogue, EveryRecipeReadsWithoutAMistake)
{
    // Must be open before the plans are asked for, since compiling a faulty recipe reports through
    // the log.
    Engine::LogCapture log;
    for (const SequenceRecipe* recipe : SequenceCatalogue::All())
    {
        const auto plan = SequenceCatalogue::PlanOf(recipe->id);
        // Stops at a missing plan, because the next line reads through the pointer.
        ASSERT_TRUE(plan) << recipe->id;
        EXPECT_TRUE(plan->IsValid()) << recipe->id;
    }
    // Comparing with an empty list, instead of asking whether it is empty, prints the logged
    // messages when the check fails.
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

TEST(SequenceCatalogue, EveryRegisteredProviderIsARecipeOfItsDeclaredLength)
{
    int recipes = 0;
    for (std::string_view id : RoomSequenceProviders::Providers())
    {
        const SequenceRecipe* recipe = SequenceCatalogue::Find(id);
        ASSERT_NE(recipe, nullptr) << id;
        ++recipes;
        const auto first = Generator(id);
        const auto second = Generator(id);
        ASSERT_TRUE(first && second);
        // Callers must be able to hold two generators of one id without sharing an object.
        EXPECT_NE(first, second) << id << ": every call makes a new generator";
        EXPECT_EQ(first->Length(), recipe->length) << id;
        EXPECT_EQ(second->Length(), recipe->length) << id;
    }
    // Each registered id was matched to a recipe above, so with distinct ids an equal total means
    // that no recipe lacks a provider.
    EXPECT_EQ(recipes, static_cast<int>(SequenceCatalogue::All().size()));
    // Lookups must match the id exactly. The pairs below differ only in letter case or in a
    // trailing underscore, and just one of each pair exists.
    EXPECT_EQ(SequenceCatalogue::Find("Colors.notColor"), nullptr);
    EXPECT_EQ(RoomSequenceProviders::TryGetProvider("Then.Level2Sequence5"), nullptr);
    EXPECT_NE(RoomSequenceProviders::TryGetProvider("Then.level2sequence5"), nullptr);
    EXPECT_EQ(RoomSequenceProviders::TryGetProvider("Nothing.Nothing"), nullptr);
    EXPECT_NE(RoomSequenceProviders::TryGetProvider("Nothing.Nothing_"), nullptr);
}

TEST(SequenceCatalogue, EachClassHoldsItsProvidersAtTheirDifficulties)
{
    // The provider count comes from the registry and the three difficulty counts from the recipes,
    // so the two sources check each other.
    struct Counts
    {
        int providers = 0;
        int easy = 0;
        int normal = 0;
        int hard = 0;
        bool operator==(const Counts&) const = default;
    };
    // In each row the first number is the sum of the other three, as in 21 = 10 + 5 + 6, and the
    // first numbers add up to the 188 checked at the end. Adding a sequence means changing its row
    // and that total.
    const std::map<std::string, Counts> expected = {
        {"Directions", {21, 10, 5, 6}},
        {"Colors", {13, 7, 3, 3}},
        {"ColorTokens", {13, 4, 5, 4}},
        {"Nothing", {7, 3, 2, 2}},
        {"ScreenshotsSequences", {2, 2, 0, 0}},
        {"Impossible", {14, 4, 6, 4}},
        {"Logic", {13, 3, 6, 4}},
        {"Then", {17, 7, 6, 4}},
        {"Liar", {27, 11, 8, 8}},
        {"Geometrist", {16, 7, 6, 3}},
        {"MissingDoor", {22, 8, 8, 6}},
        {"Rainbow", {17, 8, 5, 4}},
        {"OmniRule", {6, 1, 2, 3}},
    };
    std::map<std::string, Counts> found;
    // The class is the part before the first dot, so "Colors.Level0Sequence3" counts towards
    // "Colors".
    for (std::string_view id : RoomSequenceProviders::Providers())
        found[std::string(id.substr(0, id.find('.')))].providers++;
    for (const SequenceRecipe* recipe : SequenceCatalogue::All())
    {
        Counts& counts = found[std::string(recipe->id.substr(0, recipe->id.find('.')))];
        counts.easy += recipe->difficulty == Difficulty::Easy ? 1 : 0;
        counts.normal += recipe->difficulty == Difficulty::Normal ? 1 : 0;
        counts.hard += recipe->difficulty == Difficulty::Hard ? 1 : 0;
    }
    // Compared before the loop because found[name] adds an empty entry for a missing class. It
    // also catches a class that the table does not list.
    ASSERT_EQ(found.size(), expected.size());
    for (const auto& [name, counts] : expected)
        EXPECT_EQ(found[name], counts) << name;
    EXPECT_EQ(RoomSequenceProviders::Providers().size(), 188u);
}

TEST(SequenceCatalogue, ProvidersOfTheSameRoomsBuildEqualRoomsForEqualSeeds)
{
    for (const SequenceRecipe* recipe : SequenceCatalogue::All())
    {
        // An empty sameRoomsAs means that the recipe names no other one to match.
        if (recipe->sameRoomsAs.empty())
            continue;
        for (int seed = 0; seed < 50; ++seed)
        {
            const auto original = Play(recipe->sameRoomsAs, seed);
            const auto copy = Play(recipe->id, seed);
            // Must stop here on a difference, as the loop below uses the same index for both
            // lists.
            ASSERT_EQ(copy.size(), original.size()) << recipe->id;
            for (std::size_t i = 0; i < copy.size(); ++i)
            {
                EXPECT_EQ(copy[i]->Rule().Tokens(), original[i]->Rule().Tokens()) << recipe->id;
                EXPECT_EQ(copy[i]->Doors(), original[i]->Doors()) << recipe->id;
                EXPECT_EQ(copy[i]->TokenColors(), original[i]->TokenColors()) << recipe->id;
            }
        }
    }
}

TEST(SequencePlan, AMistakeInARecipesWordsIsReportedAndBuildsNoRoom)
{
    struct Case
    {
        const char* what;
        std::string_view picks;
        // Written as rule, ink, doors and, in some cases, a condition. An empty ink is accepted,
        // so cases about other parts leave it empty.
        RoomRecipe room;
        // A fragment of the message is enough; finding it shows that the recipe was refused for
        // the intended reason and not for some other mistake.
        const char* logged;
    };
    // Each case breaks one rule of the notation. The lie marker is not counted as a rule word, so
    // "lie not c" takes two inks and three are refused. Both cases with seventeen entries stand
    // one above the limit of 16.
    const std::vector<Case> cases = {
        {"a word that is no token and no pick", "c:colour", {"not k", "", "plain"}, "unknown word 'k'"},
        {"an ink shorter than the rule", "c:colour", {"not c", "c", "plain"}, "one entry per rule word"},
        {"an ink that counts the lie marker",
         "c:colour",
         {"lie not c", "white white c", "plain"},
         "one entry per rule word"},
        {"three door colours", "c:colour", {"c", "", "fixed c c white"}, "one or four colours"},
        {"a shuffle of three doors", "c:colour", {"c", "", "shuffle c c white"}, "four colours"},
        {"an unknown door function", "c:colour", {"c", "", "onlyTwo c"}, "unknown doors"},
        {"a door function without its colour", "c:colour", {"c", "", "onlyOne"}, "wrong door arguments"},
        {"fixed doors drawn again", "c:colour", {"c", "", "fixed c regenerated"}, "cannot be regenerated"},
        {"an unknown pick kind", "c:color", {"c", "", "plain"}, "unknown pick kind"},
        {"a pick named twice", "c:colour c:colour", {"c", "", "plain"}, "used twice"},
        {"a coin flip used as a word", "o:flip", {"o", "", "plain"}, "not a word"},
        {"a condition on an unknown pick", "c:colour", {"c", "", "plain", "colour(t)"}, "unknown condition"},
        {"a room repeating itself", "c:colour", {"", "", "same 1"}, "earlier room"},
        {"a shared rule with no room before", "c:colour", {"=", "", "plain"}, "a room before it"},
        {"seventeen picks",
         "a:colour b:colour c:colour d:colour e:colour f:colour g:colour h:colour i:colour j:colour k:colour "
         "l:colour m:colour n:colour o:colour p:colour q:colour",
         {"a", "", "plain"},
         "at most 16 picks"},
        {"a rule of seventeen words",
         "c:colour",
         {"not not not not not not not not not not not not not not not not c", "", "plain"},
         "at most 16 words"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps a message from an earlier case from satisfying this
        // one.
        Engine::LogCapture log;
        const SequenceRecipe recipe{"Test.Broken", Difficulty::Easy, 1, "", c.picks, {c.room}};
        const auto plan = SequencePlan::Compile(recipe);
        EXPECT_FALSE(plan->IsValid()) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_TRUE(log.Contains("Test.Broken")) << c.what;
        // A refused plan can still be asked for rooms: it gives an empty sequence, although the
        // recipe declares a length of 1.
        EXPECT_EQ(plan->Generate(SeededRandomizer(1))->Length(), 0) << c.what;
    }
}

TEST(SequencePlan, PicksTakeTheChildNumberOfTheDrawsBeforeThemOnTheBranchTaken)
{
    // t is child 0; a colour t draws s from child 1 and the ink from child 2, any other t its ink from 1.
    const SequenceRecipe recipe{"Test.Branches",
                                Difficulty::Easy,
                                1,
                                "",
                                "t:any colour(t)?s:colour-t k:colour o:flip",
                                {{"not t", "k k", "random", "o"},
                                 {"not t", "s s", "random", "colour(t)&!o"},
                                 {"not t", "k k", "plain", "!colour(t)&!o"}}};
    // Covers compiling and all 200 generations, so a complaint from either shows in the last
    // check.
    Engine::LogCapture log;
    const auto plan = SequencePlan::Compile(recipe);
    ASSERT_TRUE(plan->IsValid());
    for (int seed = 0; seed < 200; ++seed)
    {
        SeededRandomizer randomizer(seed);
        const Token t = TokenExtensions::GetRandomDirectionOrColor(randomizer.CreateChild(0));
        const bool colour = TokenExtensions::ExGetTokenType(t) == TokenType::color;
        // White is only a filler for the branch that never draws s; it is not read when t is no
        // colour.
        const Token s =
            colour ? TokenExtensions::GetRandomColor(randomizer.CreateChild(1), {t}) : Token::white;
        // If t is red, s has used child 1 and k comes from child 2. If t is up, s is skipped and k
        // moves forward to child 1.
        const Token k = TokenExtensions::GetRandomColor(randomizer.CreateChild(colour ? 2 : 1));
        // The flip is read from the randomizer itself and not from a child, so it does not shift
        // the numbering of the picks.
        const bool o = randomizer.BoolValue();
        const auto rooms = plan->Generate(SeededRandomizer(seed));
        // The three conditions exclude one another and cover every case: o, a colour without o,
        // and no colour without o. Exactly one of the three written rooms is therefore built.
        ASSERT_EQ(rooms->Length(), 1) << seed;
        // The fetch seed can be any number, since only the rule and the ink are compared and not
        // the doors.
        const auto room = (*rooms)[0]->GetRoom(SeededRandomizer(0));
        EXPECT_EQ(room->Rule().Tokens(), (std::vector<Token>{NOT, t})) << seed;
        // With o set the first room applies and inks with k. Otherwise a colour t selects the
        // second room and its s, and any other t the third room and k again.
        const Token inked = o ? k : (colour ? s : k);
        EXPECT_EQ(room->TokenColors(), (std::vector<Token>{inked, inked})) << seed;
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}
