// The authored description of one level: its room count, the sequences it draws from and with which
// weights, its start sequences, modifiers, star thresholds, rewards and unlocks, and optionally a tunable
// parameter that replaces its room count and thresholds.
#pragma once

#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Collections/Runtime/SerializableUnion.h"
#include "game/levels/Difficulty.h"
#include "game/levels/definitions/HardeningLevelData.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIndex.h"
#include "game/levels/definitions/LevelDefinitionRemoteConfig.h"
#include "game/levels/definitions/LevelLeaderboardMetric.h"
#include "game/levels/definitions/WeightedLevelSequence.h"
#include "game/levels/definitions/WeightedSequence.h"
#include "game/levels/definitions/WeightedSequenceWithLength.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"
#include "game/levels/settings/RemoteParameters.h"
#include "game/profile/LevelProgression.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Brindell::Zintar2::Definitions
{

class AbstractLevelModifierDefinition;
class CollectibleDefinition;
class LeaderboardDefinition;
class TrackDefinition;
class WorldDefinition;

class LevelDefinition : public ZT2GenericDefinition, public ILocalizedDefinitionWithIndex
{
  public:
    using LevelDefinitionRemoteConfig = Definitions::LevelDefinitionRemoteConfig;
    using Difficulty = Levels::Generation::Difficulty;
    using WeightRow = std::array<float, 3>;

    LevelDefinition();

    // ---- Identity and presentation ----
    std::string I18nKey() const override { return "levels.level." + GameId() + ".title"; }
    // A level generated for a date answers false and is played on its own copy.
    virtual bool IsStaticDefinition() const { return true; }
    bool IsBaseLevelDefinition() const { return typeid(*this) == typeid(LevelDefinition); }
    int Index() const override { return orderInWorld; }
    // A copy of this definition, fields and name included.
    virtual std::unique_ptr<LevelDefinition> InstantiateForGameplay() const;
    // The name of the view template of its menu cube (empty: the standard cube).
    const std::string& LevelPrefab() const { return levelPrefab; }
    // Its menu cube, built by the template levelPrefab names, under _parent at its origin with no rotation.
    Engine::GameObject* InstantiateLevel(Engine::Transform& _parent) const;
    // The order in the world is the last character of the game id, read as a digit.
    void RefreshIndex();

    // ---- Run parameters ----
    int RoomCount() const;
    std::vector<int> StarThresholds() const;
    bool HasStars() const { return !diamondsByStar.empty(); }

    // ---- Sequences ----
    const std::vector<std::string>& StartSequences() const { return startSequences; }
    const std::vector<WeightedSequence>& RandomSequences() const { return randomSequences; }
    const std::vector<WeightedLevelSequence>& LevelSequences() const { return levelSequences; }
    const std::vector<HardeningLevelData>& HardeningLevelDataList() const { return hardeningLevelData; }
    float RandomSequencesWeight() const { return randomSequencesWeight; }
    float LevelSequencesWeight() const { return levelSequencesWeight; }
    // The normalised mix, built anew on every call: weights by difficulty, duplicates merged, borrowed
    // mixes folded in, each with its sequence's shortest length. Broken entries are logged and left out.
    std::vector<WeightedSequenceWithLength> AllSequences() const;

    // ---- Modifiers ----
    int ModifierCount() const { return static_cast<int>(modifiers.size()); }
    // The definitions named by `modifiers`, in order; empty entries and unknown ids add nothing.
    std::vector<AbstractLevelModifierDefinition*> Modifiers() const;
    template <class T> T* GetModifier() const
    {
        // Walked in place: asked every frame of play, it makes no list.
        for (const std::string& id : modifiers)
            if (T* typed = dynamic_cast<T*>(ModifierNamed(id)))
                return typed;
        return nullptr;
    }
    // The definition of one entry of `modifiers`; null for an empty entry or an unknown id.
    static AbstractLevelModifierDefinition* ModifierNamed(const std::string& _id);
    template <class T> bool HasModifier() const { return GetModifier<T>() != nullptr; }
    // The level's override first, then the modifier's own values; a part of a combined modifier is read
    // under the combined modifier's id. False (logged) when the level does not list the modifier.
    bool TryGetModifierParameterValue(const AbstractLevelModifierDefinition& _modifier,
                                      const std::string& _parameterName,
                                      Collections::SerializableUnion& _value) const;
    // Whether the level overrides the parameter under the modifier's own id.
    bool HasOverriddenModifierParameter(const AbstractLevelModifierDefinition& _modifier,
                                        const std::string& _parameterName) const;
    static void DecomposeModifierParameterPath(const std::string& _path, std::string& _modifierId,
                                               std::string& _parameterName);

    // ---- Unlocks and progress ----
    bool Unlocked() const;
    SaveSystem::LevelProgression LevelProgression() const;
    bool IsUnlockingLevel(const std::string& _otherLevelId) const;
    // The levels winning this one unlocks, in listed order: each game id in this level's variant, else in
    // the reference variant; a game id found in neither is logged and skipped.
    std::vector<LevelDefinition*> UnlockedLevels() const;

    // ---- Links along worlds and tracks, and rewards ----
    // The world named by the level's "world" tag, in its variant; none (logged) without one.
    WorldDefinition* World() const;
    // Whether the level names a world at all: the first-run tutorial lies outside every world.
    bool HasWorldTag() const;
    // The level's position counted across its whole track; -1 without a world.
    int GlobalOrderInTrack() const;
    bool IsUnlockingNextLevelInTrack() const;
    LevelDefinition* FirstOtherTrackUnlockedLevel() const;
    bool IsUnlockingOtherTrackLevel() const { return FirstOtherTrackUnlockedLevel() != nullptr; }
    bool WillUnlockOtherTrackLevel() const;
    // The level whose unlock list holds this one, among the levels of every world but WorldTimely.
    LevelDefinition* UnlockingLevel() const;
    int GetDiamondsForStarLevel(int _starLevel) const;
    int GetTotalDiamondsForStarAndGoldLevel(int _previousStarLevel, int _starLevel, bool _previousGold,
                                            bool _gold) const;
    // Each named collectible once, in listed order; unknown ids are left out.
    std::vector<CollectibleDefinition*> UnlockedCollectibles() const;
    Definitions::LeaderboardDefinition* LeaderboardDefinition() const;
    bool HasLeaderboard() const { return LeaderboardDefinition() != nullptr; }

    void Transfer(Engine::AssetFields& _fields);
    void OnAfterDeserialize() override;
    void OnBeforeSerialize() override;

    // ---- Stored fields ----
    std::int32_t orderInWorld = 0;
    std::int32_t roomCount = 30;
    std::string levelPrefab;
    std::string leaderboardDefinitionId;
    LevelLeaderboardMetric leaderboardMetric = LevelLeaderboardMetric::RoomCount;
    Levels::Generation::Difficulty difficulty = Levels::Generation::Difficulty::Normal;
    std::vector<std::string> modifiers;
    // Keyed by modifier id, "/" and parameter name.
    Collections::SerializableDictionary<std::string, Collections::SerializableUnion>
        overriddenModifierParameters;
    std::vector<HardeningLevelData> hardeningLevelData;
    std::vector<std::int32_t> diamondsByStar{3, 1, 1};
    std::int32_t diamondsForGoldCube = 5;
    std::vector<std::int32_t> starThresholds{10, 20, 30};
    bool useRemoteConfig = false;
    Settings::RemoteParameters remoteParameter = Settings::RemoteParameters::InterstitialInterval;
    bool ShowDoubleTapTutorial = false;
    bool unlockedAtStart = false;
    std::vector<std::string> unlockedLevelGameIds;
    std::vector<std::string> unlockedCollectibleIds;
    std::vector<std::string> startSequences;
    bool overrideWeigthsByDifficulty = false;
    // Three weights, indexed by a sequence's difficulty; missing ones count as 0.
    std::vector<float> overridenWeightsByDifficulty{0.0f, 0.0f, 0.0f};
    float randomSequencesWeight = 0.5f;
    float levelSequencesWeight = 0.5f;
    std::vector<WeightedSequence> randomSequences;
    std::vector<WeightedLevelSequence> levelSequences;

  private:
    WeightRow WeightsByDifficulty() const;
    const std::optional<LevelDefinitionRemoteConfig>& DefinitionRemoteConfig() const;
    // _borrowPath holds the levels whose mixes are being built, so that a loop of borrows ends.
    std::vector<WeightedSequenceWithLength> GenerateAllSequences(std::vector<std::string>& _borrowPath) const;

    std::map<Levels::Generation::Difficulty, WeightRow> weightsByDifficulty;
    mutable std::optional<LevelDefinitionRemoteConfig> definitionRemoteConfig;
};

} // namespace Brindell::Zintar2::Definitions
