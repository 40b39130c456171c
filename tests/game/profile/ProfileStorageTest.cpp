#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "engine/files/AtomicFile.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/SaveSystemConstants.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <bit>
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
    state.acquiredCollectibles["char_start"] = {AcquisitionMethod::Unlocked,
                                                UtcDateTime{638'000'000'000'000'001}, 0};
    state.acquiredCollectibles["cube_second"] = {AcquisitionMethod::Purchased, UtcDateTime{1}, 40};
    state.enabledCollectibles[CollectibleType::Cube] = "cube_second";
    state.lastDailyRewardTime = UtcDateTime{638'700'000'000'000'000};
    state.lastDiamondPurchase = UtcDateTime::MinValue();
    state.remainingDiamondPurchase = 2;
    state.UnlockAchievement("ach.b");
    state.UnlockAchievement("ach.a");
    state.knownDeviceGUIDs.push_back("device-z");
    return state;
}

std::unique_ptr<PlayerState> Decoded(const std::string& _bytes)
{
    std::string error;
    return PlayerStateCodec::Decode(_bytes, error);
}

std::string ToBytes(const Json& _json)
{
    const std::vector<std::uint8_t> bytes = Json::to_cbor(_json);
    return std::string(bytes.begin(), bytes.end());
}

Json FromBytes(const std::string& _bytes)
{
    return Json::from_cbor(_bytes);
}

// The stored field of the root record with that name.
Json& RootField(Json& _root, const std::string& _name)
{
    for (Json& field : _root["fields"])
        if (field[0] == _name)
            return field;
    throw std::runtime_error("no field " + _name);
}

class ProfileStorage : public ::testing::Test
{
  protected:
    ~ProfileStorage() override { Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::None); }

    static std::filesystem::path File() { return SaveSystemConstants::PlayerStateFilePath(); }
    static PlayerState& Live() { return *PlayerStateManager::PlayerState(); }
    // What the next start of the game would load.
    static std::unique_ptr<PlayerState> OnDisk()
    {
        std::unique_ptr<PlayerState> state;
        FileTools<PlayerState>::TryLoadFromFile(File(), state);
        return state;
    }

    ZtTest::ProfileContent content;
};
} // namespace

TEST(ProfileFile, EverySavedFieldComesBackExactly)
{
    ZtTest::ProfileContent content;
    const PlayerState original = FullProfile();
    const std::string bytes = PlayerStateCodec::Encode(original);
    const std::unique_ptr<PlayerState> loaded = Decoded(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(PlayerStateCodec::Encode(*loaded), bytes);
    EXPECT_FALSE(loaded->isDirty);
    const LevelProgression& extremes = loaded->progressionByLevel.at("L2-1");
    EXPECT_TRUE(std::isinf(extremes.bestTimeSeconds));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(extremes.bestReactionTimeSeconds),
              std::bit_cast<std::uint32_t>(FLT_MAX));
    EXPECT_EQ(extremes.averageReactionTime.seconds, FLT_MIN);
    EXPECT_FALSE(extremes.playCountByDevice.has_value()) << "a map never filled stays absent";
    EXPECT_TRUE(loaded->progressionByLevel.at("L1-2").deathCountByDevice.has_value());
    EXPECT_EQ(loaded->acquiredCollectibles.at("char_start").acquisitionTime.ticks, 638'000'000'000'000'001);
    EXPECT_EQ(loaded->unlockedAchievementIds, (std::vector<std::string>{"ach.b", "ach.a"}));
    EXPECT_EQ(loaded->knownDeviceGUIDs, (std::vector<std::string>{"device-a", "device-z"}));
    EXPECT_FLOAT_EQ(loaded->TotalPlayedTime, original.TotalPlayedTime);

    PlayerState fresh;
    const std::unique_ptr<PlayerState> freshLoaded = Decoded(PlayerStateCodec::Encode(fresh));
    ASSERT_NE(freshLoaded, nullptr);
    EXPECT_FALSE(freshLoaded->maskedTutorialIds.has_value()) << "a masked set never created stays absent";
}

TEST(ProfileFile, AFileCutAtAnyByteIsRefusedWithAReason)
{
    ZtTest::ProfileContent content;
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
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
        seed = seed * 1664525u + 1013904223u;
        noise.push_back(static_cast<char>(seed >> 24));
    }
    EXPECT_EQ(Decoded(noise), nullptr);
    std::string error;
    EXPECT_EQ(PlayerStateCodec::Decode(std::string(200000, '\x81'), error), nullptr);
    EXPECT_EQ(error, "the data nests too deeply");
}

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
    const Row rows[] = {
        {"an unknown field is skipped",
         [](Json& _root) {
             _root["fields"].push_back(Json::array({"futureField", "Int32", 5}));
         },
         true, ""},
        {"a missing field keeps its new value",
         [](Json& _root)
         {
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
             RootField(_root, "Diamonds") = Json::array({"Diamonds", "String", "7"});
         },
         false, "the field Diamonds of Brindell.Zintar2.SaveSystem.PlayerState is a String, not a Int32"},
        {"a value of another kind", [](Json& _root) { RootField(_root, "Diamonds")[2] = "seven"; }, false,
         "not a 32-bit integer"},
        {"a value out of range", [](Json& _root) { RootField(_root, "Diamonds")[2] = 5'000'000'000LL; },
         false, "not a 32-bit integer"},
        {"an unknown enumeration value",
         [](Json& _root) {
             RootField(_root, "modifierTutorialStatuses")[2] = Json::array({Json::array({"t", 9})});
         },
         false, "not a known value (9)"},
        {"a date without its UTC mark",
         [](Json& _root) {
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
             RootField(_root, "progressionByLevel")[2][0][1]["class"] =
                 "Brindell.Zintar2.SaveSystem.PlayerState";
         },
         false, "the field progressionByLevel of Brindell.Zintar2.SaveSystem.PlayerState: a record is not a"},
    };
    const std::string bytes = PlayerStateCodec::Encode(FullProfile());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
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
    EXPECT_FALSE(state.isDirty) << "written at once";
    EXPECT_TRUE(std::filesystem::exists(File()));
    for (const char* id : {"char_start", "char_second", "cube_start", "untyped_start"})
        EXPECT_TRUE(state.IsOwningCollectible(id)) << id;
    EXPECT_FALSE(state.IsOwningCollectible("char_priced"));
    EXPECT_EQ(state.EnabledCollectibles(),
              (std::map<CollectibleType, std::string>{{CollectibleType::Character, "char_start"},
                                                      {CollectibleType::Cube, "cube_start"}}))
        << "the first of each type is selected; an untyped one is not";
    EXPECT_EQ(state.unlockedUnplayedLevels, (std::set<std::string>{"B1-1", "L1-1"}))
        << "those of every variant, but not the timely one";
    EXPECT_EQ(state.lastDailyRewardTime, UtcDateTime::Now());

    state.Diamonds = 12;
    state.isDirty = true;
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
        ZtTest::WriteFile(File(), row.bytes);
        Engine::LogCapture log;
        PlayerStateManager::InitializePlayerState(false);
        EXPECT_TRUE(log.Contains("Zintar 2 => Cannot load data.\nCause:\n"));
        EXPECT_TRUE(Live().IsOwningCollectible("char_start")) << "a new profile";
        EXPECT_NE(OnDisk(), nullptr) << "the new profile is written";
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
    Live().CashInDiamonds(7, balance);
    Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::Rename);
    Engine::LogCapture log;
    EXPECT_FALSE(PlayerStateManager::Save(false));
    EXPECT_TRUE(log.Contains("Zintar 2 => Cannot save data.\nCause:\n"));
    EXPECT_TRUE(Live().isDirty) << "the next save tries again";
    EXPECT_EQ(OnDisk()->Diamonds, 5);
    Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::None);
    EXPECT_TRUE(PlayerStateManager::Save(false));
    EXPECT_EQ(OnDisk()->Diamonds, 12);
    EXPECT_FALSE(Live().isDirty);
}

TEST_F(ProfileStorage, ASmallerProfileReplacesALargerOneWhole)
{
    PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>(FullProfile()));
    ASSERT_TRUE(PlayerStateManager::Save(true));
    const auto largeSize = std::filesystem::file_size(File());
    PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
    ASSERT_TRUE(PlayerStateManager::Save(true));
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
    state.progressionByLevel = {{"WorldBasics_Alternative-3", three},
                                {"WorldBasics_Alternative-4", three},
                                {"WorldBasics-4", one},
                                {"WorldColorist-1", one}};
    state.unlockedUnplayedLevels = {"WorldBasics_Alternative-5", "WorldBasics-5",
                                    "WorldBasics_Alternative-6"};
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
class ProfileSaving : public EngineFixture
{
  protected:
    ProfileSaving() { PlayerStateManager::Init(); }

    static std::filesystem::path File() { return SaveSystemConstants::PlayerStateFilePath(); }
    void RunSeconds(float _seconds)
    {
        RunFrames(static_cast<int>(_seconds * Engine::Application::targetFrameRate));
    }

    ZtTest::ProfileContent content;
};
} // namespace

TEST_F(ProfileSaving, AChangedProfileReachesTheDiskWithinTenSecondsAndAnIdleOneIsNeverRewritten)
{
    ASSERT_TRUE(std::filesystem::exists(File()));
    std::filesystem::remove(File());
    RunSeconds(10.5f);
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, nothing written";

    PlayerStateManager::PlayerState()->UnlockLevel("L2-1");
    RunSeconds(10.5f);
    ASSERT_TRUE(std::filesystem::exists(File()));
    std::unique_ptr<PlayerState> onDisk;
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->IsLevelUnlocked("L2-1"));

    // Real time counts, not game time.
    Engine::Time::timeScale = 0.0f;
    PlayerStateManager::PlayerState()->UnlockLevel("L1-2");
    RunSeconds(10.5f);
    Engine::Time::timeScale = 1.0f;
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->IsLevelUnlocked("L1-2"));
}

TEST_F(ProfileSaving, LeavingTheAppWritesADirtyProfileAtOnce)
{
    std::filesystem::remove(File());
    application->OnFocusChanged.Raise(false);
    EXPECT_FALSE(std::filesystem::exists(File())) << "a clean profile is not written";
    PlayerStateManager::PlayerState()->MarkTutorialSeen();
    application->OnFocusChanged.Raise(true);
    EXPECT_FALSE(std::filesystem::exists(File())) << "coming back saves nothing";
    application->OnFocusChanged.Raise(false);
    EXPECT_TRUE(std::filesystem::exists(File()));
    PlayerStateManager::PlayerState()->MarkFirstBuyableSeen();
    application->OnQuitting.Raise();
    std::unique_ptr<PlayerState> onDisk;
    ASSERT_TRUE(FileTools<PlayerState>::TryLoadFromFile(File(), onDisk));
    EXPECT_TRUE(onDisk->HasSeenFirstBuyable);
}
