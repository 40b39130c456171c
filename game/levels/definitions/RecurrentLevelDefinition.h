// A level that is generated anew every day or every week from the server date: the authored definition
// holds pools of modifiers, weighted difficulties and a range of classic-track worlds to borrow from, and
// each date gives one copy with all of them drawn, seeded by the date, under a game id that carries it.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/core/DateTime.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/LevelRecurrence.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

class TrackDefinition;
class WorldDefinition;

class RecurrentLevelDefinition : public LevelDefinition
{
  public:
    static constexpr const char* UNKNOWN_PATTERN_WARNING_ID = "warning.unknown_pattern";

    struct WeightedPickQuantity
    {
        std::int32_t pickQuantity = 0;
        float weight = 0.0f;
        float Weight() const { return weight; }
        std::int32_t Value() const { return pickQuantity; }
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("pickQuantity", pickQuantity);
            _fields.Field("Weight", weight);
        }
    };
    struct ModifierWithWeight
    {
        std::string modifierId;
        float weight = 0.0f;
        float Weight() const { return weight; }
        std::string Value() const { return modifierId; }
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("modifierId", modifierId);
            _fields.Field("Weight", weight);
        }
    };
    struct ModifierPool
    {
        std::vector<WeightedPickQuantity> weightedPickQuantities;
        std::vector<ModifierWithWeight> modifiers;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("weightedPickQuantities", weightedPickQuantities);
            _fields.Field("modifiers", modifiers);
        }
    };
    struct WeightedDifficulty
    {
        Difficulty difficulty = Difficulty::Normal;
        float weight = 0.0f;
        float Weight() const { return weight; }
        Difficulty Value() const { return difficulty; }
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("difficulty", difficulty);
            _fields.Field("Weight", weight);
        }
    };
    template <class T> struct WeightedValue
    {
        T value{};
        float weight = 0.0f;
        float Weight() const { return weight; }
        T Value() const { return value; }
    };
    using WeightedFloat = WeightedValue<float>;
    using WeightedInt = WeightedValue<std::int32_t>;

    LevelRecurrence Recurrence() const { return recurrence; }
    bool IsStaticDefinition() const override { return false; }
    // The dated id on a generated copy, the authored game id otherwise.
    std::string GameId() const override;
    // Every generated day shares the title of its authored definition.
    std::string I18nKey() const override;
    // "Daily1" and 3 March 2025 give "Daily1-20250303".
    static std::string GenerateIdFromSourceAndGenerationDate(const std::string& _sourceGameId,
                                                             const Engine::DateTime& _generationDate);

    // The level of the day played (PlayDate).
    std::unique_ptr<LevelDefinition> InstantiateForGameplay() const override;
    // The server date (ServerTimeUpdater) when one is known, else the device's local date and time.
    static Engine::DateTime PlayDate();
    // The level of that date (its date part, local).
    std::unique_ptr<RecurrentLevelDefinition> InstantiateForDate(const Engine::DateTime& _serverDate) const;

    // The date a level generated on _date belongs to: the Monday of its week for a weekly level.
    Engine::DateTime GenerationDateFor(const Engine::DateTime& _date) const;
    // year * 10000 + month * 100 + day of the generation date, times 10 for a weekly level.
    std::int32_t SeedFor(const Engine::DateTime& _generationDate) const;
    // The seed of the generation's randomizer: the date number above, mixed.
    std::int32_t GeneratorSeedFor(const Engine::DateTime& _generationDate) const;

    // On a generated copy: the first level of the newest world it borrows from has not been played yet.
    bool ShouldDisplayUnknownPatternWarning() const;
    // On a generated copy: the position in the classic track of the newest world whose rooms it plays (the
    // drawn world for as far as possible, the one before it for survival), and that world (null: none).
    int NewestBorrowedWorldPosition() const;
    const WorldDefinition* UnknownPatternWorld() const;
    // Two twist lists that name the same twists, in any order.
    static bool SameTwists(std::vector<std::string> _first, std::vector<std::string> _second);

    int PickedWorldIndex() const { return pickedWorldIndex; }
    void SetPickedWorldIndex(int _value) { pickedWorldIndex = _value; }
    const std::optional<std::string>& SourceGameId() const { return sourceGameId; }
    void SetSourceGameId(std::optional<std::string> _value) { sourceGameId = std::move(_value); }
    const std::optional<Engine::DateTime>& GenerationDate() const { return generationDate; }
    void SetGenerationDate(std::optional<Engine::DateTime> _value) { generationDate = _value; }

    // The classic track of the reference variant, which every generation borrows from; null when absent.
    static const TrackDefinition* ClassicReferenceTrack();

    void Transfer(Engine::AssetFields& _fields);

    // ---- Stored fields ----
    LevelRecurrence recurrence = LevelRecurrence::none;
    std::vector<ModifierPool> modifierPools;
    std::string minIncludedWorldId;
    std::string maxIncludedWorldId;
    std::vector<WeightedDifficulty> difficulties;

    // ---- Set by the constructor, not stored ----
    std::vector<WeightedFloat> asFarAsPossibleDurations{{90.0f, 0.5f}, {135.0f, 0.4f}, {180.0f, 0.1f}};
    std::vector<WeightedInt> survivalAcceleratingIntervals{{20, 0.8f}, {10, 0.2f}};
    std::map<LevelRecurrence, std::vector<std::int32_t>> survivalHardeningIntervals{
        {LevelRecurrence::daily, {10, 10, 10, 20, 20, 20}},
        {LevelRecurrence::weekly, {10, 10, 10, 20, 20, 20, 30, 30, 30}},
    };

  private:
    using Randomizer = Maths::Randomization::SeededRandomizer;

    // The twists of every pool, drawn in order; _report: a pool without a usable quantity is logged.
    std::vector<std::string> DrawTwists(Randomizer& _randomizer, bool _report) const;
    // The drawn twists, drawn again when the two generations before (_before ends with the latest) had
    // the same ones.
    std::vector<std::string> DrawTwistsAvoidingRuns(Randomizer& _randomizer,
                                                    const std::vector<std::vector<std::string>>& _before,
                                                    bool _report) const;
    // The twists of the generations before _date's, oldest first, as their own dates drew them.
    std::vector<std::vector<std::string>> RecentTwists(const Engine::DateTime& _date) const;
    static constexpr int TWIST_HISTORY = 40;
    static constexpr int MAX_TWIST_REDRAWS = 16;

    void SetupSurvivalModifier(const std::string& _modifierId, Randomizer _randomizer);
    void SetupAsFarAsPossibleModifier(const std::string& _modifierId, Randomizer _randomizer);
    void SetupMemoryModifier(const std::string& _modifierId, Randomizer _randomizer);
    void SetupStarThresholds();
    // k drawn between the included worlds' orders in the track; absent (logged) when a world is missing.
    std::optional<int> PickWorldIndex(Randomizer& _randomizer) const;
    // "{world game id}-{n}" of the classic track's world at that position; absent (logged) when none.
    std::optional<std::string> BorrowedLevelId(int _worldPosition) const;

    int pickedWorldIndex = 0;
    std::optional<std::string> sourceGameId;
    std::optional<Engine::DateTime> generationDate;
};

} // namespace Brindell::Zintar2::Definitions
