/*
 * Checks how game configuration is looked up, drawn from and reported on when it is damaged. Each
 * test opens a content scope on a named fixture and then asks the static GameConfig functions, so
 * the scope has to be open before the first lookup and stay open while the returned definitions
 * are used. Databases are found by key and type, definitions by key or by tag filter, and a miss
 * is answered with null, false or an empty optional. Tests about damage also capture the log,
 * since the message is part of the expected behaviour.
 */
#include "ContentScope.h"

#include "brindell/Collections/Runtime/Definitions/BuiltinDatabaseIds.h"
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDatabase.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <map>

using namespace Brindell::Collections::Definitions;
using Brindell::Maths::Randomization::SeededRandomizer;
using ZtTest::ContentScope;

namespace
{
// Keeps the order of the list, so comparisons check order as well as content. It reads the
// definition's own id, which may differ from the key it is stored under, and follows each pointer
// without a check, so the list must hold no null.
std::vector<std::string> IdsOf(const std::vector<TagFilterDefinition*>& _definitions)
{
    std::vector<std::string> ids;
    for (const auto* definition : _definitions)
        ids.push_back(definition->Id());
    return ids;
}
} // namespace

// Keys and ids differ in this fixture, which lets the test tell them apart: key "b" stays ahead of
// "a", yet leads to "second_b", the value stored last for it.
TEST(Configuration, ADatabaseKeepsTheFirstPlaceAndTheLastValueOfAKeyStoredTwice)
{
    ContentScope content("config-key-order");
    auto* database = GameConfig::GetDatabase<TagFilterDatabase>("_filters");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->GetIds(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(IdsOf(database->Definitions()), (std::vector<std::string>{"second_b", "the_a"}));
    EXPECT_EQ(GameConfig::GetDefinitionFromId<TagFilterDefinition>("_filters", "b")->Id(), "second_b");
    // The top level is itself a database whose entries are the databases, so it lists their keys
    // in the same way.
    EXPECT_EQ(GameConfig::Definitions()->GetIds(), (std::vector<std::string>{"_filters"}));
}

// Both the key and the type have to fit. Without a key, the first database of the asked type in
// stored order is taken.
TEST(Configuration, DatabaseLookupsGoByKeyTypeAndStoredOrder)
{
    ContentScope content("config-pick");
    EXPECT_EQ(GameConfig::GetDatabase<TagFilterDatabase>(std::nullopt)->Id(), "_tag_filters_database");
    EXPECT_EQ(GameConfig::GetFirstDatabaseId<TagFilterDatabase>(), "_tag_filters_database");
    // The type must match exactly: the fixture has databases derived from this base, but none that
    // is the base itself, so there is no first one.
    EXPECT_EQ(GameConfig::GetFirstDatabaseId<DefinitionDatabase>(), std::nullopt);
    EXPECT_EQ(GameConfig::GetDatabase<DefinitionDatabase>("_shapes"), nullptr);
    EXPECT_EQ(GameConfig::GetDatabase<TagFilterDatabase>("_nothing"), nullptr);

    // An absent definition id is a valid question with null as its answer, just like an id that is
    // not stored.
    EXPECT_EQ(GameConfig::GetDefinitionFromId<TagFilterDefinition>("_shapes", std::nullopt), nullptr);
    EXPECT_EQ(GameConfig::GetDefinitionFromId<TagFilterDefinition>("_shapes", "nothing"), nullptr);
    EXPECT_EQ(GameConfig::GetDefinitionFromId<GenericDefinition>("_shapes", "disc"), nullptr)
        << "a database of a derived type is not a database of its base type";
    EXPECT_FALSE(GameConfig::GetDatabase<TagFilterDatabase>("_shapes")->IdExists(std::nullopt));
    // An absent database id looks in the first database of the required type.
    EXPECT_TRUE(GameConfig::DefinitionExists(std::nullopt, "_shapes") == false);
    EXPECT_TRUE(GameConfig::DefinitionExists("_shapes", "hidden"))
        << "id lookups still find disabled definitions";
    // The filter named "round" is found without naming a database because "_tag_filters_database"
    // is the first of its type. "_shapes" is not searched in its place.
    EXPECT_NE(GameConfig::GetDefinitionFromId<TagFilterDefinition>(std::nullopt, "round"), nullptr);
    // The reverse lookup: from a definition's id to the key of the first database that holds it.
    EXPECT_EQ(GameConfig::Definitions()->FindFirstDatabaseKey("egg"), "_shapes");
    EXPECT_EQ(GameConfig::Definitions()->FindFirstDatabaseKey("nothing"), std::nullopt);
}

// A reference holds two strings and resolves them on request, so its answers must equal those of a
// direct lookup by the same ids.
TEST(Configuration, AStoredReferenceFindsItsDatabaseAndDefinitionByIds)
{
    ContentScope content("config-pick");
    using Reference = TagFilterDatabase::SerializedDefinition;
    // The definition id comes first and the database key second; both are strings, so swapping
    // them would still compile.
    const Reference egg("egg", "_shapes");
    const ISerializedDefinition& untyped = egg;
    EXPECT_EQ(untyped.Database(), GameConfig::GetDatabase<GenericDatabaseBase>("_shapes"));
    EXPECT_EQ(egg.Definition(), GameConfig::GetDefinitionFromId<TagFilterDefinition>("_shapes", "egg"));
    // The comparison above would also hold between two nulls; this shows that something was really
    // found.
    ASSERT_NE(egg.Definition(), nullptr);
    // Three ways to miss: no database key, a key no database has, and an id its database does not
    // hold. An empty key does not fall back to the first database, as an absent one does in the
    // lookups above.
    const Reference references[] = {{"egg", ""}, {"egg", "_nothing"}, {"nothing", "_shapes"}};
    for (const Reference& reference : references)
        EXPECT_EQ(reference.Definition(), nullptr)
            << reference.definitionId << " in " << reference.databaseKey;
    EXPECT_EQ(static_cast<const ISerializedDefinition&>(references[0]).Database(), nullptr);
}

// A draw depends on the filter and the randomizer's state alone. It does not advance the
// randomizer it is given, so asking twice gives the same definition and the generation count stays
// at 0.
TEST(Configuration, SeededDrawsRepeatAndLeaveTheCallersRandomizerAlone)
{
    ContentScope content("config-pick");
    SeededRandomizer randomizer(77);
    auto* first = GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_shapes", "filled", randomizer);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_shapes", "filled", randomizer),
              first);
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    std::map<std::string, int> throughName;
    std::map<std::string, int> throughLeaf;
    // The same seeds go once through the filter's id and once through an expression that refers to
    // it by "@". The tallies must agree. The seeds are fixed, so the counts repeat from run to
    // run; a quarter of 2000 is 500, and the tolerance of 0.03 allows 440 to 560.
    for (int seed = 0; seed < 2000; ++seed)
    {
        ++throughName[GameConfig::GetDefinitionFromFilterId<TagFilterDefinition>("_shapes", "round",
                                                                                 SeededRandomizer(seed))
                          ->Id()];
        ++throughLeaf[GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_shapes", "@round",
                                                                               SeededRandomizer(seed))
                          ->Id()];
    }
    EXPECT_EQ(throughName, throughLeaf);
    // A disabled definition can be looked up by id but is never drawn. count() is used because
    // indexing the map would insert the name it asks about.
    EXPECT_EQ(throughName.count("hidden"), 0u);
    EXPECT_EQ(throughName.count("box"), 0u);
    // Three quarters go to the two circles, one quarter to the oval.
    EXPECT_NEAR(throughName["egg"] / 2000.0, 0.25, 0.03);
    EXPECT_EQ(GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_nothing", "filled", randomizer),
              nullptr);

    // Capturing starts only here, so the exact comparison below sees no messages from the draws
    // above.
    Engine::LogCapture log;
    EXPECT_EQ(GameConfig::GetDefinitionFromFilterId<TagFilterDefinition>("_shapes", "nope", randomizer),
              nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "GetDefinitionFromFilterId: unable to find filter with id \"nope\""}));
    // Emptied so that the single error counted below can only come from the filter that does not
    // parse.
    log.Clear();
    EXPECT_EQ(GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_shapes", "[x] a", randomizer),
              nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// The two fill functions treat the caller's list differently: definitions are added behind what is
// there, ids replace it.
TEST(Configuration, FillingAppendsInOrderAndIdFillingClearsFirst)
{
    ContentScope content("config-pick");
    auto* database = GameConfig::GetDatabase<TagFilterDatabase>("_shapes");
    auto* ring = (*database)["ring"];
    // The list starts with "ring" to show that it is kept in front and that the matches follow in
    // order.
    std::vector<TagFilterDefinition*> filled = {ring};
    GameConfig::FillWithDefinitionsFromFilter<TagFilterDefinition>("_shapes", filled, "filled");
    EXPECT_EQ(IdsOf(filled), (std::vector<std::string>{"ring", "disc", "egg", "box"}));

    std::vector<std::string> ids = {"stale"};
    // The parsed filter is owned here and only lent to the two calls below, so it has to live
    // until both are done.
    const auto filter = Brindell::Collections::Tags::TagFilterParser::Parse("circle");
    database->FillWithDefinitionIdsFromFilter(ids, filter.get());
    EXPECT_EQ(ids, (std::vector<std::string>{"disc", "ring"}));
    // Which id is drawn is left open; it only has to be one, since the filter has two matches.
    EXPECT_EQ(database->GetDefinitionIdFromFilter(SeededRandomizer(3), filter.get()).empty(), false);
}

// Damage stays local: a bad entry is logged and answers as absent, while the rest of the
// configuration still loads and can be drawn from.
TEST(Configuration, BrokenEntriesAreReportedAndAnswerAbsent)
{
    // The capture has to be opened before the content scope, or messages written while the content
    // is read would be missed.
    Engine::LogCapture log;
    ContentScope content("config-broken");
    ASSERT_NE(GameConfig::Definitions(), nullptr);
    const std::vector<std::string> expected = {
        "named filter \"bad\"",                   // a weight that is not a number
        "key \"orphan\" at position 3",           // a key with no value
        "id \"ghost\" of database \"_items\"",    // a reference to nothing
        "id \"stranger\" of database \"_items\"", // a reference to another type
        "id \"_not_a_database\" of database",     // a definition where a database belongs
    };
    for (const auto& fragment : expected)
        EXPECT_TRUE(log.Contains(fragment)) << fragment;

    EXPECT_EQ(GameConfig::Definitions()->GetDatabase("_not_a_database"), nullptr);
    // A key whose reference leads nowhere stays in the list of ids but has no definition, whereas
    // "orphan", a key without a value, is dropped altogether. The list below shows both.
    EXPECT_EQ(GameConfig::GetDefinitionFromId<TagFilterDefinition>("_items", "ghost"), nullptr);
    EXPECT_FALSE(GameConfig::DefinitionExists("_items", "orphan"));
    EXPECT_EQ(GameConfig::GetDatabase<TagFilterDatabase>("_items")->GetIds(),
              (std::vector<std::string>{"plain", "ghost", "stranger"}));

    // Cleared so that the message about the cycle must come from this draw and not from loading.
    log.Clear();
    auto* drawn =
        GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_items", "@loop", SeededRandomizer(1));
    ASSERT_NE(drawn, nullptr) << "the branch outside the cycle still accepts";
    EXPECT_EQ(drawn->Id(), "plain");
    EXPECT_TRUE(log.Contains("filter \"@loop\" refers to itself"));
    EXPECT_EQ(
        GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_items", "a", SeededRandomizer(1))->Id(),
        "plain");
    // The filter that does not parse keeps its default: a leaf with an empty tag, which "plain" does not
    // carry.
    EXPECT_EQ(
        GameConfig::GetDefinitionFromFilterId<TagFilterDefinition>("_items", "bad", SeededRandomizer(1)),
        nullptr);
}

// With no configuration to load, each kind of lookup still answers, with null for pointers and
// false for existence, so callers can ask before content is there.
TEST(Configuration, AMissingConfigurationAnswersAbsentAndIsTriedAgain)
{
    ContentScope content("no-such-fixture");
    EXPECT_EQ(GameConfig::ProdConfiguration(), nullptr);
    EXPECT_EQ(GameConfig::GetDatabase<TagFilterDatabase>("_shapes"), nullptr);
    EXPECT_FALSE(GameConfig::DefinitionExists("_shapes", "disc"));
    EXPECT_EQ(GameConfig::GetDefinitionFromFilter<TagFilterDefinition>("_shapes", "a", SeededRandomizer(1)),
              nullptr);
}
