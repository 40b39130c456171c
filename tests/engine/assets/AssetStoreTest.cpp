/*
 * Exercises the asset store from JSON and text files on disk to linked objects in memory, and back
 * to JSON records. Two small asset classes are registered once, then stores are opened either on
 * the shared fixture folder or on a temporary folder that the test fills itself. Loading goes
 * through an index of paths, reads the fields, resolves references and then runs the after-load
 * hook; problems go to the log, which the tests capture and search. Because indexing already
 * reports malformed files, a test that wants those messages starts its capture before it opens a
 * store of its own.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

using namespace Engine;

namespace
{
struct TestStats
{
    int strength = 0;
    float speed = 0.0f;

    // Gives the nested struct its own field list. Errors name such a field by its full path, as in
    // 'stats.speed'.
    void Transfer(AssetFields& _fields)
    {
        _fields.Field("strength", strength);
        _fields.Field("speed", speed);
    }
};

// Covers the kinds of field a record can hold: numbers, text, a flag, lists, a nested struct and
// references to other assets. It lists its fields in its own Transfer, so it is registered without
// a reader function.
class TestItem : public Asset
{
  public:
    int count = 0;
    float weight = 0.0f;
    std::string label;
    bool rare = false;
    std::vector<int> levels;
    TestStats stats;
    std::vector<std::string> keys;
    std::vector<TestItem*> values;
    // Points at an asset that the store holds; it is dead once the store unloads that asset.
    TestItem* next = nullptr;

    // Filled by the hook, the way databases turn stored key and value lists into a table.
    std::map<std::string, TestItem*> table;
    // Counters for the hooks. They are not listed in Transfer, so they start at zero in each new
    // object and are not stored.
    int afterLoadCalls = 0;
    std::string nextNameSeenAfterLoad;
    int beforeStoreCalls = 0;

    // The one place where the class names its fields, for reading a record as well as for writing
    // one with ToRecord. The texts are the keys used in the JSON files, so renaming one breaks the
    // fixtures.
    void Transfer(AssetFields& _fields)
    {
        _fields.Field("count", count);
        _fields.Field("weight", weight);
        _fields.Field("label", label);
        _fields.Field("rare", rare);
        _fields.Field("levels", levels);
        _fields.Field("stats", stats);
        _fields.Field("keys", keys);
        _fields.Field("values", values);
        _fields.Field("next", next);
    }

    void OnAfterDeserialize() override
    {
        ++afterLoadCalls;
        // Reading the name through the pointer shows whether the reference was already resolved
        // when the hook ran.
        nextNameSeenAfterLoad = next != nullptr ? next->Name() : "";
        // Rebuilt from scratch, so running the hook again leaves no stale entries. The loop stops
        // at the shorter of the two lists, and a repeated key keeps its last value.
        table.clear();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            table[keys[i]] = values[i];
    }

    void OnBeforeSerialize() override { ++beforeStoreCalls; }
};

// Has no Transfer of its own; its fields are listed by the function passed at registration.
class TestShelf : public Asset
{
  public:
    std::string title;
    std::vector<TestItem*> items;
};

class AssetStoreTest : public ::testing::Test
{
  protected:
    // Registration is static and not tied to a store, so once for the whole suite is enough.
    static void SetUpTestSuite()
    {
        AssetTypeRegistry::Register<TestItem>("TestItem");
        AssetTypeRegistry::Register<TestShelf>("TestShelf",
                                               [](TestShelf& _shelf, AssetFields& _fields)
                                               {
                                                   _fields.Field("title", _shelf.title);
                                                   _fields.Field("items", _shelf.items);
                                               });
    }

    // The file index is built (and the fixture's broken files reported) before a test captures the log.
    void SetUp() override { store.Paths(""); }

    // A new fixture object is made for each test, so each one starts with nothing loaded.
    AssetStore store{ZtTest::FixturesDir() / "assets"};
};
} // namespace

TEST_F(AssetStoreTest, GoodRecordsLoadWithTheirFieldsAndResolvedReferences)
{
    LogCapture log;
    auto* shelf = store.Load<TestShelf>("Catalog");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->title, "Main shelf");
    EXPECT_EQ(shelf->Name(), "Catalog");
    EXPECT_EQ(shelf->ClassName(), "TestShelf");
    ASSERT_EQ(shelf->items.size(), 3u);
    // An empty reference keeps its place in the list. It is not an error, as the check of the log
    // at the end shows.
    EXPECT_EQ(shelf->items[2], nullptr);

    TestItem* sword = shelf->items[0];
    TestItem* shield = shelf->items[1];
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(sword->count, 3);
    EXPECT_FLOAT_EQ(sword->weight, 2.5f);
    EXPECT_EQ(sword->label, "Sword");
    EXPECT_TRUE(sword->rare);
    EXPECT_EQ(sword->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sword->stats.strength, 7);
    EXPECT_FLOAT_EQ(sword->stats.speed, 1.25f);
    // A cycle: the objects have to exist before their references are filled in, or neither of the
    // two could finish loading.
    EXPECT_EQ(sword->next, shield);
    // The two refer to each other across files.
    EXPECT_EQ(shield->next, sword);
    EXPECT_EQ(shield->Name(), "shield");
    EXPECT_EQ(shield->ResourcePath(), "Items/shield");

    // The same pointer comes back, whether the asset was first reached by its path or through a
    // reference.
    EXPECT_EQ(store.Load<TestItem>("Items/shield"), shield);
    EXPECT_EQ(store.Load("Catalog"), shelf);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(AssetStoreTest, AfterLoadHookRunsOnceWithReferencesAlreadyResolved)
{
    auto* shelf = store.Load<TestShelf>("Catalog");
    ASSERT_NE(shelf, nullptr);
    TestItem* sword = shelf->items[0];
    EXPECT_EQ(sword->afterLoadCalls, 1);
    EXPECT_EQ(sword->nextNameSeenAfterLoad, "shield");
    ASSERT_EQ(sword->table.size(), 2u);
    EXPECT_EQ(sword->table.at("first"), shelf->items[1]);
    // A reference back to the asset that is being loaded resolves as well.
    EXPECT_EQ(sword->table.at("second"), sword);

    store.Load<TestShelf>("Catalog");
    EXPECT_EQ(sword->afterLoadCalls, 1) << "a cached asset is not read again";
}

TEST_F(AssetStoreTest, MalformedFileIsReportedAndTheGoodFileBesideItStillLoads)
{
    LogCapture log;
    // The fixture's own store has already reported its broken files in SetUp, so a second one is
    // opened under the capture.
    AssetStore fresh(ZtTest::FixturesDir() / "assets");
    EXPECT_EQ(fresh.Load("Items/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.json:1:")) << "the place of the fault";
    EXPECT_TRUE(log.Contains("malformed JSON"));
    auto* shield = fresh.Load<TestItem>("Items/shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->label, "Shield");
}

TEST_F(AssetStoreTest, WrongFieldTypesAreReportedWithFileAssetAndFieldAndTheRestIsRead)
{
    LogCapture log;
    auto* item = store.Load<TestItem>("Items/mistyped");
    ASSERT_NE(item, nullptr);
    // A field of the wrong type keeps its default.
    EXPECT_EQ(item->count, 0);
    EXPECT_EQ(item->label, "Still read");
    // The bad element becomes 0 and keeps its place, so the elements after it do not shift.
    EXPECT_EQ(item->levels, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(item->stats.strength, 4);
    // The hook runs even though some of the fields could not be read.
    EXPECT_EQ(item->afterLoadCalls, 1);

    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    for (const char* field :
         {"field 'count': expected an integer, found a text", "field 'levels[1]': expected an integer",
          "field 'stats.speed': expected a number, found a text"})
    {
        // One single message has to hold both the asset and the field; finding them in two
        // different messages would not do. The order of the messages does not matter here.
        bool named = false;
        for (const std::string& error : errors)
            named = named || (error.find("mistyped.json: asset 'mistyped' (TestItem)") != std::string::npos &&
                              error.find(field) != std::string::npos);
        EXPECT_TRUE(named) << field;
    }
}

TEST_F(AssetStoreTest, MissingReferenceIsReportedAndLeftEmpty)
{
    LogCapture log;
    auto* orphan = store.Load<TestItem>("Items/orphan");
    ASSERT_NE(orphan, nullptr);
    // The failed reference is left null, while the label of the same record is still read.
    EXPECT_EQ(orphan->next, nullptr);
    EXPECT_EQ(orphan->label, "Orphan");
    EXPECT_TRUE(
        log.Contains("orphan.json: asset 'orphan' (TestItem): field 'next': missing reference 'nowhere'"));
}

TEST_F(AssetStoreTest, BrokenRecordsOfAFileAreSkippedAndTheirNeighboursLoad)
{
    LogCapture log;
    // A new store under the capture, because the index itself may report some of these records.
    AssetStore fresh(ZtTest::FixturesDir() / "assets");
    struct Case
    {
        const char* path;
        bool loads;
        const char* logged;
    };
    // A record whose class is absent or unregistered gives no asset at all. A reference of the
    // wrong class or a field with an unknown name costs only that field, so the asset still loads.
    const Case cases[] = {
        {"Items/classless", false, "asset 'classless' (no class): needs a \"class\" text"},
        {"Items/unknown", false, "asset 'unknown' (NoSuchClass): no such asset class is registered"},
        {"Items/wronglyTyped", true,
         "field 'next': reference 'Catalog' is a TestShelf, which this field cannot hold"},
        {"Items/survivor", true, "field 'labl' is not a field of this class"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(fresh.Load(c.path) != nullptr, c.loads) << c.path;
        EXPECT_TRUE(log.Contains(c.logged)) << c.path;
    }
    auto* wronglyTyped = fresh.Load<TestItem>("Items/wronglyTyped");
    ASSERT_NE(wronglyTyped, nullptr);
    // The referenced shelf exists, but storing it in a TestItem pointer would be a type error, so
    // the field stays null.
    EXPECT_EQ(wronglyTyped->next, nullptr);
    EXPECT_EQ(fresh.Load<TestItem>("Items/survivor")->label, "Survivor");
}

TEST_F(AssetStoreTest, PlainTextFilesLoadAsTextResources)
{
    auto* text = store.Load<TextAsset>("Texts/greeting");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello\nworld\n");
    EXPECT_TRUE(store.Exists("Texts/greeting"));
    // Paths leave out the file extension, and a path that includes it is not found.
    EXPECT_FALSE(store.Exists("Texts/greeting.txt"));
    // Asking for the wrong class gives null and not a pointer of the wrong type.
    EXPECT_EQ(store.Load<TestItem>("Texts/greeting"), nullptr);
    EXPECT_EQ(store.Paths("Texts"), (std::vector<std::string>{"Texts/greeting"}));
}

TEST_F(AssetStoreTest, AnAssetOthersReferToStaysLoadedUntilTheyAreUnloaded)
{
    auto* shelf = store.Load<TestShelf>("Catalog");
    ASSERT_NE(shelf, nullptr);
    TestItem* shield = shelf->items[1];
    LogCapture log;
    // Both the shelf and the sword refer to the shield, so it is refused.
    EXPECT_FALSE(store.Unload(shield));
    EXPECT_TRUE(log.Contains("'Items/shield' stays loaded"));
    EXPECT_EQ(store.Load<TestItem>("Items/shield"), shield);

    // Nothing refers to the shelf, so it can go. That removes one of the two references to the
    // shield.
    EXPECT_TRUE(store.Unload(shelf));
    EXPECT_FALSE(store.Unload(shield)) << "the sword still refers to it";
    // Sword and shield hold on to each other, so neither could be unloaded alone; this drops both.
    // The pointers taken before this line are dead afterwards.
    store.UnloadAll();
    auto* reloaded = store.Load<TestItem>("Items/shield");
    ASSERT_NE(reloaded, nullptr);
    // A new object read from the file again, so its counter is back to a single call.
    EXPECT_EQ(reloaded->afterLoadCalls, 1);
}

TEST_F(AssetStoreTest, WrittenRecordsReadBackToTheSameFields)
{
    ZtTest::TempDir content;
    auto* sword = store.Load<TestShelf>("Catalog")->items[0];
    auto* shield = sword->next;
    const nlohmann::json swordRecord = AssetStore::ToRecord(*sword);
    EXPECT_EQ(sword->beforeStoreCalls, 1);
    // A reference is written as the asset's name, not as a nested record, which is what keeps the
    // sword and shield cycle finite.
    EXPECT_EQ(swordRecord["fields"]["next"], "shield");
    // Both records go into one file as an array, so the reference between them can be resolved
    // inside the new folder.
    ZtTest::WriteFile(content.Path() / "resources" / "Saved.json",
                      nlohmann::json::array({swordRecord, AssetStore::ToRecord(*shield)}).dump(2));

    AssetStore written(content.Path());
    LogCapture log;
    // A record in an array is found by its own name; the name of the file, Saved, is no part of
    // the path.
    auto* copy = written.Load<TestItem>("sword");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(copy->count, sword->count);
    EXPECT_EQ(copy->weight, sword->weight);
    EXPECT_EQ(copy->label, sword->label);
    EXPECT_EQ(copy->rare, sword->rare);
    EXPECT_EQ(copy->levels, sword->levels);
    EXPECT_EQ(copy->stats.strength, sword->stats.strength);
    EXPECT_EQ(copy->keys, sword->keys);
    ASSERT_NE(copy->next, nullptr);
    EXPECT_EQ(copy->next->label, "Shield");
    // The cycle comes back as one between the two copies.
    EXPECT_EQ(copy->next->next, copy);
}

TEST(AssetStore, AReaderThatThrowsIsReportedAndTheOtherAssetsStillLoad)
{
    struct Strict : Asset
    {
        int count = 0;
    };
    AssetTypeRegistry::Register<Strict>("StrictReader",
                                        [](Strict& _asset, AssetFields& _fields)
                                        {
                                            // Find gives the raw JSON value, or null when the
                                            // record lacks the field, in which case count keeps
                                            // its 0. For the text "x" get<int>() throws, which is
                                            // the failure this test wants.
                                            if (const nlohmann::json* count = _fields.Find("count"))
                                                _asset.count = count->get<int>();
                                        });
    ZtTest::TempDir content;
    ZtTest::WriteFile(content.Path() / "resources" / "Strict.json",
                      R"([{"class": "StrictReader", "name": "bad", "fields": {"count": "x"}},
                          {"class": "StrictReader", "name": "good", "fields": {"count": 4}}])");
    AssetStore store(content.Path());
    LogCapture log;
    // The exception ends the reading of this asset only: the object is still returned with what it
    // had so far, and the error is logged.
    EXPECT_NE(store.Load("bad"), nullptr);
    EXPECT_TRUE(log.Contains("Strict.json: asset 'bad' (StrictReader): reading stopped"));
    auto* good = store.Load<Strict>("good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->count, 4);
}

TEST(Resources, TheGameWideStoreReadsTheFolderItIsGiven)
{
    ZtTest::TempDir content;
    ZtTest::WriteFile(content.Path() / "resources" / "LanguagePacks" / "English-Main_TranslationPack.txt",
                      "hi");
    // Points the store shared by the whole program at the temporary folder.
    Resources::SetContentDirectory(content.Path());
    auto* pack = Resources::Load<TextAsset>("LanguagePacks/English-Main_TranslationPack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Text(), "hi");
    EXPECT_EQ(Resources::LoadAll<TextAsset>("LanguagePacks").size(), 1u);
    // Put back so that tests running later in the same process read the normal content and not a
    // deleted folder.
    Resources::SetContentDirectory(Resources::DefaultContentDirectory());
}

TEST_F(AssetStoreTest, ANumberBeyondTheFieldsRangeIsReportedAndTheFieldKeepsItsDefault)
{
    ZtTest::TempDir folder;
    // The largest float is about 3.4e38 and the largest 32-bit int is 2147483647, so 1e300 and 3e9
    // fit neither. The record has no name and takes that of its file.
    ZtTest::WriteFile(
        folder.Path() / "resources/Huge.json",
        R"({ "class": "TestItem", "fields": { "weight": 1e300, "count": 3e9, "label": "kept" } })");
    LogCapture log;
    // Hides the fixture's store of the same name; the checks below are about this one.
    AssetStore store(folder.Path());
    auto* item = store.Load<TestItem>("Huge");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->weight, 0.0f);
    EXPECT_EQ(item->count, 0);
    EXPECT_EQ(item->label, "kept");
    EXPECT_TRUE(log.Contains("field 'weight': the number 1e+300 is out of range"))
        << testing::PrintToString(log.Errors());
    EXPECT_TRUE(log.Contains("field 'count'")) << testing::PrintToString(log.Errors());
}

TEST_F(AssetStoreTest, FilesParsedSideBySideAreReportedAndIndexedInFileOrder)
{
    const ZtTest::TempDir content;
    for (int file = 0; file < 40; ++file)
    {
        // Padded to two digits so that sorting by name gives the same order as the numbers: item07
        // comes before item23.
        const std::string name = (file < 10 ? "item0" : "item") + std::to_string(file);
        const bool broken = file == 7 || file == 23;
        ZtTest::WriteFile(content.Path() / "resources" / "Items" / (name + ".json"),
                          broken
                              ? std::string("{ \"class\": \"TestItem\", ")
                              : "{ \"class\": \"TestItem\", \"fields\": { \"label\": \"" + name + "\" } }");
    }
    LogCapture log;
    AssetStore fresh(content.Path());
    // The first query builds the index, which parses the files. Of the 40, two are broken, which
    // leaves 38.
    EXPECT_EQ(fresh.Paths("Items").size(), 38u);
    ASSERT_EQ(log.Errors().size(), 2u);
    // The reports follow the order of the files, whichever of them finished parsing first.
    EXPECT_NE(log.Errors()[0].find("item07.json:1:"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("item23.json:1:"), std::string::npos) << log.Errors()[1];
    EXPECT_EQ(fresh.ProblemCount(), 2u);
    auto* item = fresh.Load<TestItem>("Items/item31");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->label, "item31");
}

TEST_F(AssetStoreTest, ARecordReadAfterItsFileWasReleasedParsesTheFileAgain)
{
    const ZtTest::TempDir content;
    const auto resources = content.Path() / "resources";
    ZtTest::WriteFile(resources / "Items.json",
                      R"([{ "class": "TestItem", "name": "a", "fields": { "label": "A", "next": "b" } },
                          { "class": "TestItem", "name": "b", "fields": { "label": "B" } }])");
    ZtTest::WriteFile(resources / "Lone.json", R"({ "class": "TestItem", "fields": { "label": "Lone" } })");
    ZtTest::WriteFile(resources / "Broken.json", R"({ "class": "TestItem", "fields": { "label": "x" } })");
    ZtTest::WriteFile(resources / "Gone.json", R"({ "class": "TestItem", "fields": { "label": "y" } })");
    AssetStore fresh(content.Path());
    fresh.Paths("");
    // The index stays and the parsed documents go, so the loads below have to open their files
    // again.
    fresh.ReleaseDocuments();
    {
        LogCapture log;
        auto* a = fresh.Load<TestItem>("a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->label, "A");
        // The second record of the same file is reached through the reference and also has to be
        // read after the release.
        ASSERT_NE(a->next, nullptr);
        EXPECT_EQ(a->next->label, "B");
        auto* lone = fresh.Load<TestItem>("Lone");
        ASSERT_NE(lone, nullptr);
        EXPECT_EQ(lone->label, "Lone");
        // Loaded again after letting go of everything: read from the file once more.
        fresh.UnloadAll();
        fresh.ReleaseDocuments();
        a = fresh.Load<TestItem>("a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->next->label, "B");
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    // A file spoilt since it was indexed is reported as any malformed file; one that no longer holds the
    // record loads nothing.
    ZtTest::WriteFile(resources / "Broken.json", "{ nonsense");
    ZtTest::WriteFile(resources / "Gone.json", R"({ "class": "TestShelf", "fields": {} })");
    // The earlier capture ended with its block, so only the two messages below are counted.
    LogCapture log;
    EXPECT_EQ(fresh.Load("Broken"), nullptr);
    EXPECT_EQ(fresh.Load("Gone"), nullptr);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("Broken.json:1:"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("malformed JSON"), std::string::npos);
    // The path and file are right but the class changed from TestItem to TestShelf, so the indexed
    // record counts as gone.
    EXPECT_NE(log.Errors()[1].find("Gone.json: asset 'Gone' (TestItem): the file no longer holds"),
              std::string::npos)
        << log.Errors()[1];
}

TEST_F(AssetStoreTest, AFolderReadOnFirstUseIsParsedOneFileAtATimeAsItsRecordsAreLoaded)
{
    // As the translation packs: each file one record named after it; only the ones loaded are parsed, so
    // a broken file nobody asks for costs nothing and is reported only once it is asked for.
    AssetStore::ReadOnFirstUse("LoadedLater/", "TestItem");
    const ZtTest::TempDir content;
    const auto resources = content.Path() / "resources";
    const auto folder = resources / "LoadedLater";
    ZtTest::WriteFile(folder / "EN-Main.json", R"({ "class": "TestItem", "fields": { "label": "hello" } })");
    ZtTest::WriteFile(folder / "FR-Main.json",
                      R"({ "class": "TestItem", "name": "FR-Main", "fields": { "label": "bonjour" } })");
    // Four ways to fail: text that is not JSON, a name that differs from the file's, an array
    // where one plain record is needed, and the wrong class.
    ZtTest::WriteFile(folder / "DE-Main.json", "{ nonsense");
    ZtTest::WriteFile(folder / "IT-Main.json", R"({ "class": "TestItem", "name": "Other", "fields": {} })");
    ZtTest::WriteFile(folder / "PT-Main.json", R"([{ "class": "TestItem", "name": "PT-Main" }])");
    ZtTest::WriteFile(folder / "ES-Main.json", R"({ "class": "TestShelf", "fields": {} })");
    // Beside it, a folder read whole by the index as always.
    ZtTest::WriteFile(resources / "Items.json", R"([{ "class": "TestItem", "name": "a", "fields": {} }])");
    AssetStore fresh(content.Path());
    {
        LogCapture log;
        const std::vector<std::string> expected = {"LoadedLater/DE-Main", "LoadedLater/EN-Main",
                                                   "LoadedLater/ES-Main", "LoadedLater/FR-Main",
                                                   "LoadedLater/IT-Main", "LoadedLater/PT-Main"};
        // The listing comes from the file names alone, so the broken files appear in it and no
        // problem is counted yet.
        EXPECT_EQ(fresh.Paths("LoadedLater"), expected);
        EXPECT_TRUE(fresh.Exists("a"));
        auto* english = fresh.Load<TestItem>("LoadedLater/EN-Main");
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(english->label, "hello");
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(fresh.ProblemCount(), 0u);
    }
    // Switched to later, and again after the parsed files were let go.
    fresh.ReleaseDocuments();
    auto* french = fresh.Load<TestItem>("LoadedLater/FR-Main");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->label, "bonjour");
    fresh.UnloadAll();
    fresh.ReleaseDocuments();
    french = fresh.Load<TestItem>("LoadedLater/FR-Main");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->label, "bonjour");
    // What does not hold its one record is reported when asked for, and loads nothing.
    for (const char* path :
         {"LoadedLater/DE-Main", "LoadedLater/IT-Main", "LoadedLater/PT-Main", "LoadedLater/ES-Main"})
    {
        LogCapture log;
        EXPECT_EQ(fresh.Load(path), nullptr) << path;
        ASSERT_EQ(log.Errors().size(), 1u) << path;
        // Cuts off "LoadedLater/", which is 12 characters, so the message is searched for the bare
        // name, such as DE-Main.
        EXPECT_NE(log.Errors()[0].find(std::string(path).substr(12)), std::string::npos) << log.Errors()[0];
    }
    // One problem for each of the four files asked for in vain; the good ones added none.
    EXPECT_EQ(fresh.ProblemCount(), 4u);
}
