// Level definitions: run parameters, the normalised sequence mix and the player's progress in the level.
#include "game/levels/definitions/LevelDefinition.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Collections::Definitions::GameConfig;
using Levels::Generation::Difficulty;

// Turns a level's authored record into what a run and the menus ask for. Transfer moves the
// fields, the serialisation hooks derive the second mix share from the first, and AllSequences
// builds the weighted mix from the level's own sequences and those borrowed from other levels.
// Room count and star thresholds may come from a remote config instead of the record. Other
// definitions are referred to by id and looked up on demand, so an id may lead nowhere, and the
// methods handle that case. Progress and unlocking come from the player state, which may be
// absent.
const LevelDefinition* HardeningLevelData::LevelDefinition() const
{
    return GameConfig::GetDefinitionFromId<Definitions::LevelDefinition>(DatabaseIds::LEVELS,
                                                                         levelDefinitionId);
}

// The row is the level's difficulty, the column the sequence's difficulty as a number. Each row
// adds up to 1: a Normal level gives sequences of column 0 a quarter of their weight and those of
// column 1 three quarters. Transfer does not store this table, so content changes it through the
// override fields only.
LevelDefinition::LevelDefinition()
    : weightsByDifficulty{{Difficulty::Easy, {1.0f, 0.0f, 0.0f}},
                          {Difficulty::Normal, {0.25f, 0.75f, 0.0f}},
                          {Difficulty::Hard, {0.07f, 0.23f, 0.7f}}}
{
}

Engine::GameObject* LevelDefinition::InstantiateLevel(Engine::Transform& _parent) const
{
    return ViewTemplates<LevelDefinition>::Instantiate(*this, levelPrefab, _parent);
}

// The caller owns the copy, so fields set on it during a run leave the original definition
// unchanged.
std::unique_ptr<LevelDefinition> LevelDefinition::InstantiateForGameplay() const
{
    return std::make_unique<LevelDefinition>(*this);
}

// Only the last character of the game id counts: an id ending in 7 gives order 7, one ending in 12
// gives 2. Without a final digit the authored order stays.
void LevelDefinition::RefreshIndex()
{
    const std::string gameId = GameId();
    if (!gameId.empty() && gameId.back() >= '0' && gameId.back() <= '9')
        orderInWorld = gameId.back() - '0';
}

// Fetched on first need and then kept, so later changes in the settings do not reach this object.
// While there are no settings or no valid config, nothing is kept and the next call tries again.
const std::optional<LevelDefinitionRemoteConfig>& LevelDefinition::DefinitionRemoteConfig() const
{
    if (!definitionRemoteConfig && useRemoteConfig)
    {
        if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
        {
            const auto config =
                settings->GetJSONValue<LevelDefinitionRemoteConfig>(remoteParameter, std::nullopt);
            if (config.IsValid())
                definitionRemoteConfig = config;
        }
    }
    return definitionRemoteConfig;
}

int LevelDefinition::RoomCount() const
{
    const auto& config = DefinitionRemoteConfig();
    return config ? config->roomCount : roomCount;
}

// Remote thresholds replace the authored list as a whole. They are dereferenced here, so a config
// accepted by DefinitionRemoteConfig must carry them.
std::vector<int> LevelDefinition::StarThresholds() const
{
    const auto& config = DefinitionRemoteConfig();
    return config ? *config->starThresholds : starThresholds;
}

LevelDefinition::WeightRow LevelDefinition::WeightsByDifficulty() const
{
    if (overrideWeigthsByDifficulty)
    {
        // Starts at zero because the authored list may be shorter than the row: a list of just 0.5
        // gives 0.5, 0, 0. Surplus values are ignored.
        WeightRow row{0.0f, 0.0f, 0.0f};
        for (std::size_t index = 0; index < row.size() && index < overridenWeightsByDifficulty.size();
             ++index)
            row[index] = overridenWeightsByDifficulty[index];
        return row;
    }
    // A difficulty missing from the table yields a row of zeros, which leaves the mix without
    // weight.
    const auto found = weightsByDifficulty.find(difficulty);
    return found != weightsByDifficulty.end() ? found->second : WeightRow{0.0f, 0.0f, 0.0f};
}

// The weights returned add up to 1, apart from rounding, or are all zero if the mix has no weight.
// The borrow path starts empty with each call.
std::vector<WeightedSequenceWithLength> LevelDefinition::AllSequences() const
{
    std::vector<std::string> borrowPath;
    return GenerateAllSequences(borrowPath);
}

// Calls itself for each level borrowed from. _borrowPath holds the ids of the levels under
// construction, from the outermost to this one, and must be left as it was found.
std::vector<WeightedSequenceWithLength>
LevelDefinition::GenerateAllSequences(std::vector<std::string>& _borrowPath) const
{
    _borrowPath.push_back(Id());
    std::vector<WeightedSequenceWithLength> mix;
    mix.reserve(randomSequences.size());
    float total = 0.0f;
    const WeightRow row = WeightsByDifficulty();

    // A mix is built at every level start from tens of entries: the database is found once, and an entry
    // is matched against those already merged by its hash before its text.
    const auto* sequences =
        GameConfig::GetDatabase<Collections::Definitions::GenericDatabase<SequenceDefinition>>(
            DatabaseIds::SEQUENCES);
    // Runs parallel to mix: entry n holds the hash of mix[n].sequenceId, so both must grow
    // together.
    std::vector<std::size_t> mixHashes;
    // A missing database and an unknown id end the same way: logged, null, and the caller skips
    // the entry.
    const auto sequenceOf = [&](const std::string& _sequenceId) -> const SequenceDefinition*
    {
        const SequenceDefinition* sequence = sequences != nullptr ? (*sequences)[_sequenceId] : nullptr;
        if (sequence == nullptr)
            Engine::Log::Error(
                BuildDetailedMessage("LevelDefinition.AllSequences: sequence {0} is not in {1}",
                                     {_sequenceId, DatabaseIds::SEQUENCES}));
        return sequence;
    };
    const auto rowWeight = [&](const SequenceDefinition& _sequence)
    {
        const auto index = static_cast<std::size_t>(_sequence.difficulty);
        // A sequence difficulty beyond the row counts as weight 0, so the sequence enters the mix
        // but adds nothing to the total.
        return index < row.size() ? row[index] : 0.0f;
    };
    // Keeps one entry per sequence id. A sequence that is both listed here and borrowed, or listed
    // twice, gets the sum of its weights, in the place where it first appeared.
    const auto merge = [&](const std::string& _sequenceId, float _weight, const SequenceDefinition& _sequence)
    {
        const std::size_t hash = std::hash<std::string>{}(_sequenceId);
        std::size_t index = 0;
        // The text comparison settles the case of two different ids with the same hash.
        while (index < mix.size() && !(mixHashes[index] == hash && mix[index].sequenceId == _sequenceId))
            ++index;
        const int minLength = _sequence.LengthRange().min;
        if (index < mix.size())
        {
            mix[index].weight = mix[index].weight + _weight;
            mix[index].minLength = minLength;
            return;
        }
        mix.emplace_back(_sequenceId, _weight, minLength);
        mixHashes.push_back(hash);
    };

    for (const WeightedSequence& entry : randomSequences)
    {
        const SequenceDefinition* sequence = sequenceOf(entry.sequenceId);
        if (sequence == nullptr)
            continue;
        // With randomSequencesWeight 0.5, an entry weight of 2 and a row value of 0.75, this gives
        // 0.75. Adding the same number to total and to the mix keeps total equal to the sum that
        // is divided out at the end.
        const float weight = (randomSequencesWeight * entry.weight) * rowWeight(*sequence);
        total = total + weight;
        merge(entry.sequenceId, weight, *sequence);
    }
    for (const WeightedLevelSequence& entry : levelSequences)
    {
        if (std::find(_borrowPath.begin(), _borrowPath.end(), entry.levelId) != _borrowPath.end())
        {
            // A level cannot borrow from itself, and levels that borrow from each other in a ring would build
            // their mixes for ever.
            Engine::Log::Error(BuildDetailedMessage(
                "LevelDefinition.AllSequences: borrowing from level {0} loops back to a level being built; "
                "the entry is left out",
                {entry.levelId}));
            continue;
        }
        const LevelDefinition* level =
            GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, entry.levelId);
        if (level == nullptr)
        {
            Engine::Log::Error(BuildDetailedMessage("LevelDefinition.AllSequences: level {0} is not in {1}",
                                                    {entry.levelId, DatabaseIds::LEVELS}));
            continue;
        }
        // The borrowed weights are already normalised within their own level and shaped by its
        // difficulty row; this level's row is applied on top. A borrowed 0.4 with entry weight 1,
        // levelSequencesWeight 0.5 and row value 0.25 gives 0.05.
        for (const WeightedSequenceWithLength& borrowed : level->GenerateAllSequences(_borrowPath))
        {
            const SequenceDefinition* sequence = sequenceOf(borrowed.sequenceId);
            if (sequence == nullptr)
                continue;
            const float weight =
                ((entry.weight * borrowed.weight) * levelSequencesWeight) * rowWeight(*sequence);
            total = total + weight;
            merge(borrowed.sequenceId, weight, *sequence);
        }
    }
    // Done before either return below. Without it, a second entry that borrows from the same level
    // by another route would be mistaken for a loop.
    _borrowPath.pop_back();

    // Written as a negation so that a NaN total also ends here and not in the division.
    if (!(total > 0.0f))
    {
        // Nothing to normalise: the entries keep their zero weights, so only a single entry can still play.
        Engine::Log::Error(
            BuildDetailedMessage("LevelDefinition.AllSequences: the sequence mix has no weight"));
        for (WeightedSequenceWithLength& entry : mix)
            entry.weight = 0.0f;
        return mix;
    }
    // Weights of 0.75 and 0.05 total 0.8 and become 0.9375 and 0.0625.
    for (WeightedSequenceWithLength& entry : mix)
        entry.weight = entry.weight / total;
    return mix;
}

// Without a player state, only the levels unlocked at start are open.
bool LevelDefinition::Unlocked() const
{
    if (unlockedAtStart)
        return true;
    // A daily or weekly level opens once for every date it is generated for: its authored game id is the
    // one its unlocking level records, not the dated one.
    const SaveSystem::PlayerState* state = SaveSystem::PlayerStateManager::PlayerState();
    return state != nullptr && state->IsLevelUnlocked(LevelDefinition::GameId());
}

// Uses the unqualified GameId(), unlike Unlocked, so a level with a dated id looks up its progress
// under that date. Without a player state the result is a default progression.
SaveSystem::LevelProgression LevelDefinition::LevelProgression() const
{
    SaveSystem::LevelProgression progression;
    if (const SaveSystem::PlayerState* state = SaveSystem::PlayerStateManager::PlayerState())
        state->TryGetProgressionForLevel(GameId(), progression);
    return progression;
}

// Despite the parameter's name, the comparison is with game ids, not definition ids.
bool LevelDefinition::IsUnlockingLevel(const std::string& _otherLevelId) const
{
    return std::find(unlockedLevelGameIds.begin(), unlockedLevelGameIds.end(), _otherLevelId) !=
           unlockedLevelGameIds.end();
}

// Resolves each game id in this level's own variant first and in the default test variant second.
// The result keeps the authored order; an id found in neither is reported and left out, so the
// list can be shorter than unlockedLevelGameIds.
std::vector<LevelDefinition*> LevelDefinition::UnlockedLevels() const
{
    const auto findLevel = [](const std::string& _filterText) -> LevelDefinition*
    {
        const std::unique_ptr<Collections::Tags::TagFilter> filter =
            Collections::Tags::TagFilterParser::Parse(_filterText);
        return Settings::GlobalSettings::GetFirstDefinitionFromFilter<LevelDefinition>(DatabaseIds::LEVELS,
                                                                                       filter.get());
    };
    const std::string variant = Variant();
    const std::string reference(Settings::GlobalSettings::DEFAULT_TEST_VARIANT_ID);
    std::vector<LevelDefinition*> levels;
    for (const std::string& gameId : unlockedLevelGameIds)
    {
        const std::string filter = "gameId=" + gameId;
        LevelDefinition* level = findLevel(PrepareFilterWithVariant(filter, variant));
        if (level == nullptr)
            level = findLevel(PrepareFilterWithVariant(filter, reference));
        if (DebugTools::Assert::IsNotNull(
                level, "Unlocked level with Game Id {0} must exist for variant {1} or variant {2}", gameId,
                variant, reference))
            levels.push_back(level);
    }
    return levels;
}

AbstractLevelModifierDefinition* LevelDefinition::ModifierNamed(const std::string& _id)
{
    if (_id.empty())
        return nullptr;
    return GameConfig::GetDefinitionFromId<AbstractLevelModifierDefinition>(DatabaseIds::LEVEL_MODIFIERS,
                                                                            _id);
}

// Ids that are empty or unknown are dropped, so positions in this list need not match those in
// modifiers.
std::vector<AbstractLevelModifierDefinition*> LevelDefinition::Modifiers() const
{
    std::vector<AbstractLevelModifierDefinition*> list;
    for (const std::string& id : modifiers)
        if (AbstractLevelModifierDefinition* modifier = ModifierNamed(id))
            list.push_back(modifier);
    return list;
}

// A modifier that is part of a combined one is handled under its combiner: the combiner's id must
// be listed in the level, and it also forms the key of the override. The level's override wins
// over the owner's own value.
bool LevelDefinition::TryGetModifierParameterValue(const AbstractLevelModifierDefinition& _modifier,
                                                   const std::string& _parameterName,
                                                   Collections::SerializableUnion& _value) const
{
    const AbstractLevelModifierDefinition& owner =
        _modifier.Combiner() != nullptr ? *_modifier.Combiner() : _modifier;
    if (std::find(modifiers.begin(), modifiers.end(), owner.Id()) == modifiers.end())
    {
        DebugTools::Assert::Contains(
            owner.Id(), modifiers,
            BuildDetailedMessage("The level definition does not contain the specified modifier."));
        // Resets the output, so a caller that ignores the result does not go on with an old value.
        _value = Collections::SerializableUnion();
        return false;
    }
    if (const Collections::SerializableUnion* overridden =
            overriddenModifierParameters.Find(owner.Id() + "/" + _parameterName))
    {
        _value = *overridden;
        return true;
    }
    return owner.TryGetParameterValue(_parameterName, _value);
}

// Goes by the id of _modifier itself and does not turn to a combiner as
// TryGetModifierParameterValue does.
bool LevelDefinition::HasOverriddenModifierParameter(const AbstractLevelModifierDefinition& _modifier,
                                                     const std::string& _parameterName) const
{
    if (std::find(modifiers.begin(), modifiers.end(), _modifier.Id()) == modifiers.end())
    {
        DebugTools::Assert::Contains(
            _modifier.Id(), modifiers,
            BuildDetailedMessage("The level definition does not contain the specified modifier ({0}).",
                                 {_modifier.Id()}));
        return false;
    }
    return overriddenModifierParameters.Find(_modifier.Id() + "/" + _parameterName) != nullptr;
}

// Splits the "modifier/parameter" keys used for the overrides: "ab/speed/x" gives "ab" and
// "speed", with everything from the second slash dropped. Without a slash the whole text is the
// modifier id and the parameter name is empty.
void LevelDefinition::DecomposeModifierParameterPath(const std::string& _path, std::string& _modifierId,
                                                     std::string& _parameterName)
{
    const std::size_t first = _path.find('/');
    _modifierId = _path.substr(0, first);
    if (first == std::string::npos)
    {
        _parameterName.clear();
        return;
    }
    const std::size_t second = _path.find('/', first + 1);
    // The length leaves out both slashes: in "ab/speed/x" they sit at 2 and 8, and 8 - 2 - 1 is 5.
    _parameterName =
        _path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void LevelDefinition::OnAfterDeserialize()
{
    ZT2GenericDefinition::OnAfterDeserialize();
    overriddenModifierParameters.OnAfterDeserialize(Name());
    // Replaces whatever value was read, so the two shares add up to 1: 0.7 for the level's own
    // sequences leaves 0.3 for borrowed ones.
    levelSequencesWeight = 1.0f - randomSequencesWeight;
}

void LevelDefinition::OnBeforeSerialize()
{
    ZT2GenericDefinition::OnBeforeSerialize();
    overriddenModifierParameters.OnBeforeSerialize();
    // Derived again before writing, in case randomSequencesWeight has changed since loading.
    levelSequencesWeight = 1.0f - randomSequencesWeight;
}

// The texts are the keys in stored content, so their spelling has to stay even where a word is
// misspelt; a corrected key would no longer find the authored value.
void LevelDefinition::Transfer(Engine::AssetFields& _fields)
{
    ZT2GenericDefinition::Transfer(_fields);
    _fields.Field("orderInWorld", orderInWorld);
    _fields.Field("roomCount", roomCount);
    _fields.Field("levelPrefab", levelPrefab);
    _fields.Field("leaderboardDefinitionId", leaderboardDefinitionId);
    _fields.Field("leaderboardMetric", leaderboardMetric);
    _fields.Field("difficulty", difficulty);
    _fields.Field("modifiers", modifiers);
    _fields.Field("overriddenModifierParameters", overriddenModifierParameters);
    _fields.Field("hardeningLevelData", hardeningLevelData);
    _fields.Field("diamondsByStar", diamondsByStar);
    _fields.Field("diamondsForGoldCube", diamondsForGoldCube);
    _fields.Field("starThresholds", starThresholds);
    _fields.Field("useRemoteConfig", useRemoteConfig);
    _fields.Field("remoteParameter", remoteParameter);
    _fields.Field("ShowDoubleTapTutorial", ShowDoubleTapTutorial);
    _fields.Field("unlockedAtStart", unlockedAtStart);
    _fields.Field("unlockedLevelGameIds", unlockedLevelGameIds);
    _fields.Field("unlockedCollectibleIds", unlockedCollectibleIds);
    _fields.Field("startSequences", startSequences);
    _fields.Field("overrideWeigthsByDifficulty", overrideWeigthsByDifficulty);
    _fields.Field("overridenWeightsByDifficulty", overridenWeightsByDifficulty);
    _fields.Field("randomSequencesWeight", randomSequencesWeight);
    _fields.Field("levelSequencesWeight", levelSequencesWeight);
    _fields.Field("randomSequences", randomSequences);
    _fields.Field("levelSequences", levelSequences);
}

} // namespace Brindell::Zintar2::Definitions
