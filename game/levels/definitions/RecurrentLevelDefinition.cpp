// Generation of a dated level. Every draw comes from one randomizer seeded by the date, in a fixed order:
// the difficulty, the modifier pools, then one child per special modifier and one for the thresholds.
#include "game/levels/definitions/RecurrentLevelDefinition.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/levels/DifficultyExtensions.h"
#include "game/levels/daily/ServerDate.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/MemoryModifier.h"
#include "game/levels/modifiers/SurvivalModifier.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <typeindex>

namespace Brindell::Zintar2::Definitions
{
namespace
{
using Collections::Definitions::GameConfig;
using DebugTools::Assert;
using Levels::Modifiers::AsFarAsPossibleModifier;
using Levels::Modifiers::MemoryModifier;
using Levels::Modifiers::SurvivalModifier;

// Each name follows a modifier id and "/" in the keys of overriddenModifierParameters. The setup
// steps write under these names and SetupStarThresholds() reads two of them back, so both sides
// must use the same constant.
constexpr const char* ACCELERATING_ROOM_INTERVAL_PARAMETER = "acceleratingRoomInterval";
constexpr const char* LEVEL_DURATION_PARAMETER = "levelDuration";
constexpr const char* SEED_PARAMETER = "seed";

using SetupStep = void (RecurrentLevelDefinition::*)(const std::string&,
                                                     Maths::Randomization::SeededRandomizer);

const WorldDefinition* FindWorld(const std::string& _worldId)
{
    return GameConfig::GetDefinitionFromId<WorldDefinition>(DatabaseIds::WORLDS, _worldId);
}
} // namespace

// The authored definition has no source id or date and answers its own id. A generated copy
// answers an id that contains its date, so copies for different generation dates can be told
// apart.
std::string RecurrentLevelDefinition::GameId() const
{
    if (!sourceGameId || sourceGameId->empty() || !generationDate)
        return LevelDefinition::GameId();
    return GenerateIdFromSourceAndGenerationDate(*sourceGameId, *generationDate);
}

std::string RecurrentLevelDefinition::I18nKey() const
{
    // The base class's GameId() is called on purpose: the overridden one would put the date into
    // the key, and each generated copy would then need a title of its own.
    return "levels.level." + LevelDefinition::GameId() + ".title";
}

std::string
RecurrentLevelDefinition::GenerateIdFromSourceAndGenerationDate(const std::string& _sourceGameId,
                                                                const Engine::DateTime& _generationDate)
{
    // Eight digits and the terminator fit for a four-digit year. A source id "abc" with year 2031,
    // month 4 and day 7 gives "abc-20310407".
    char date[16];
    std::snprintf(date, sizeof(date), "%04d%02d%02d", _generationDate.year, _generationDate.month,
                  _generationDate.day);
    return _sourceGameId + "-" + date;
}

Engine::DateTime RecurrentLevelDefinition::GenerationDateFor(const Engine::DateTime& _date) const
{
    const Engine::DateTime date = _date.Date();
    if (recurrence != LevelRecurrence::weekly)
        return date;
    // A week runs from Monday to Sunday, and each of its days maps to that Monday: day 3
    // (Wednesday) goes back 2 days, day 0 (Sunday) goes back 6. The whole week therefore shares
    // one id and one seed.
    const int dayOfWeek = date.DayOfWeek();
    return date.AddDays(dayOfWeek == 0 ? -6 : -(dayOfWeek - 1));
}

std::int32_t RecurrentLevelDefinition::SeedFor(const Engine::DateTime& _generationDate) const
{
    // Year 2031, month 4, day 7 gives 20310407, and 203104070 for a weekly level. The extra digit
    // keeps a weekly level and another level generated for the same Monday from sharing a seed,
    // and the result still fits 32 bits for four-digit years.
    const std::int32_t base =
        _generationDate.year * 10000 + _generationDate.month * 100 + _generationDate.day;
    return recurrence == LevelRecurrence::weekly ? base * 10 : base;
}

std::int32_t RecurrentLevelDefinition::GeneratorSeedFor(const Engine::DateTime& _generationDate) const
{
    // The generator's samples are affine in its seed, and the dates of one year are close numbers: seeded
    // with the date itself, every week of a year drew nearly the same twists. The date number is mixed
    // (the finaliser of MurmurHash3) so that neighbouring dates draw independently of each other.
    auto mixed = static_cast<std::uint32_t>(SeedFor(_generationDate));
    // The arithmetic is unsigned because the products are meant to wrap, which would be undefined
    // for signed integers. Changing a shift or a factor changes the level generated for each date.
    mixed ^= mixed >> 16;
    mixed *= 0x85EBCA6Bu;
    mixed ^= mixed >> 13;
    mixed *= 0xC2B2AE35u;
    mixed ^= mixed >> 16;
    // Never negative: -1 would mean a seed from the clock.
    return static_cast<std::int32_t>(mixed & 0x7FFFFFFFu);
}

std::unique_ptr<LevelDefinition> RecurrentLevelDefinition::InstantiateForGameplay() const
{
    // Unlike the base class, this does not hand out a plain copy: the copy is generated for the
    // date that PlayDate() gives.
    return InstantiateForDate(PlayDate());
}

Engine::DateTime RecurrentLevelDefinition::PlayDate()
{
    if (const std::optional<Engine::DateTime>& serverDate = Daily::ServerDate::Current())
        return *serverDate;
    // Without a server (offline, or before its first answer) the day's level is still the day's: the
    // device's. An ungenerated copy would be no daily level at all.
    const Engine::DateTime deviceDate = Engine::Clock::LocalNow();
    Engine::Log::Info("RecurrentLevelDefinition: no server date is known; the device's date " +
                      deviceDate.Date().ToString().substr(0, 10) + " is played");
    return deviceDate;
}

std::unique_ptr<RecurrentLevelDefinition>
RecurrentLevelDefinition::InstantiateForDate(const Engine::DateTime& _serverDate) const
{
    // All changes go to the copy, so the authored definition can generate any number of dates. The
    // result depends only on the authored data and the generation date, as nothing here draws from
    // another source of chance.
    auto clone = std::make_unique<RecurrentLevelDefinition>(*this);
    clone->sourceGameId = GameId();
    clone->pickedWorldIndex = 0;
    // What the setup steps may fill starts out empty. The level sequences and their weight stay as
    // authored unless the As Far As Possible setup replaces them.
    clone->startSequences.clear();
    clone->randomSequences.clear();
    clone->randomSequencesWeight = 0.0f;
    clone->hardeningLevelData.clear();

    const Engine::DateTime date = GenerationDateFor(_serverDate);
    clone->generationDate = date;
    Randomizer randomizer(GeneratorSeedFor(date), 0);

    Difficulty difficulty{};
    const bool picked = randomizer.TryWeightedPickFrom(difficulties, difficulty);
    // When nothing can be picked, the copy keeps the authored difficulty. It must be set before
    // the setup steps run, because BorrowedLevelId() reads it.
    if (Assert::IsTrue(picked, BuildDetailedMessage("A difficulty must be picked")))
        clone->difficulty = difficulty;

    // RecentTwists() works with randomizers of its own, so replaying the past does not move this
    // one on.
    clone->modifiers = DrawTwistsAvoidingRuns(randomizer, RecentTwists(date), true);
    // Authored overrides may belong to modifiers that were not drawn. They are cleared before the
    // setup steps write theirs.
    clone->overriddenModifierParameters.Clear();

    static const std::map<std::type_index, SetupStep> setupByModifierType = {
        {typeid(SurvivalModifier), &RecurrentLevelDefinition::SetupSurvivalModifier},
        {typeid(AsFarAsPossibleModifier), &RecurrentLevelDefinition::SetupAsFarAsPossibleModifier},
        {typeid(MemoryModifier), &RecurrentLevelDefinition::SetupMemoryModifier},
    };
    for (const std::string& modifierId : clone->modifiers)
    {
        const AbstractLevelModifierDefinition* modifier =
            GameConfig::GetDefinitionFromId<AbstractLevelModifierDefinition>(DatabaseIds::LEVEL_MODIFIERS,
                                                                             modifierId);
        if (modifier == nullptr)
            continue;
        // The match is on the exact type, so a class derived from one of the three finds no setup.
        // Only a match creates a child randomizer; an unknown id or a modifier without a setup
        // leaves the sequence of draws as it was.
        const auto setup = setupByModifierType.find(typeid(*modifier));
        if (setup != setupByModifierType.end())
            std::invoke(setup->second, *clone, modifier->Id(), randomizer.CreateChild(-1));
    }
    // Drawn for the thresholds, which draw nothing, so that later draws keep their place.
    randomizer.CreateChild(-1);
    // Has to follow the setup steps, since the thresholds are worked out from the duration and
    // interval those steps wrote.
    clone->SetupStarThresholds();
    return clone;
}

std::vector<std::string> RecurrentLevelDefinition::DrawTwists(Randomizer& _randomizer, bool _report) const
{
    std::vector<std::string> modifierIds;
    for (std::size_t i = 0; i < modifierPools.size(); ++i)
    {
        const ModifierPool& pool = modifierPools[i];
        std::int32_t quantity = -1;
        // A single quantity is taken as it is, without a draw, so a second entry in the list also
        // shifts the draws that follow it. The value -1 marks a quantity that could not be picked.
        if (pool.weightedPickQuantities.size() == 1)
            quantity = pool.weightedPickQuantities.front().pickQuantity;
        else if (!_randomizer.TryWeightedPickFrom(pool.weightedPickQuantities, quantity))
            quantity = -1;
        // A quantity of 0 is valid and lets the pool add nothing. With _report false the same test
        // is made without an assertion, so replays and redraws do not repeat the message.
        const bool usable =
            _report ? Assert::IsGreaterThanOrEqualTo(
                          static_cast<int>(quantity), 0,
                          BuildDetailedMessage(
                              "The modifier pool at index {0} does not provide an adequate pick quantity",
                              {static_cast<int>(i)}))
                    : quantity >= 0;
        if (usable && quantity > 0)
            _randomizer.TryFillWithWeightedUniquePicksFrom(modifierIds, pool.modifiers, quantity);
    }
    return modifierIds;
}

bool RecurrentLevelDefinition::SameTwists(std::vector<std::string> _first, std::vector<std::string> _second)
{
    // The lists are taken by value because they are sorted here. Order does not count, so {a, b}
    // equals {b, a}.
    std::sort(_first.begin(), _first.end());
    std::sort(_second.begin(), _second.end());
    return _first == _second;
}

std::vector<std::string> RecurrentLevelDefinition::DrawTwistsAvoidingRuns(
    Randomizer& _randomizer, const std::vector<std::vector<std::string>>& _before, bool _report) const
{
    std::vector<std::string> twists = DrawTwists(_randomizer, _report);
    const std::size_t count = _before.size();
    // _before runs from oldest to newest, so its last two entries are the generations just before
    // this one. After X, X a drawn X is replaced; after X, Y a drawn Y stands. With fewer than two
    // entries the first draw stands.
    if (count < 2 || !SameTwists(twists, _before[count - 1]) || !SameTwists(twists, _before[count - 2]))
        return twists;
    // A third generation in a row with the same twists would be no new level: drawn again, from the
    // same pools, until they differ (pools that can give nothing else keep them).
    const std::vector<std::string> repeated = twists;
    // Redraws continue on the same randomizer, so they also shift the later draws of the level, in
    // the same way each time the date is generated.
    for (int attempt = 0; attempt < MAX_TWIST_REDRAWS && SameTwists(twists, repeated); ++attempt)
        twists = DrawTwists(_randomizer, false);
    return twists;
}

std::vector<std::vector<std::string>>
RecurrentLevelDefinition::RecentTwists(const Engine::DateTime& _date) const
{
    // Each generation's twists depend on the two before it, and theirs on the ones before them: the chain
    // is followed from far enough back that where it starts no longer changes the last ones.
    std::vector<Engine::DateTime> dates;
    Engine::DateTime day = GenerationDateFor(_date);
    for (int i = 0; i < TWIST_HISTORY; ++i)
    {
        // One day before a Monday is a Sunday, which maps to the Monday of the week before. The
        // same step therefore goes back one week for a weekly level and one day for a daily one.
        day = GenerationDateFor(day.AddDays(-1));
        dates.push_back(day);
    }
    std::vector<std::vector<std::string>> twists;
    twists.reserve(dates.size());
    // The dates were collected from newest to oldest and are walked backwards, because
    // DrawTwistsAvoidingRuns() expects the newest entry last.
    for (auto date = dates.rbegin(); date != dates.rend(); ++date)
    {
        Randomizer randomizer(GeneratorSeedFor(*date), 0);
        Difficulty difficulty{};
        // The difficulty is drawn and dropped only to move the randomizer on as
        // InstantiateForDate() does. Without it the replay would draw other twists than those that
        // were played, so the two must keep the same order of draws.
        randomizer.TryWeightedPickFrom(difficulties, difficulty);
        twists.push_back(DrawTwistsAvoidingRuns(randomizer, twists, false));
    }
    return twists;
}

const TrackDefinition* RecurrentLevelDefinition::ClassicReferenceTrack()
{
    // The variant is fixed to the default one, whatever variant the player has, so world positions
    // and borrowed level ids come from the same track for everyone.
    const std::string filter = ZT2GenericDefinition::PrepareFilterWithVariant(
        std::string(GAME_ID_TAG) + "=" + TrackDefinition::CLASSIC_TRACK_GAME_ID,
        Settings::GlobalSettings::DEFAULT_TEST_VARIANT_ID);
    const auto parsed = Collections::Tags::TagFilterParser::Parse(filter);
    return Settings::GlobalSettings::GetFirstDefinitionFromFilter<TrackDefinition>(DatabaseIds::TRACKS,
                                                                                   parsed.get());
}

std::optional<int> RecurrentLevelDefinition::PickWorldIndex(Randomizer& _randomizer) const
{
    const WorldDefinition* lowest = FindWorld(minIncludedWorldId);
    const WorldDefinition* highest = FindWorld(maxIncludedWorldId);
    if (lowest == nullptr || highest == nullptr)
    {
        Engine::Log::Error(BuildDetailedMessage(
            "RecurrentLevelDefinition: the included worlds {0} and {1} must both exist in {2}",
            {minIncludedWorldId, maxIncludedWorldId, std::string(DatabaseIds::WORLDS)}));
        return std::nullopt;
    }
    // The added 1 brings the highest world into the draw. The result serves the callers as a
    // position, counted from 0, in the classic reference track.
    return _randomizer.Range(lowest->orderInTrack, highest->orderInTrack + 1);
}

std::optional<std::string> RecurrentLevelDefinition::BorrowedLevelId(int _worldPosition) const
{
    const TrackDefinition* track = ClassicReferenceTrack();
    const std::size_t worldCount = track != nullptr ? track->WorldDefinitions().size() : 0;
    // Without a track the count is 0, so the second test already fails and the track is not
    // dereferenced.
    if (_worldPosition < 0 || static_cast<std::size_t>(_worldPosition) >= worldCount ||
        track->WorldDefinitions()[static_cast<std::size_t>(_worldPosition)] == nullptr)
    {
        Engine::Log::Error(BuildDetailedMessage("RecurrentLevelDefinition: the classic track of the "
                                                "reference variant has no world at position {0} "
                                                "({1} worlds)",
                                                {_worldPosition, static_cast<int>(worldCount)}));
        return std::nullopt;
    }
    const WorldDefinition& world = *track->WorldDefinitions()[static_cast<std::size_t>(_worldPosition)];
    // The id is the world's game id, a dash and the order that belongs to the level's difficulty:
    // a world "w" and order 2 give "w-2".
    return world.GameId() + "-" +
           std::to_string(Levels::Generation::DifficultyExtensions::ExToLevelOrderInWorld(difficulty));
}

void RecurrentLevelDefinition::SetupSurvivalModifier(const std::string& _modifierId, Randomizer _randomizer)
{
    // The interval is drawn first and the world second, from the same child randomizer; swapping
    // them would change both. A failed interval draw sets no override, so the modifier's own value
    // applies.
    std::int32_t interval = 0;
    const bool picked = _randomizer.TryWeightedPickFrom(survivalAcceleratingIntervals, interval);
    if (Assert::IsTrue(picked, BuildDetailedMessage(
                                   "An acceleration interval must be picked for the Survival modifier")))
        overriddenModifierParameters[_modifierId + "/" + ACCELERATING_ROOM_INTERVAL_PARAMETER] =
            Collections::SerializableUnion(interval);

    const std::optional<int> worldIndex = PickWorldIndex(_randomizer);
    if (!worldIndex)
        return;
    pickedWorldIndex = *worldIndex;

    const auto intervals = survivalHardeningIntervals.find(recurrence);
    if (!Assert::IsTrue(
            intervals != survivalHardeningIntervals.end(),
            BuildDetailedMessage("Hardening intervals for the Survival modifier must exist for the "
                                 "recurrence of this level ({0})",
                                 {std::string(ExGetName(recurrence))})))
        return;
    // As many entries as the drawn index are enough, since the loop reads positions 0 to
    // pickedWorldIndex - 1.
    if (!Assert::IsGreaterThanOrEqualTo(
            static_cast<int>(intervals->second.size()), pickedWorldIndex,
            BuildDetailedMessage("Hardening intervals for the Survival modifiers has not "
                                 "enough entries for the recurrence of this level ({0})",
                                 {std::string(ExGetName(recurrence))})))
        return;
    // One hardening entry is added for each world before the drawn one. An index of 3 pairs
    // intervals 0, 1 and 2 with levels of worlds 0, 1 and 2, and an index of 0 adds none. A level
    // id that cannot be built ends the list but keeps the entries already added.
    for (int i = 0; i < pickedWorldIndex; ++i)
    {
        const std::optional<std::string> levelId = BorrowedLevelId(i);
        if (!levelId)
            return;
        hardeningLevelData.push_back(
            HardeningLevelData{intervals->second[static_cast<std::size_t>(i)], *levelId});
    }
}

void RecurrentLevelDefinition::SetupAsFarAsPossibleModifier(const std::string& _modifierId,
                                                            Randomizer _randomizer)
{
    float duration = 0.0f;
    const bool picked = _randomizer.TryWeightedPickFrom(asFarAsPossibleDurations, duration);
    if (Assert::IsTrue(picked,
                       BuildDetailedMessage("A duration must be picked for the As Far As Possible modifier")))
        overriddenModifierParameters[_modifierId + "/" + LEVEL_DURATION_PARAMETER] =
            Collections::SerializableUnion(duration);

    const std::optional<int> worldIndex = PickWorldIndex(_randomizer);
    if (!worldIndex)
        return;
    pickedWorldIndex = *worldIndex;
    const std::optional<std::string> levelId = BorrowedLevelId(pickedWorldIndex);
    if (!levelId)
        return;
    // The random sequences were emptied and their weight set to 0 earlier, so the borrowed level
    // supplies the whole mix.
    levelSequencesWeight = 1.0f;
    levelSequences = {WeightedLevelSequence(*levelId, 1.0f)};
}

void RecurrentLevelDefinition::SetupMemoryModifier(const std::string& _modifierId, Randomizer _randomizer)
{
    // The seed comes from the child randomizer, so the same generation date gives the same one
    // again.
    overriddenModifierParameters[_modifierId + "/" + SEED_PARAMETER] =
        Collections::SerializableUnion(_randomizer.IntValue());
}

void RecurrentLevelDefinition::SetupStarThresholds()
{
    // These values hold when neither modifier below applies. If both do, Survival wins because it
    // is tested last.
    std::vector<std::int32_t> thresholds{20, 40, 60};
    Collections::SerializableUnion value;
    if (const auto* modifier = GetModifier<AsFarAsPossibleModifier>();
        modifier != nullptr && TryGetModifierParameterValue(*modifier, LEVEL_DURATION_PARAMETER, value))
    {
        // The value may be stored as an integer or a float, so its type is checked before it is
        // read; the Survival branch does the same.
        const float duration = value.Type() == Collections::SerializableUnionType::Int
                                   ? static_cast<float>(value.IntValue())
                                   : value.FloatValue();
        // A star is asked for each 4.5 units of duration, times 1, 2 and 3, with the step rounded
        // down first. A duration of 100 gives a step of 22 and thresholds of 22, 44 and 66.
        const auto step = static_cast<std::int32_t>(std::floor(duration / 4.5f));
        thresholds = {step, 2 * step, 3 * step};
    }
    if (const auto* modifier = GetModifier<SurvivalModifier>();
        modifier != nullptr &&
        TryGetModifierParameterValue(*modifier, ACCELERATING_ROOM_INTERVAL_PARAMETER, value))
    {
        const std::int32_t interval = value.Type() == Collections::SerializableUnionType::Float
                                          ? static_cast<std::int32_t>(value.FloatValue())
                                          : value.IntValue();
        // An interval of 19 gives the lower set; 20 already gives the higher one.
        thresholds =
            interval < 20 ? std::vector<std::int32_t>{40, 80, 120} : std::vector<std::int32_t>{50, 100, 150};
    }
    // Memory scales whichever set was chosen above, so it has to come after both. 22, 44 and 66
    // become 33, 66 and 99, and fractions are cut off.
    if (HasModifier<MemoryModifier>())
        for (std::int32_t& threshold : thresholds)
            threshold = static_cast<std::int32_t>(static_cast<float>(threshold) * 1.5f);
    starThresholds = thresholds;
}

bool RecurrentLevelDefinition::ShouldDisplayUnknownPatternWarning() const
{
    // Index 0 is the starting value as well as the first world, and neither calls for a warning.
    if (pickedWorldIndex == 0)
        return false;
    const TrackDefinition* track = ClassicReferenceTrack();
    const int count = track != nullptr ? static_cast<int>(track->WorldDefinitions().size()) : 0;
    // An index equal to the number of worlds is allowed because Survival borrows only from the
    // worlds before it: with 3 worlds, index 3 has position 2 as its newest.
    if (!Assert::IsLesserThanOrEqualTo(
            pickedWorldIndex, count,
            "The picked world index for the recurrent level definition {0} must be lower "
            "or equal to {1} (found {2})",
            GameId(), count, pickedWorldIndex))
        return true;
    const WorldDefinition* world = UnknownPatternWorld();
    const LevelDefinition* firstLevel = world != nullptr ? world->FirstLevelDefinition() : nullptr;
    const auto* playerState = SaveSystem::PlayerStateManager::PlayerState();
    // When the world, its first level or the player's state cannot be found, the warning is shown
    // rather than left out.
    if (firstLevel == nullptr || playerState == nullptr)
        return true;
    SaveSystem::LevelProgression progression;
    // A world counts as known once the player has any progression stored for its first level.
    return !playerState->TryGetProgressionForLevel(firstLevel->GameId(), progression);
}

int RecurrentLevelDefinition::NewestBorrowedWorldPosition() const
{
    // As far as possible plays the drawn world's own level; survival plays one section a world before it.
    return HasModifier<AsFarAsPossibleModifier>() ? pickedWorldIndex : pickedWorldIndex - 1;
}

const WorldDefinition* RecurrentLevelDefinition::UnknownPatternWorld() const
{
    const TrackDefinition* track = ClassicReferenceTrack();
    const int position = NewestBorrowedWorldPosition();
    // Survival with a drawn index of 0 has position -1, which means that no world is borrowed and
    // gives null, as does a position past the end of the track.
    if (track == nullptr || position < 0 || position >= static_cast<int>(track->WorldDefinitions().size()))
        return nullptr;
    return track->WorldDefinitions()[static_cast<std::size_t>(position)];
}

void RecurrentLevelDefinition::Transfer(Engine::AssetFields& _fields)
{
    // The base fields are transferred first, then the authored settings of the generator. The
    // source id, generation date and drawn world index are not among them, as InstantiateForDate()
    // sets them on each copy.
    LevelDefinition::Transfer(_fields);
    _fields.Field("recurrence", recurrence);
    _fields.Field("modifierPools", modifierPools);
    _fields.Field("minIncludedWorldId", minIncludedWorldId);
    _fields.Field("maxIncludedWorldId", maxIncludedWorldId);
    _fields.Field("difficulties", difficulties);
}

} // namespace Brindell::Zintar2::Definitions
