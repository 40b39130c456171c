// The achievements that play earns: quick reactions, a thousand deaths, victories (unlocked tracks, the
// challenge and survival feats, earned stars) and runs of consecutive daily levels.
#include "game/play/GameManager.h"

#include "engine/core/DateTime.h"
#include "game/app/AchievementsHelpers.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Game
{

using App::AchievementKey;
using App::AchievementKeyCategory;
using App::AchievementsHelpers;

namespace
{
// Turns what an attempt produced into unlock calls. The thresholds and target levels come from the
// global settings, so the checks that need them do nothing when no configuration is loaded.
// Numeric categories go through CollectKeys, which filters a category's keys with a test, and
// UnlockIfAny, which hands on whatever is left in one call. The death and victory handlers read
// the player state after the attempt's result has been pushed to it, and they rely on their caller
// to have checked that a state exists.
constexpr const char* CHALLENGE_TRACK = "ChallengeTrack";

// Authored as an int or a float; a value of another type counts as 0.
float NumericValue(const Collections::SerializableUnion& _value)
{
    return _value.Type() == Collections::SerializableUnionType::Float ? _value.FloatValue()
                                                                      : static_cast<float>(_value.IntValue());
}

// May be null, so the callers test the pointer before they read a value through it.
const Settings::GlobalSettings* Settings()
{
    return Settings::GlobalSettingsManager::Configuration();
}

// The keys of a category whose value the test accepts.
template <class Test> std::vector<AchievementKey> CollectKeys(AchievementKeyCategory _category, Test _accepts)
{
    // An empty list covers three cases alike: no settings, no values for the category, or no value
    // that passes the test.
    std::vector<AchievementKey> keys;
    const Settings::GlobalSettings* settings = Settings();
    const auto* values = settings != nullptr ? settings->GetCategorizedAchievementValues(_category) : nullptr;
    if (values == nullptr)
        return keys;
    // Collects every key that passes, not just the highest. With values 5, 10 and 20 and a test
    // for "at most 12", the keys of 5 and 10 both come back, so keys from earlier unlocks are
    // passed on again.
    for (const auto& entry : *values)
        if (_accepts(NumericValue(entry.value)))
            keys.push_back(entry.key);
    return keys;
}

void UnlockIfAny(const std::vector<AchievementKey>& _keys)
{
    if (!_keys.empty())
        AchievementsHelpers::UnlockAchievements(_keys);
}
} // namespace

// Here lower is better, and a tie counts: a reaction of 0.28 against values 0.3 and 0.25 yields
// only the key of 0.3.
void GameManager::HandleBestReactionTimeAchievements(float _reaction)
{
    UnlockIfAny(CollectKeys(AchievementKeyCategory::BestReactionTime,
                            [_reaction](float _value) { return _reaction <= _value; }));
}

void GameManager::HandleDeathAchievements()
{
    const Settings::GlobalSettings* settings = Settings();
    std::int32_t deaths = 0;
    // The order of the conditions matters: the settings call fills the threshold before the
    // comparison reads it. The player state is followed without a null test; GameOver calls this
    // only inside its HasPlayerState block.
    if (settings != nullptr && settings->TryGetAchievementInt(AchievementKey::AThousandDeaths, deaths) &&
        SaveSystem::PlayerStateManager::PlayerState()->TotalDeathCount() >= deaths)
        AchievementsHelpers::UnlockAchievement(AchievementKey::AThousandDeaths);
}

void GameManager::HandleVictoryAchievements(const VictoryOutcome& _outcome,
                                            const SaveSystem::LevelVictoryResult& _result)
{
    SaveSystem::PlayerState& state = *SaveSystem::PlayerStateManager::PlayerState();
    bool unlocksChallenge = false;
    // This loop does more than look for an achievement: it also opens the won levels in the player
    // state. UnlockLevel therefore stays outside the short-circuit, which skips only the track
    // lookup once a challenge level was found.
    for (const Definitions::LevelDefinition* level : _outcome.unlockedLevels)
    {
        state.UnlockLevel(level->GameId());
        unlocksChallenge = unlocksChallenge || TrackGameIdOf(*level) == CHALLENGE_TRACK;
    }
    if (unlocksChallenge)
        AchievementsHelpers::UnlockAchievement(AchievementKey::UnlockChallengeTrack);
    UnlockIfAny(_outcome.unlockedAchievements);

    const Settings::GlobalSettings* settings = Settings();
    std::int32_t challengeLevels = 0;
    // The track comparison has to precede the block, which follows World()->Track() without a null
    // test.
    if (settings != nullptr &&
        settings->TryGetAchievementInt(AchievementKey::Challenge_8Levels_1Star, challengeLevels) &&
        TrackGameId() == CHALLENGE_TRACK)
    {
        // Recounted from the saved progressions of the whole track at each challenge victory, so
        // there is no counter to keep in step. A level without a progression counts as unstarred,
        // and the number needed is the setting's value, not the one in the key's name.
        int starred = 0;
        for (const Definitions::WorldDefinition* world : World()->Track()->WorldDefinitions())
        {
            for (const Definitions::LevelDefinition* level : world->LevelDefinitions())
            {
                SaveSystem::LevelProgression progression;
                if (state.TryGetProgressionForLevel(level->GameId(), progression) &&
                    progression.unlockedStars >= 1)
                    ++starred;
            }
        }
        if (starred >= challengeLevels)
            AchievementsHelpers::UnlockAchievement(AchievementKey::Challenge_8Levels_1Star);
    }
    std::string survivorLevel;
    // The setting holds a level's game id. The three stars must come from this very attempt with
    // no continue counted; a better result saved earlier does not help.
    if (settings != nullptr &&
        settings->TryGetAchievementString(AchievementKey::UltimateSurvivor_3Stars, survivorLevel) &&
        survivorLevel == levelDefinition->GameId() && continues == 0 && _result.unlockedStars == 3)
        AchievementsHelpers::UnlockAchievement(AchievementKey::UltimateSurvivor_3Stars);

    // The total can reach a new value only when this victory improved the stars, so other replays
    // skip the check. A total of 30 against values 10, 25 and 50 passes on the keys of 10 and 25.
    if (SaveSystem::HasImprovement(
            static_cast<SaveSystem::LevelProgressionImprovements>(_outcome.improvements),
            SaveSystem::LevelProgressionImprovements::Stars))
    {
        const int stars = state.TotalEarnedStars();
        UnlockIfAny(CollectKeys(AchievementKeyCategory::EarnStars,
                                [stars](float _value) { return static_cast<float>(stars) >= _value; }));
    }
}

void GameManager::HandleDailyAchievements()
{
    const Settings::GlobalSettings* settings = Settings();
    const auto* values =
        settings != nullptr
            ? settings->GetCategorizedAchievementValues(AchievementKeyCategory::DailyConsecutives)
            : nullptr;
    const auto* daily = dynamic_cast<const Definitions::RecurrentLevelDefinition*>(levelDefinition);
    // The cast gives null for a level that is not recurrent. The date and the source id are tested
    // here because the loop below dereferences both.
    if (values == nullptr || values->empty() || daily == nullptr ||
        daily->Recurrence() != Definitions::LevelRecurrence::daily || !daily->GenerationDate() ||
        !daily->SourceGameId() || !SaveSystem::PlayerStateManager::HasPlayerState())
        return;
    // The largest value bounds the walk back through the calendar; a longer run could unlock
    // nothing more.
    int longest = 0;
    for (const auto& entry : *values)
        longest = std::max(longest, static_cast<int>(NumericValue(entry.value)));
    // The day being started counts; each earlier day with a saved attempt extends the run.
    int days = 1;
    const SaveSystem::PlayerState& state = *SaveSystem::PlayerStateManager::PlayerState();
    // With a longest value of 7 and saved attempts on the three previous days but not the fourth,
    // the loop stops at days = 4, which satisfies a value of 3 but not one of 5.
    while (longest >= 2 && days < longest)
    {
        // The count doubles as the offset: at 1 it asks for yesterday, at 2 for the day before.
        // The id is rebuilt from source and date because a past day's level is known here only by
        // the id its progression was saved under.
        const std::string id = Definitions::RecurrentLevelDefinition::GenerateIdFromSourceAndGenerationDate(
            *daily->SourceGameId(), daily->GenerationDate()->AddDays(-days));
        SaveSystem::LevelProgression progression;
        if (!state.TryGetProgressionForLevel(id, progression))
            break;
        ++days;
    }
    UnlockIfAny(CollectKeys(AchievementKeyCategory::DailyConsecutives,
                            [days](float _value) { return static_cast<float>(days) >= _value; }));
}

} // namespace Brindell::Zintar2::Game
