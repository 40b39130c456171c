/*
 * Tests the saved player profile from its bytes up to the running game. The ProfileFile tests
 * encode and decode in memory, mostly judging a profile by its re-encoded bytes, since equal bytes
 * mean equal stored fields. The fixtures then go through PlayerStateManager to real files: first
 * starts, failed writes, restores from the backup, and saves driven by frames and application
 * events. Saves go to a writer, so a test calls WaitForSaves before it looks at the disk.
 * Simulated file failures are shared static state that ProfileStorage resets after each test.
 */
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "engine/files/AtomicFile.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/SaveSystemConstants.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

using namespace Brindell::Zintar2::SaveSystem;
using Brindell::Zintar2::Definitions::CollectibleType;
using ZtTest::Death;
using ZtTest::Victory;

namespace
{
using Json = nlohmann::json;

// A profile with a value in every saved field, the float extremes included.
PlayerState FullProfile()
{
    // The values are picked so that a lossy path shows: a negative number, floats at both ends of
    // the range, ids out of alphabetical order, and one level played to a victory, one to a death
    // and one set directly.
    PlayerState state;
    state.HasSeenFirstBuyable = true;
    state.HasSeenTutorial = true;
    state.MaskTutorial("tutorial.double_tap.L1-1");
    state.SetModifierTutorialStatus("twist.mirror", ModifierTutorialStatus::Discarded);
    state.LongestUndefeatedStrike = 41;
    state.OngoingUndefeatedStrike = 7;
    state.Diamonds = -3;
    state.TotalPlayedTime = 1234.5678f;
    LevelProgression merged;
    state.PushVictoryResultForLevel("L1-1", Victory(true, 3, 30, 41.25f, 0.3125f, 0.7f, 30), merged);
    state.PushDeathResultForLevel("L1-2", Death(4, 0.0f));
    LevelProgression extremes;
    extremes.bestTimeSeconds = std::numeric_limits<float>::infinity();
    extremes.bestReactionTimeSeconds = FLT_MAX;
    extremes.averageReactionTime = {FLT_MIN, 1};
    state.ForceProgressionUpdate("L2-1", extremes);
    state.UnlockLevel("L1-3");
    // These ticks lie far above 2^53, where doubles are 128 apart, so a detour through a double
    // would drop the final 1.
    state.acquiredCollectibles["char_start"] = {AcquisitionMethod::Unlocked,
                                                UtcDateTime{638'000'000'000'000'001}, 0};
    state.acquiredCollectibles["cube_second"] = {AcquisitionMethod::Purchased, UtcDateTime{1}, 40};
    state.enabledCollectibles[CollectibleType::Cube] = "cube_second";
    state.lastDailyRewardTime = UtcDateTime{638'700'000'000'000'000};
    state.lastDiamondPurchase = UtcDateTime::MinValue();
    state.remainingDiamondPurchase = 2;
    // Pushed as b before a, so a codec that sorts the list would be noticed.
    state.UnlockAchievement("ach.b");
    state.UnlockAchievement("ach.a");
    state.knownDeviceGUIDs.push_back("device-z");
    return state;
}

std::unique_ptr<PlayerState> Decoded(const std::string& _bytes)
{
    // The reason for a refusal is dropped here; tests that check it call Decode themselves. A null
    // result means refused.
    std::string error;
    return PlayerStateCodec::Decode(_bytes, error);
}

// A file of the first version: the graph alone.
std::string ToBytes(const Json& _json)
{
    // These bytes carry no checksum, so an edited graph reaches the checks on its fields instead
    // of being refused beforehand as damaged.
    const std::vector<std::uint8_t> bytes = Json::to_cbor(_json);
    return std::string(bytes.begin(), bytes.end());
}

// The graph of a file, without its header.
Json FromBytes(const std::string& _bytes)
{
    return Json::from_cbor(_bytes.substr(PlayerStateCodec::HEADER_SIZE));
}

// The stored field of the root record with that name.
Json& RootField(Json& _root, const std::string& _name)
{
    // Each field is stored as an array of name, type name and value, so [0] is the name and [2]
    // the value. The reference points into _root: assigning through it edits the graph in place.
    for (Json& field : _root["fields"])
        if (field[0] == _name)
            return field;
    // Throwing makes a misspelt or renamed field fail the test; otherwise a row could pass without
    // having changed the graph.
    throw std::runtime_error("no field " + _name);
}

// Base for tests that start, save and reload a profile through PlayerStateManager without running
// application frames.
class ProfileStorage : public ::testing::Test
{
  protected:
    ~ProfileStorage() override
    {
        // Both switches are static and would outlive the test. Resetting them here also covers a
        // test that an ASSERT leaves early.
        Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::None);
        Engine::AtomicFile::SimulateReadFailure(0);
    }

    static std::filesystem::path File() { return SaveSystemConstants::PlayerStateFilePath(); }
    // Fetched anew on each call, so that after InitializePlayerState or SetPlayerState a test sees
    // the profile now in play.
    static PlayerState& Live() { return *PlayerStateManager::PlayerState(); }
    // What the next start of the game would load.
    static std::unique_ptr<PlayerState> OnDisk()
    {
        // Reads the main file alone, without the manager's fallback to the backup. The result of
        // the load is ignored: a file that cannot be loaded leaves the pointer null.
        std::unique_ptr<PlayerState> state;
        FileTools<PlayerState>::TryLoadFromFile(File(), state);
        return state;
    }

    ZtTest::ProfileContent content;
};
} // namespace

// Encoding, decoding and encoding again must give the same bytes, which covers each field the
// encoder writes. A field left out by both directions would still pass that comparison, so single
// values are checked on the loaded profile as well.
TEST(ProfileFile, EverySavedFieldComesBackExactly)
{
    ZtTest::ProfileContent content;
    const PlayerState original = FullProfile();
    const std::string bytes = PlayerStateCodec::Encode(original);
    const std::unique_ptr<PlayerState> loaded = Decoded(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PlayerStateCodec::Encode(*loaded), bytes);
    // A profile just loaded equals its file, so there is nothing to save yet.
    EXPECT_FALSE(loaded->isDirty);
    const LevelProgression& extremes = loaded->progressionByLevel.at("L2-1");
    EXPECT_TRUE(std::isinf(extremes.bestTimeSeconds));
    // Compared as bits, so that not even a rounding in the last place passes.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(extremes.bestReactionTimeSeconds),
              std::bit_cast<std::uint32_t>(FLT_MAX));
    EXPECT_EQ(extremes.averageReactionTime.seconds, FLT_MIN);
    // L2-1 was set from a progression without play counts, while L1-2 got its death map from a
    // pushed result. The file has to tell an absent map from a present one.
    EXPECT_FALSE(extremes.playCountByDevice.has_value()) << "a map never filled stays absent";
    EXPECT_TRUE(loaded->progressionByLevel.at("L1-2").deathCountByDevice.has_value());
    EXPECT_EQ(loaded->acquiredCollectibles.at("char_start").acquisitionTime.ticks, 638'000'000'000'000'001);
    EXPECT_EQ(loaded->unlockedAchievementIds, (std::vector<std::string>{"ach.b", "ach.a"}));
    EXPECT_EQ(loaded->knownDeviceGUIDs, (std::vector<std::string>{"device-a", "device-z"}));
    EXPECT_FLOAT_EQ(loaded->TotalPlayedTime, original.TotalPlayedTime);

    // FullProfile masks a tutorial and so has that set; a fresh profile is needed for the absent
    // case.
    PlayerState fresh;
    const std::unique_ptr<PlayerState> freshLoaded = Decoded(PlayerStateCodec::Encode(fresh));
    ASSERT_NE(freshLoaded, nullptr);
    EXPECT_FALSE(freshLoaded->maskedTutorialIds.has_value()) << "a masked set never created stays absent";
}

// The graph is written straight, without the JSON library's tree: the library must read it and write
// it again to the very same bytes.
TEST(ProfileFile, TheGraphIsExactlyTheJsonLibrarysOwnEncoding)
{
    ZtTest::ProfileContent content;
    PlayerState odd = FullProfile();
    // Negative zero compares equal to zero, so only a comparison of bytes can tell whether its
    // sign was kept.
    odd.TotalPlayedTime = -0.0f;
    LevelProgression strange;
    // NaN and the infinities have a short half-precision form in CBOR, which the library uses; the
    // direct writer has to pick the same form to match.
    strange.bestTimeSeconds = std::numeric_limits<float>::quiet_NaN();
    strange.bestReactionTimeSeconds = -std::numeric_limits<float>::infinity();
    // CBOR stores a negative n as -1 - n. For the smallest 32-bit integer that is 2147483647,
    // while a plain negation would overflow.
    strange.playCount = std::numeric_limits<std::int32_t>::min();
    strange.deathCount = std::numeric_limits<std::int32_t>::max();
    // A length above 255 needs two bytes in CBOR: 300 is written as 01 2C after the initial byte.
    odd.ForceProgressionUpdate(std::string(300, 'k'), strange);
    // The last negative number that fits in CBOR's initial byte: -1 - (-24) is 23, the largest
    // value stored there. -25 would take a second byte.
    odd.Diamonds = -24;
    // Steps of 997 from 0 to 69790 add 71 names of different lengths. A count above 23 no longer
    // fits in the initial byte, so the longer form of a count is covered too.
    for (int i = 0; i < 70000; i += 997)
        odd.unlockedUnplayedLevels.insert("L" + std::to_string(i));
    for (const PlayerState& state : {FullProfile(), PlayerState(), odd})
    {
        const std::string graph = PlayerStateCodec::Encode(state).substr(PlayerStateCodec::HEADER_SIZE);
        const std::vector<std::uint8_t> again = Json::to_cbor(Json::from_cbor(graph));
        // Comparing inside EXPECT_TRUE keeps the binary strings out of a failure message.
        EXPECT_TRUE(std::string(again.begin(), again.end()) == graph);
    }
}

TEST(ProfileFile, AFileCutAtAnyByteIsRefusedWithAReason)
{
    ZtTest::ProfileContent content;
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
    // Runs from no bytes at all to one byte short, so cuts inside the header are covered as well
    // as those in the graph. The whole length is left out because it loads.
    for (std::size_t length = 0; length < bytes.size(); ++length)
    {
        std::string error;
        EXPECT_EQ(PlayerStateCodec::Decode(std::string_view(bytes).substr(0, length), error), nullptr)
            << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(ProfileFile, GarbledBytesNeverGiveAHalfReadProfile)
{
    ZtTest::ProfileContent content;
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
    for (std::size_t offset = 0; offset < bytes.size(); ++offset)
    {
        // 0xFF inverts the byte, 0x01 flips its lowest bit, and 0x20 flips the lowest of the three
        // bits that hold the kind of a CBOR item: 0x01, the number 1, becomes 0x21, the number -2.
        for (const unsigned char mask : {0xFFu, 0x01u, 0x20u})
        {
            std::string garbled = bytes;
            garbled[offset] = static_cast<char>(garbled[offset] ^ mask);
            // Either refused, or a whole profile that saves again.
            if (const std::unique_ptr<PlayerState> state = Decoded(garbled))
            {
                EXPECT_FALSE(PlayerStateCodec::Encode(*state).empty());
            }
        }
    }
    std::string noise;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 4096; ++i)
    {
        // The multiplication wraps modulo 2^32. The low bits of such a generator repeat after
        // short periods, so the byte is taken from the top eight.
        seed = seed * 1664525u + 1013904223u;
        noise.push_back(static_cast<char>(seed >> 24));
    }
    EXPECT_EQ(Decoded(noise), nullptr);
    std::string error;
    // 0x81 opens a CBOR array of one element, so this is 200000 arrays, each inside the one
    // before. A reader that recurses without a limit would run out of stack, hence the exact
    // message about depth.
    EXPECT_EQ(PlayerStateCodec::Decode(std::string(200000, '\x81'), error), nullptr);
    EXPECT_EQ(error, "the data nests too deeply");
}

// Each row edits the decoded graph of a good profile, and the result is decoded again as a
// first-version file. The row states whether a profile must come back and which words the error
// must hold.
TEST(ProfileFile, FieldsAreMatchedByNameAndChecked)
{
    ZtTest::ProfileContent content;
    struct Row
    {
        const char* name;
        std::function<void(Json&)> change;
        bool loads;
        std::string errorFragment;
    };
    // Refusing matters more than it seems for the number out of range: 5000000000 cut to 32 bits
    // would silently load as 705032704 diamonds.
    const Row rows[] = {
        {"an unknown field is skipped",
         [](Json& _root) {
             // A well-formed field that PlayerState does not have: its type name and value must be
             // read past without upsetting the fields around it.
             _root["fields"].push_back(Json::array({"futureField", "Int32", 5}));
         },
         true, ""},
        {"a missing field keeps its new value",
         [](Json& _root)
         {
             // The whole entry goes, name and type included; Diamonds then keeps the value a newly
             // made PlayerState has.
             auto& fields = _root["fields"];
             fields.erase(std::remove_if(fields.begin(), fields.end(),
                                         [](const Json& _f) { return _f[0] == "Diamonds"; }),
                          fields.end());
         },
         true, ""},
        {"fields in another order",
         [](Json& _root) { std::reverse(_root["fields"].begin(), _root["fields"].end()); }, true, ""},
        {"a field of another type",
         [](Json& _root) {
             // The stored type name differs as well as the value, and the error shows that the
             // type name is what gets compared. The next row keeps Int32 and changes the value
             // alone.
             RootField(_root, "Diamonds") = Json::array({"Diamonds", "String", "7"});
         },
         false, "the field Diamonds of Brindell.Zintar2.SaveSystem.PlayerState is a String, not a Int32"},
        {"a value of another kind", [](Json& _root) { RootField(_root, "Diamonds")[2] = "seven"; }, false,
         "not a 32-bit integer"},
        {"a value out of range", [](Json& _root) { RootField(_root, "Diamonds")[2] = 5'000'000'000LL; },
         false, "not a 32-bit integer"},
        {"an unknown enumeration value",
         [](Json& _root) {
             // The map is stored as an array of pairs; this one pairs the key t with 9, which is
             // no known status.
             RootField(_root, "modifierTutorialStatuses")[2] = Json::array({Json::array({"t", 9})});
         },
         false, "not a known value (9)"},
        {"a date without its UTC mark",
         [](Json& _root) {
             // A date is stored as its ticks with a mark beside them, and a mark other than the
             // UTC one is refused rather than converted.
             RootField(_root, "lastDailyRewardTime")[2] = Json::array({5, "Local"});
         },
         false, "not a UTC date-time"},
        {"another root class",
         [](Json& _root) { _root["class"] = "Brindell.Zintar2.SaveSystem.LevelProgression"; }, false,
         "a record is not a Brindell.Zintar2.SaveSystem.PlayerState"},
        {"a repeated field", [](Json& _root) { _root["fields"].push_back(RootField(_root, "Diamonds")); },
         false, "is repeated"},
        {"a nested record of another class",
         [](Json& _root) {
             // [2] is the field's value, [0] its first pair and [1] the record in that pair. The
             // expected error starts with the outer field's name, so a fault inside a nested
             // record can be traced to where it sits.
             RootField(_root, "progressionByLevel")[2][0][1]["class"] =
                 "Brindell.Zintar2.SaveSystem.PlayerState";
         },
         false, "the field progressionByLevel of Brindell.Zintar2.SaveSystem.PlayerState: a record is not a"},
    };
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Parsed anew for each row, so that one row's change does not carry over to the next.
        Json root = FromBytes(bytes);
        row.change(root);
        std::string error;
        const std::unique_ptr<PlayerState> state = PlayerStateCodec::Decode(ToBytes(root), error);
        EXPECT_EQ(state != nullptr, row.loads) << error;
        EXPECT_NE(error.find(row.errorFragment), std::string::npos) << error;
    }
}

TEST_F(ProfileStorage, FirstRunStartsWithTheStartUnlocksAndWritesTheFile)
{
    PlayerStateManager::InitializePlayerState(false);
    PlayerState& state = Live();
    // Checked before the wait below: the flag is already down while the test has not yet waited
    // for the writer.
    EXPECT_FALSE(state.isDirty) << "written at once";
    EXPECT_TRUE(PlayerStateManager::WaitForSaves());
    EXPECT_TRUE(std::filesystem::exists(File()));
    for (const char* id : {"char_start", "char_second", "cube_start", "untyped_start"})
        EXPECT_TRUE(state.IsOwningCollectible(id)) << id;
    EXPECT_FALSE(state.IsOwningCollectible("char_priced"));
    // Both char_start and char_second are owned, yet the map has room for one id per type, and the
    // first one takes it.
    EXPECT_EQ(state.EnabledCollectibles(),
              (std::map<CollectibleType, std::string>{{CollectibleType::Character, "char_start"},
                                                      {CollectibleType::Cube, "cube_start"}}))
        << "the first of each type is selected; an untyped one is not";
    EXPECT_EQ(state.unlockedUnplayedLevels, (std::set<std::string>{"B1-1", "L1-1"}))
        << "those of every variant, but not the timely one";
    // An exact match, which needs a clock that stands still between the start and this line.
    EXPECT_EQ(state.lastDailyRewardTime, UtcDateTime::Now());

    // Writing the member directly bypasses the methods that mark the profile as changed, so
    // isDirty is raised by hand.
    state.Diamonds = 12;
    state.isDirty = true;
    // There is no WaitForSaves between this save and the next start. The 12 expected below
    // therefore demands that loading sees a save that has only just been handed over.
    ASSERT_TRUE(PlayerStateManager::Save(false));
    PlayerStateManager::InitializePlayerState(false);
    EXPECT_EQ(Live().Diamonds, 12) << "the next start loads the file";
}

TEST_F(ProfileStorage, AnUnreadableFileIsKeptAsideAndANewProfileStarts)
{
    struct Row
    {
        const char* name;
        std::string bytes;
    };
    const std::string whole = PlayerStateCodec::Encode(FullProfile());
    const Row rows[] = {
        {"garbage", "this is not a profile"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
    };
    int kept = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Replaces the good profile written for the row before, so each start meets a damaged main
        // file.
        ZtTest::WriteFile(File(), row.bytes);
        Engine::LogCapture log;
        PlayerStateManager::InitializePlayerState(false);
        EXPECT_TRUE(log.Contains("Zintar 2 => Cannot load data.\nCause:\n"));
        EXPECT_TRUE(Live().IsOwningCollectible("char_start")) << "a new profile";
        EXPECT_TRUE(PlayerStateManager::WaitForSaves());
        EXPECT_NE(OnDisk(), nullptr) << "the new profile is written";
        // With a backup in the folder the next row would restore it instead of starting a new
        // profile.
        std::filesystem::remove(SaveSystemConstants::PlayerStateBackupFilePath());
        // The files set aside pile up over the rows: the first ends in .corrupt, the second in
        // -1.corrupt and the third in -2.corrupt. Reusing a name would destroy an earlier copy.
        const std::filesystem::path aside = kept == 0
                                                ? File().string() + ".corrupt"
                                                : File().string() + "-" + std::to_string(kept) + ".corrupt";
        ++kept;
        ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
        EXPECT_EQ(ZtTest::ReadFile(aside), row.bytes) << "kept as it was, beside the earlier ones";
    }
}

TEST_F(ProfileStorage, AFailedWriteKeepsTheOldFileAndTheProfileDirty)
{
    PlayerStateManager::InitializePlayerState(false);
    int balance = 0;
    Live().CashInDiamonds(5, balance);
    ASSERT_TRUE(PlayerStateManager::Save(false));
    ASSERT_TRUE(PlayerStateManager::WaitForSaves());
    Live().CashInDiamonds(7, balance);
    // Failing at the rename means the new data never takes the place of the old file, which must
    // stay whole with its 5 diamonds.
    Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::Rename);
    Engine::LogCapture log;
    EXPECT_TRUE(PlayerStateManager::Save(false)) << "handed to the writer";
    // Save has only handed the data over, so the failure shows here. The log, the dirty flag and
    // the broken state are checked after this wait for the same reason.
    EXPECT_FALSE(PlayerStateManager::WaitForSaves());
    EXPECT_TRUE(log.Contains("Zintar 2 => Cannot save data.\nCause:\n"));
    EXPECT_TRUE(Live().isDirty) << "the next save tries again";
    EXPECT_TRUE(PlayerStateManager::IsSavingBroken()) << "and the game says so";
    EXPECT_EQ(OnDisk()->Diamonds, 5);
    Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::None);
    // With the flag lowered by hand, the retry cannot come from isDirty; the manager itself has to
    // remember that its last write failed. The 12 on disk is 5 + 7, the balance that did not get
    // there.
    Live().isDirty = false;
    EXPECT_TRUE(PlayerStateManager::Save(false)) << "a failed write is tried again even when nothing changed";
    EXPECT_TRUE(PlayerStateManager::WaitForSaves());
    EXPECT_EQ(OnDisk()->Diamonds, 12);
    EXPECT_FALSE(Live().isDirty);
    EXPECT_FALSE(PlayerStateManager::IsSavingBroken());
}

// Writing the short profile over the long one without cutting the file would leave the old tail
// behind it. The smaller size and the successful load both rule that out.
TEST_F(ProfileStorage, ASmallerProfileReplacesALargerOneWhole)
{
    PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>(FullProfile()));
    ASSERT_TRUE(PlayerStateManager::Save(true));
    ASSERT_TRUE(PlayerStateManager::WaitForSaves());
    const auto largeSize = std::filesystem::file_size(File());
    PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
    ASSERT_TRUE(PlayerStateManager::Save(true));
    ASSERT_TRUE(PlayerStateManager::WaitForSaves());
    EXPECT_LT(std::filesystem::file_size(File()), largeSize);
    ASSERT_NE(OnDisk(), nullptr);
    EXPECT_TRUE(OnDisk()->progressionByLevel.empty());
}

TEST_F(ProfileStorage, TheAlternativeFirstWorldMovesToTheFirstWorldsIdsAtStart)
{
    PlayerState state;
    LevelProgression three;
    three.unlockedStars = 3;
    LevelProgression one;
    one.unlockedStars = 1;
    // Level 3 exists under the alternative id alone and moves. Level 4 exists under both, so
    // neither record is touched, even though the alternative one has more stars.
    state.progressionByLevel = {{"WorldBasics_Alternative-3", three},
                                {"WorldBasics_Alternative-4", three},
                                {"WorldBasics-4", one},
                                {"WorldColorist-1", one}};
    // For the unplayed levels the two ids for 5 become one entry and 6 is renamed, so three names
    // end as two.
    state.unlockedUnplayedLevels = {"WorldBasics_Alternative-5", "WorldBasics-5",
                                    "WorldBasics_Alternative-6"};
    // Saved straight to the file, because the ids are moved when the manager starts from it, not
    // when a profile is set or saved.
    ASSERT_TRUE(FileTools<PlayerState>::TrySaveToFile(File(), state));
    PlayerStateManager::InitializePlayerState(false);
    const PlayerState& loaded = Live();
    EXPECT_EQ(loaded.progressionByLevel.at("WorldBasics-3").unlockedStars, 3);
    EXPECT_FALSE(loaded.progressionByLevel.contains("WorldBasics_Alternative-3"));
    EXPECT_EQ(loaded.progressionByLevel.at("WorldBasics-4").unlockedStars, 1)
        << "a record already there stays";
    EXPECT_EQ(loaded.progressionByLevel.at("WorldBasics_Alternative-4").unlockedStars, 3)
        << "and so does the other";
    EXPECT_EQ(loaded.unlockedUnplayedLevels, (std::set<std::string>{"WorldBasics-5", "WorldBasics-6"}));
    EXPECT_FALSE(loaded.isDirty);
}

namespace
{
// Unlike ProfileStorage this runs the engine's application, so that frames and its events cause
// the saves instead of direct calls to Save.
class ProfileSaving : public EngineFixture
{
  protected:
    ProfileSaving()
    {
        PlayerStateManager::Init();
        // The first start writes a file. Waiting for it here means a test can delete that file and
        // take its return as proof of a new write.
        PlayerStateManager::WaitForSaves();
    }

    static std::filesystem::path File() { return SaveSystemConstants::PlayerStateFilePath(); }
    void RunSeconds(float _seconds)
    {
        // The count is cut to whole frames: at a target rate of 60, 10.5 seconds are 630 frames.
        RunFrames(static_cast<int>(_seconds * Engine::Application::targetFrameRate));
    }

    ZtTest::ProfileContent content;
};
} // namespace

TEST_F(ProfileSaving, AChangedProfileReachesTheDiskWithinTenSecondsAndAnIdleOneIsNeverRewritten)
{
    ASSERT_TRUE(std::filesystem::exists(File()));
    std::filesystem::remove(File());
    // Half a second more than the ten allowed, so a save due at the limit has frames left in which
    // to happen.
    RunSeconds(10.5f);
    PlayerStateManager::WaitForSaves();
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing written";

    PlayerStateManager::PlayerState()->UnlockLevel("L2-1");
    RunSeconds(10.5f);
    PlayerStateManager::WaitForSaves();
    ASSERT_TRUE(std::filesystem::exists(File()));
    std::unique_ptr<PlayerState> onDisk;
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->IsLevelUnlocked("L2-1"));

    // Real time counts, not game time.
    Engine::Time::timeScale = 0.0f;
    PlayerStateManager::PlayerState()->UnlockLevel("L1-2");
    RunSeconds(10.5f);
    // The scale is static, so it is put back before the assertions, which could end the test
    // early.
    Engine::Time::timeScale = 1.0f;
    PlayerStateManager::WaitForSaves();
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->IsLevelUnlocked("L1-2"));
}

TEST_F(ProfileSaving, LeavingTheAppWritesADirtyProfileAtOnce)
{
    std::filesystem::remove(File());
    // Losing focus is the moment that saves, but nothing has changed since the fixture's first
    // write.
    application->OnFocusChanged.Raise(false);
    PlayerStateManager::WaitForSaves();
    EXPECT_FALSE(std::filesystem::exists(File())) << "a clean profile is not written";
    PlayerStateManager::PlayerState()->MarkTutorialSeen();
    application->OnFocusChanged.Raise(true);
    PlayerStateManager::WaitForSaves();
    EXPECT_FALSE(std::filesystem::exists(File())) << "coming back saves nothing";
    application->OnFocusChanged.Raise(false);
    PlayerStateManager::WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(File()));
    // The save before this left the profile clean, so quitting needs a new change to have
    // something to write.
    PlayerStateManager::PlayerState()->MarkFirstBuyableSeen();
    application->OnQuitting.Raise();
    // What the game does as it ends: the quit waits for the last write.
    PlayerStateManager::Shutdown();
    std::unique_ptr<PlayerState> onDisk;
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->HasSeenFirstBuyable);
}

namespace
{
// The same small generator on every platform, so that the damage below is the same in every run.
class Damage
{
  public:
    // Gives a number from 0 up to, but not including, _bound. The upper 24 bits are scaled rather
    // than reduced by a remainder: at most 16777215 * 8 >> 24 is 7. The product is taken in 64
    // bits because it can pass 32 with a larger bound.
    std::uint32_t Next(std::uint32_t _bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_state >> 8) * _bound) >> 24);
    }
    // One to eight bytes changed, set or shifted at random offsets.
    std::string Apply(std::string _bytes)
    {
        // Next(8) gives 0 to 7, hence one to eight changes. Each may remove a byte, so the input
        // must have at least eight for an offset to exist every time.
        const std::uint32_t changes = 1 + Next(8);
        for (std::uint32_t i = 0; i < changes; ++i)
        {
            // Drawn from the present size, since an earlier change may have shortened the string.
            const std::size_t at = Next(static_cast<std::uint32_t>(_bytes.size()));
            switch (Next(3))
            {
            case 0:
                // The mask runs from 1 to 255; a mask of 0 would leave the byte as it was.
                _bytes[at] = static_cast<char>(_bytes[at] ^ static_cast<char>(1 + Next(255)));
                break;
            case 1:
                // Any value may come up, the one already there included, so this kind of change
                // can leave the byte equal.
                _bytes[at] = static_cast<char>(Next(256));
                break;
            default:
                // Every byte behind the offset moves down by one, which upsets stored lengths and
                // positions rather than a single value.
                _bytes.erase(at, 1);
                break;
            }
        }
        return _bytes;
    }

  private:
    // The fixed start decides the whole sequence of damage. Another value, or one more call of
    // Next anywhere, gives different files to the tests that count refusals exactly.
    std::uint32_t m_state = 20240601u;
};

constexpr int RANDOM_CORRUPTIONS = 1000;
} // namespace

// Stricter than the test of garbled bytes, which accepts any whole profile: here a file that still
// loads must encode to the original bytes, and the final count demands that none loads at all.
TEST(ProfileFile, NoDamageIsReadAsOtherProgress)
{
    ZtTest::ProfileContent content;
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
    ASSERT_EQ(PlayerStateCodec::FileVersionOf(bytes), PlayerStateCodec::FILE_VERSION_CURRENT);
    Damage damage;
    int refused = 0;
    for (int i = 0; i < RANDOM_CORRUPTIONS; ++i)
    {
        const std::string damaged = damage.Apply(bytes);
        std::string error;
        const std::unique_ptr<PlayerState> state = PlayerStateCodec::Decode(damaged, error);
        if (state == nullptr)
        {
            ++refused;
            EXPECT_FALSE(error.empty());
        }
        else
            EXPECT_EQ(PlayerStateCodec::Encode(*state), bytes) << "damage " << i << " read as other data";
    }
    EXPECT_EQ(refused, RANDOM_CORRUPTIONS) << "the checksum refuses every one of them";
}

TEST(ProfileFile, AFileOfTheFirstVersionStillLoads)
{
    ZtTest::ProfileContent content;
    const std::string current = PlayerStateCodec::Encode(FullProfile());
    // The first version is the graph without the header.
    const std::string first = current.substr(PlayerStateCodec::HEADER_SIZE);
    // Without the header the version is told from the graph's own bytes.
    EXPECT_EQ(PlayerStateCodec::FileVersionOf(first), PlayerStateCodec::FILE_VERSION_BARE_GRAPH);
    std::string error;
    const std::unique_ptr<PlayerState> state = PlayerStateCodec::Decode(first, error);
    ASSERT_NE(state, nullptr) << error;
    // Saving an old profile writes it in the current form, header included, so loading and saving
    // is all the upgrade needs.
    EXPECT_EQ(PlayerStateCodec::Encode(*state), current);

    std::string later = current;
    // The header holds the version at offset 4 as a plain number, not as the character 3. The
    // message must name the version, so that a file from a later game is not reported as damaged.
    later[4] = 3;
    EXPECT_EQ(PlayerStateCodec::Decode(later, error), nullptr);
    EXPECT_EQ(error, "the file is of version 3, which this game does not read");
}

namespace
{
// The player's earlier progress, saved once (so now the backup), and the progress saved after it.
class ProfileBackup : public ProfileStorage
{
  protected:
    // Three writes turn the files over. The start writes 0 diamonds, the first save puts 10 in the
    // file and 0 in the backup, and the second puts 15 in the file and 10 in the backup. The two
    // strings are what the file and its backup must then hold.
    ProfileBackup()
    {
        PlayerStateManager::InitializePlayerState(false);
        int balance = 0;
        Live().CashInDiamonds(10, balance);
        // Each save waited for: a save handed over while another waits replaces it.
        EXPECT_TRUE(PlayerStateManager::WaitForSaves());
        PlayerStateManager::Save(false);
        EXPECT_TRUE(PlayerStateManager::WaitForSaves());
        earlier = PlayerStateCodec::Encode(Live());
        Live().CashInDiamonds(5, balance);
        Live().UnlockLevel("L2-1");
        PlayerStateManager::Save(false);
        EXPECT_TRUE(PlayerStateManager::WaitForSaves());
        latest = PlayerStateCodec::Encode(Live());
    }

    static std::filesystem::path Backup() { return SaveSystemConstants::PlayerStateBackupFilePath(); }
    // Loads as the next start would, and answers the bytes of what it loaded.
    static std::string NextStart(bool& _restored)
    {
        // This only loads and hands the profile to the test; writing it back is left out, so the
        // backup stays the same through many calls in a row. The restored flag speaks of the
        // latest load and is read after it.
        bool isNew = false;
        const std::unique_ptr<PlayerState> state = PlayerStateManager::LoadFromFileOrCreateNew(isNew);
        EXPECT_FALSE(isNew);
        _restored = PlayerStateManager::WasRestoredFromBackup();
        return PlayerStateCodec::Encode(*state);
    }

    std::string earlier;
    std::string latest;
};
} // namespace

TEST_F(ProfileBackup, EachSaveKeepsThePreviousGoodFileAsTheBackup)
{
    EXPECT_TRUE(ZtTest::ReadFile(File()) == latest);
    EXPECT_TRUE(ZtTest::ReadFile(Backup()) == earlier);
}

TEST_F(ProfileBackup, EveryTruncationAndAThousandCorruptionsLoadTheBackupOrTheSameDataNeverOtherData)
{
    const std::filesystem::path aside = File().string() + ".corrupt";
    int restored = 0;
    int same = 0;
    // Puts the damaged bytes in place of the main file, loads, and sorts the outcome: from the
    // backup it must be the earlier progress, otherwise exactly the latest. Anything else is
    // progress the player never had.
    const auto check = [&](const std::string& _damaged, const std::string& _what)
    {
        ZtTest::WriteFile(File(), _damaged);
        bool fromBackup = false;
        const std::string loaded = NextStart(fromBackup);
        if (fromBackup)
        {
            ++restored;
            EXPECT_TRUE(loaded == earlier) << _what;
            EXPECT_TRUE(ZtTest::ReadFile(aside) == _damaged) << _what << ": the damaged file is kept aside";
            // Freed for the next round: with this name taken, the next damaged file would be kept
            // under a numbered one and the comparison above would read the wrong copy.
            std::filesystem::remove(aside);
        }
        else
        {
            ++same;
            EXPECT_TRUE(loaded == latest) << _what;
        }
    };
    Engine::LogCapture quiet;
    for (std::size_t length = 0; length < latest.size(); ++length)
        check(latest.substr(0, length), "cut at " + std::to_string(length));
    Damage damage;
    for (int i = 0; i < RANDOM_CORRUPTIONS; ++i)
        check(damage.Apply(latest), "damage " + std::to_string(i));
    // Each cut, the one to no bytes included, and each corruption must have come from the backup.
    // The exact sum also shows that no round was counted as the same data.
    EXPECT_EQ(restored, static_cast<int>(latest.size()) + RANDOM_CORRUPTIONS);
    EXPECT_EQ(same, 0);
    EXPECT_TRUE(quiet.Contains(PlayerStateManager::RESTORED_FROM_BACKUP));
}

TEST_F(ProfileBackup, TheRestoredCopyIsWrittenBackAtOnceAndBothBrokenStartsANewProfileKeepingBoth)
{
    ZtTest::WriteFile(File(), "damaged");
    PlayerStateManager::InitializePlayerState(false);
    EXPECT_TRUE(PlayerStateManager::WaitForSaves());
    EXPECT_EQ(Live().Diamonds, 10) << "the earlier progress";
    EXPECT_TRUE(ZtTest::ReadFile(File()) == earlier) << "written back at once";
    // A save normally turns the previous file into the backup. Here that previous file was
    // damaged, and its bytes must not push out the one good copy.
    EXPECT_TRUE(ZtTest::ReadFile(Backup()) == earlier) << "the backup stays";

    std::filesystem::remove(File());
    PlayerStateManager::InitializePlayerState(false);
    EXPECT_EQ(Live().Diamonds, 10) << "a missing file is replaced by its backup too";

    // The restored copy may still be on its way to the disk; without this wait it could land on
    // top of the damaged bytes written next.
    PlayerStateManager::WaitForSaves();
    ZtTest::WriteFile(File(), "damaged");
    ZtTest::WriteFile(Backup(), "damaged too");
    Engine::LogCapture log;
    PlayerStateManager::InitializePlayerState(false);
    EXPECT_EQ(Live().Diamonds, 0) << "a new profile";
    EXPECT_TRUE(log.Contains("No readable profile is left; a new profile starts."));
    EXPECT_EQ(ZtTest::ReadFile(File().string() + ".corrupt"), "damaged");
    EXPECT_EQ(ZtTest::ReadFile(Backup().string() + ".corrupt"), "damaged too");
}

TEST_F(ProfileBackup, AProfileThatCannotBeReadIsNoDamageAndNothingIsMovedOrWrittenOverIt)
{
    struct Case
    {
        const char* what;
        // Makes the profile unreadable; the diamonds of what the game then plays.
        std::function<void()> refuse;
        // 0 where the backup is refused as well and an empty profile is played, 10 where the
        // backup holds the earlier progress.
        int played;
    };
    const Case cases[] = {
        // Every read refused: the file and its backup alike.
        {"no permission", [] { Engine::AtomicFile::SimulateReadFailure(EACCES); }, 0},
        {"a failing disk", [] { Engine::AtomicFile::SimulateReadFailure(EIO); }, 0},
        // Only the file: its backup can be played from, and is not written either.
        {"a folder in the file's place",
         []
         {
             std::filesystem::remove(File());
             std::filesystem::create_directory(File());
         },
         10},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        // Taken before the reads are refused, to compare with once the start and the rejected save
        // are over.
        const std::string backupBefore = ZtTest::ReadFile(Backup());
        row.refuse();
        Engine::LogCapture log;
        PlayerStateManager::InitializePlayerState(false);
        EXPECT_EQ(PlayerStateManager::LastLoad(), PlayerStateManager::LoadOutcome::Unreadable);
        EXPECT_TRUE(PlayerStateManager::IsProfileUnreadable());
        EXPECT_TRUE(PlayerStateManager::IsSavingBroken()) << "and the game says so";
        EXPECT_TRUE(log.Contains("The profile cannot be read; its files are left as they are"));
        EXPECT_EQ(Live().Diamonds, row.played);
        int balance = 0;
        // Gives the profile a real change, so that the save below is turned down because of the
        // unreadable files and not for want of anything to write.
        Live().CashInDiamonds(100, balance);
        EXPECT_FALSE(PlayerStateManager::Save(true)) << "nothing is written over it";
        // True, because the rejected save never reached the writer and so no write has failed;
        // IsSavingBroken is what reports this state.
        EXPECT_TRUE(PlayerStateManager::WaitForSaves());
        // Lifted before the next start, which has to read the files again.
        Engine::AtomicFile::SimulateReadFailure(0);
        EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
        EXPECT_FALSE(std::filesystem::exists(Backup().string() + ".corrupt"));
        EXPECT_TRUE(ZtTest::ReadFile(Backup()) == backupBefore) << "the backup is not replaced";
        if (std::filesystem::is_directory(File()))
        {
            EXPECT_TRUE(std::filesystem::is_empty(File())) << "left where it is, as it is";
            // The folder took the place of the real file, so the latest bytes are put back by
            // hand. The other cases leave the file untouched, and each case then ends on the same
            // files it began with.
            std::filesystem::remove(File());
            ZtTest::WriteFile(File(), latest);
        }
        else
            EXPECT_TRUE(ZtTest::ReadFile(File()) == latest) << "left where it is, as it is";

        // Readable again: the next start plays the player's own progress.
        PlayerStateManager::InitializePlayerState(false);
        EXPECT_EQ(PlayerStateManager::LastLoad(), PlayerStateManager::LoadOutcome::Loaded);
        EXPECT_FALSE(PlayerStateManager::IsSavingBroken());
        EXPECT_EQ(Live().Diamonds, 15);
    }
}

TEST_F(ProfileStorage, StartUpRemovesTheTemporaryFilesOfSavesCutShortAndNothingElse)
{
    const std::filesystem::path folder = File().parent_path();
    // What is removed has a leading dot, the name of the profile or its backup, then .tmp- and six
    // letters or digits.
    const std::vector<std::string> stale = {".playerState.bin.tmp-a1B2c3", ".playerState.bin.bak.tmp-Zz9yY8"};
    // Each name misses that pattern in one way: a suffix of eight characters, another file's name,
    // no leading dot, and a suffix of six with a dot in it.
    const std::vector<std::string> others = {".playerState.bin.tmp-toolong1", ".preferences.json.tmp-a1B2c3",
                                             "playerState.bin.tmp-a1B2c3", ".playerState.bin.tmp-a1.2c3"};
    for (const std::string& name : stale)
        ZtTest::WriteFile(folder / name, "half a save");
    for (const std::string& name : others)
        ZtTest::WriteFile(folder / name, "not ours");
    PlayerStateManager::Init();
    // Ends this run's own saves, so that the folder is listed when no temporary file is in use.
    PlayerStateManager::Shutdown();
    for (const std::string& name : stale)
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    // Catches what the fixed lists cannot: temporary files with random endings from this run. Of
    // the names that start like the profile's, only those written above as not ours may remain.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".playerState.bin"))
        {
            EXPECT_NE(std::find(others.begin(), others.end(), name), others.end())
                << name << " is left by this run's own saves";
        }
    }
}
