// The content checks, one pass per database, each problem reported with the record it is in.
#include "game/content/ContentChecker.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/content/AssetChecks.h"
#include "game/content/CurveRooms.h"
#include "game/content/FairPlay.h"
#include "game/content/GlossaryCheck.h"
#include "game/content/LevelRun.h"
#include "game/content/ProviderConcepts.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequenceProviders.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDatabase.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/LevelModifierDatabase.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/SequenceDatabase.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDatabase.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/AcceleratingModifier.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/SurvivalModifier.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/play/GameManager.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Content
{
namespace
{
using Collections::Definitions::GameConfig;
using Collections::Definitions::GenericDefinition;
using Definitions::DatabaseIds;
using Definitions::LevelDefinition;
using Definitions::RecurrentLevelDefinition;
using Definitions::SequenceDefinition;
namespace I18nNs = Internationalization;

// Every twist a level can carry; each one must be played by at least one level once the game knows it.
constexpr std::string_view MODIFIER_CLASSES[] = {
    "AcceleratingModifier",   "AsFarAsPossibleModifier", "ColorblindModifier", "EndlessModifier",
    "HardeningModifier",      "MarathonModifier",        "MemoryModifier",     "OmniRuleModifier",
    "ReverseControlModifier", "SuperMarathonModifier",   "SurvivalModifier",   "TimeAttackModifier"};

// Holds what the passes hand on to each other, so their order matters. Levels fills curve and
// twistedRooms through Play, which Curve and TwistedTracks then judge. Level and Recurrent note
// the modifier classes that Modifiers looks for, and Level, Settings, Presentation and Modifiers
// collect the translation keys that Translations looks up last. The seed count and the date must
// be set before Levels runs.
class Pass
{
  public:
    explicit Pass(ContentReport& _report) : report(_report) {}

    // A null definition gives an empty path and an empty id, for problems that belong to no single
    // record, such as a missing database.
    void Problem(const GenericDefinition* _definition, std::string _message)
    {
        report.problems.push_back({_definition != nullptr ? _definition->ResourcePath() : std::string(),
                                   _definition != nullptr ? _definition->Id() : std::string(),
                                   std::move(_message)});
    }

    // Every error the game logs while loading the content counts as a problem of the content.
    void Load()
    {
        // Has to exist before the configuration is first asked for, or the errors logged by that
        // call would not be collected.
        Engine::LogCapture capture;
        if (GameConfig::ProdConfiguration() == nullptr)
            Problem(nullptr, "no configuration resource \"Configuration\"");
        for (const std::string& error : capture.Errors())
            Problem(nullptr, "while loading: " + error);
        // Without definitions there is nothing to count. ContentChecker::Run tests the same
        // condition after this pass and stops there, so the later passes can count on definitions
        // being present.
        if (GameConfig::ProdDefinitions() == nullptr)
            return;
        for (const std::string& id : GameConfig::ProdDefinitions()->GetIds())
        {
            const auto* database = GameConfig::ProdDefinitions()->GetDatabase(id);
            // A listed database that is not loaded is counted as 0, so it still has its line in
            // the report beside the problem below.
            report.definitionsByDatabase[id] =
                database != nullptr ? static_cast<int>(database->GetIds().size()) : 0;
            if (database == nullptr)
                Problem(nullptr, "database " + id + " is listed but not loaded");
        }
    }

    // Checks the link in both directions: every provider a sequence names must exist, and every
    // provider that exists must be named by a sequence. Only known providers enter providersUsed,
    // so an unknown name shows once as a problem of its sequence.
    void Sequences()
    {
        report.providerCount =
            static_cast<int>(Levels::Generation::RoomSequenceProviders::Providers().size());
        const auto* database = GameConfig::GetDatabase<Definitions::SequenceDatabase>(DatabaseIds::SEQUENCES);
        if (database == nullptr)
        {
            Problem(nullptr, "no sequence database " + std::string(DatabaseIds::SEQUENCES));
            return;
        }
        for (const auto& [id, sequence] : *database)
        {
            if (sequence == nullptr)
                continue;
            if (sequence->providerIds.empty())
                Problem(sequence, "names no provider");
            for (const std::string& providerId : sequence->providerIds)
            {
                if (Levels::Generation::RoomSequenceProviders::TryGetProvider(providerId) == nullptr)
                    Problem(sequence, "unknown provider " + providerId);
                else
                    report.providersUsed.insert(providerId);
            }
        }
        // These problems go straight into the report because no definition stands behind them: the
        // id column carries the provider's own id and the path stays empty.
        for (const std::string_view providerId : Levels::Generation::RoomSequenceProviders::Providers())
            if (report.providersUsed.count(std::string(providerId)) == 0)
                report.problems.push_back(
                    {"", std::string(providerId), "provider used by no sequence definition"});
    }

    void Levels()
    {
        const auto* database = GameConfig::GetDatabase<Definitions::LevelDatabase>(DatabaseIds::LEVELS);
        if (database == nullptr)
        {
            Problem(nullptr, "no level database " + std::string(DatabaseIds::LEVELS));
            return;
        }
        for (const auto& [id, level] : *database)
        {
            if (level == nullptr)
                continue;
            // A recurrent level goes through both calls: first as the authored record, like any
            // other level, then through Recurrent for what it generates from dates.
            Level(*level);
            if (const auto* recurrent = dynamic_cast<const RecurrentLevelDefinition*>(level))
                Recurrent(*recurrent);
        }
    }

    // Checks one authored level's references and then plays it. On the way it collects for later
    // passes: the modifier classes used, the translation key and, through Play, the rooms counted
    // for the curve. References are checked first, so a wrong id is named as such before any run
    // trips over it.
    void Level(const LevelDefinition& _level)
    {
        // The first-run tutorial is played before any world and belongs to none.
        const bool outsideWorlds = _level.Id() == Brindell::Zintar2::Game::GameManager::TUTORIAL_LEVEL_ID;
        if (outsideWorlds)
            RequireTags(_level, {"gameId", "firebaseVariant"});
        else
            RequireTags(_level, {"gameId", "firebaseVariant", "world"});
        for (const std::string& sequenceId : _level.StartSequences())
            RequireDefinition(&_level, DatabaseIds::SEQUENCES, sequenceId, "start sequence");
        for (const auto& weighted : _level.RandomSequences())
            RequireDefinition(&_level, DatabaseIds::SEQUENCES, weighted.sequenceId, "sequence");
        for (const auto& weighted : _level.LevelSequences())
            RequireDefinition(&_level, DatabaseIds::LEVELS, weighted.levelId, "borrowed level");
        for (const std::string& modifierId : _level.modifiers)
        {
            RequireDefinition(&_level, DatabaseIds::LEVEL_MODIFIERS, modifierId, "modifier");
            // Only a modifier that resolves has a class to note; a missing one was already
            // reported by the line above and does not count as played.
            if (const auto* modifier =
                    GameConfig::GetDefinitionFromId<Definitions::AbstractLevelModifierDefinition>(
                        DatabaseIds::LEVEL_MODIFIERS, modifierId))
                report.modifierClassesUsed.insert(modifier->ClassName());
        }
        // The insertion comes first in the condition, so each game id is searched for once,
        // however many levels unlock it. LevelGameIdExists walks the whole database, and an
        // unknown id is reported only for the first level that names it.
        for (const std::string& unlocked : _level.unlockedLevelGameIds)
            if (unlockedGameIds.insert(unlocked).second && !LevelGameIdExists(unlocked))
                Problem(&_level, "unlocks the unknown level " + unlocked);

        // An empty label marks the authored level. Generated levels pass their game id instead,
        // and Play relies on the difference to decide whose rooms are counted.
        Mix(_level, "");
        translationKeys.push_back({&_level, _level.I18nKey()});
        if (!_level.leaderboardDefinitionId.empty())
            RequireDefinition(&_level, DatabaseIds::LEADERBOARDS, _level.leaderboardDefinitionId,
                              "leaderboard");
        if (outsideWorlds)
        {
            // Stars and unlocks are shown and followed within worlds, so the one level outside
            // them must carry neither.
            if (_level.HasStars() || !_level.unlockedLevelGameIds.empty())
                Problem(&_level,
                        "is played outside the worlds, so it can neither give stars nor unlock levels");
        }
        else if (_level.World() == nullptr)
            Problem(&_level, "belongs to no world of its variant");
        Play(_level);
        if (!outsideWorlds)
            Fairness(_level);
    }

    // Only the classic track's first level (and the first-run tutorial) is open at start; every other level
    // opens through a chain of unlocks from it, and each world beyond the classic track names the level
    // that opens it.
    void Unlocks()
    {
        // Levels without tracks (a test's few levels) have nothing to unlock along.
        const auto* database = GameConfig::GetDatabase<Definitions::LevelDatabase>(DatabaseIds::LEVELS);
        if (database == nullptr ||
            GameConfig::GetDatabase<Definitions::TrackDatabase>(DatabaseIds::TRACKS) == nullptr)
            return;
        // Keyed by game id rather than definition id, because the unlock lists name game ids.
        std::map<std::string, const LevelDefinition*> byGameId;
        std::vector<const LevelDefinition*> open;
        for (const auto& [id, level] : *database)
        {
            if (level == nullptr)
                continue;
            byGameId[level->GameId()] = level;
            if (!level->unlockedAtStart)
                continue;
            // The tutorial is the one level exempt from the rule on track and order.
            const bool tutorial = level->Id() == Brindell::Zintar2::Game::GameManager::TUTORIAL_LEVEL_ID;
            if (!tutorial && !(level->GetTagValue("track") == std::optional<std::string>("ClassicTrack") &&
                               level->GlobalOrderInTrack() == 1))
                Problem(level, "is open at start: only the classic track's first level is");
            // A level that is wrongly open has been reported, but it still starts the walk.
            // Otherwise each level behind it would be reported as unreachable too and hide the one
            // real cause.
            open.push_back(level);
        }
        // Levels enter the walk only when their insertion here succeeds, so each is visited once.
        // Two levels that unlock each other therefore do not keep the loop running: the second
        // finds the first already reached.
        std::set<const LevelDefinition*> reached(open.begin(), open.end());
        while (!open.empty())
        {
            const LevelDefinition* level = open.back();
            open.pop_back();
            // A game id missing from the map is passed over, since Level has already reported
            // unknown unlocks.
            for (const std::string& gameId : level->unlockedLevelGameIds)
                if (const auto found = byGameId.find(gameId);
                    found != byGameId.end() && reached.insert(found->second).second)
                    open.push_back(found->second);
        }
        for (const auto& [gameId, level] : byGameId)
            if (reached.count(level) == 0)
                Problem(level, "no chain of unlocks from the first level opens it");
        // Worlds without levels are left out, as they have no first level to open; Presentation
        // reports them.
        if (const auto* worlds = GameConfig::GetDatabase<Definitions::WorldDatabase>(DatabaseIds::WORLDS))
            for (const auto& [id, world] : *worlds)
                if (world != nullptr && world->Track() != nullptr &&
                    world->Track()->GameId() != "ClassicTrack" && !world->LevelDefinitions().empty() &&
                    world->UnlockingLevel() == nullptr)
                    Problem(world,
                            "no level opens its first level: its locked separator would have nothing to say");
    }

    // A player who reads a room in well under a second earns the first star of every level: played on
    // the cube by the auto-player answering each room that long after it appears.
    void Fairness(const LevelDefinition& _level, const std::string& _label = "")
    {
        // Without stars or thresholds there is no first star to reach, so nothing is played.
        if (!_level.HasStars() || _level.StarThresholds().empty())
            return;
        // Created for the first level that needs it and then kept for all the others, so a run
        // over content without stars never builds one.
        if (!fairPlay)
            fairPlay = std::make_unique<FairPlay>();
        // The smaller of the two counts: with 100 seeds asked for 3 are played here, with 1 only
        // that one, and with 0 none.
        const int seeds = std::min(seedCount, FAIR_SEEDS);
        for (int seed = 0; seed < seeds; ++seed)
        {
            // What these runs log is not turned into problems here; Play reports the errors of its
            // own runs of the same level.
            Engine::LogCapture capture;
            const FairPlay::Result result = fairPlay->PlayToFirstStar(_level, seed);
            ++report.fairRuns;
            // With a first star at 10 rooms, passing 10 is enough and passing 9 is reported. The
            // method then returns, so a level is reported at most once, by its first failing seed.
            if (result.roomsPassed < result.firstStar)
            {
                Problem(&_level, _label + "seed " + std::to_string(seed) +
                                     ": a player answering every room " +
                                     std::to_string(static_cast<int>(FairPlay::READING_TIME * 1000)) +
                                     " ms after it appears passes " + std::to_string(result.roomsPassed) +
                                     " rooms, the first star needs " + std::to_string(result.firstStar));
                return;
            }
        }
    }

    // The mix a level draws from: something to draw, and rooms of one so that a run can always finish.
    void Mix(const LevelDefinition& _level, const std::string& _label)
    {
        // Started before AllSequences, so that whatever building the mix logs is reported against
        // this level.
        Engine::LogCapture capture;
        const auto mix = _level.AllSequences();
        bool hasSingleRoom = false;
        float totalWeight = 0.0f;
        for (const auto& entry : mix)
        {
            // An entry with no weight is never drawn, so it cannot count as the way to finish. A
            // mix of a one-room entry with weight 0 and a three-room entry with weight 2 has a
            // total of 2 and still lacks a single room.
            hasSingleRoom = hasSingleRoom || (entry.minLength == 1 && entry.weight > 0.0f);
            totalWeight += entry.weight;
        }
        // An empty mix has no single room either; the else keeps it from being reported twice for
        // one cause.
        if (mix.empty() || totalWeight <= 0.0f)
            Problem(&_level, _label + "draws from no sequence");
        else if (!hasSingleRoom)
            Problem(&_level, _label + "no sequence of one room in the mix: a run may be unable to finish");
        for (const std::string& error : capture.Errors())
            Problem(&_level, _label + "mix: " + error);
        // Rooms made for tests and store pictures would puzzle a player: no run may reach them.
        std::vector<std::string> reachable(_level.StartSequences().begin(), _level.StartSequences().end());
        // Start sequences are reachable whatever the weights say, so they were added without a
        // test. Entries of the mix count only with a positive weight, which lets a showcase
        // sequence stay listed at weight 0.
        for (const auto& entry : mix)
            if (entry.weight > 0.0f)
                reachable.push_back(entry.sequenceId);
        for (const std::string& sequenceId : reachable)
            if (const auto* sequence =
                    GameConfig::GetDefinitionFromId<SequenceDefinition>(DatabaseIds::SEQUENCES, sequenceId))
                for (const std::string& providerId : sequence->providerIds)
                    if (ProviderConcepts::IsShowcase(providerId))
                        Problem(&_level, _label + "draws the test or showcase rooms " + providerId +
                                             " (through " + sequenceId + ")");
    }

    // A daily or weekly level: what it draws from must hold for every date, and the level of the date
    // being checked is generated and played like any other.
    void Recurrent(const RecurrentLevelDefinition& _level)
    {
        // Weights are relative, so one positive weight is enough for a draw to have an outcome.
        bool positiveDifficulty = false;
        for (const auto& weighted : _level.difficulties)
            positiveDifficulty = positiveDifficulty || weighted.weight > 0.0f;
        if (!positiveDifficulty)
            Problem(&_level, "has no difficulty to draw");

        // These two record whether any pool could draw the twist, not whether today's level has
        // it. Worlds uses them because its limits must hold on every date.
        bool survival = false;
        bool asFarAsPossible = false;
        for (std::size_t i = 0; i < _level.modifierPools.size(); ++i)
        {
            const auto& pool = _level.modifierPools[i];
            const std::string where = "modifier pool " + std::to_string(i) + ": ";
            // Counts the entries that can really come out of the pool: known to the database and
            // with a positive weight. The quantities below are compared with this number, not with
            // the length of the list.
            int drawable = 0;
            for (const auto& weighted : pool.modifiers)
            {
                RequireDefinition(&_level, DatabaseIds::LEVEL_MODIFIERS, weighted.modifierId, "modifier");
                const auto* modifier =
                    GameConfig::GetDefinitionFromId<Definitions::AbstractLevelModifierDefinition>(
                        DatabaseIds::LEVEL_MODIFIERS, weighted.modifierId);
                if (modifier == nullptr || weighted.weight <= 0.0f)
                    continue;
                ++drawable;
                report.modifierClassesUsed.insert(modifier->ClassName());
                survival = survival || dynamic_cast<const Levels::Modifiers::SurvivalModifier*>(modifier);
                asFarAsPossible = asFarAsPossible ||
                                  dynamic_cast<const Levels::Modifiers::AsFarAsPossibleModifier*>(modifier);
            }
            // A single quantity is accepted whatever its weight, as there is no choice to make.
            // Two quantities both weighted 0 are reported, because nothing decides between them.
            bool quantity = pool.weightedPickQuantities.size() == 1;
            for (const auto& weighted : pool.weightedPickQuantities)
            {
                quantity = quantity || weighted.weight > 0.0f;
                // With three entries of which one has weight 0, two are drawable: asking for 2
                // passes and asking for 3 is reported. The quantity is compared even if its own
                // weight is 0.
                if (weighted.pickQuantity < 0)
                    Problem(&_level, where + "a negative quantity");
                else if (weighted.pickQuantity > drawable)
                    Problem(&_level, where + "draws " + std::to_string(weighted.pickQuantity) +
                                         " modifiers from " + std::to_string(drawable));
            }
            if (!quantity)
                Problem(&_level, where + "has no quantity to draw");
        }
        Worlds(_level, survival, asFarAsPossible);
        Chances(_level);
        Year(_level);

        // Started only now, so that the errors read below are those of generating this one date
        // and can carry its label.
        Engine::LogCapture capture;
        // This level lives only until the end of the method. The label made from its game id is
        // never empty, which keeps Play from storing the level's address in curve or twistedRooms,
        // where it would outlive the level.
        const std::unique_ptr<RecurrentLevelDefinition> generated = _level.InstantiateForDate(date);
        const std::string label = generated->GameId() + ": ";
        for (const std::string& error : capture.Errors())
            Problem(&_level, label + error);
        ++report.datedLevelCount;
        Mix(*generated, label);
        Play(*generated, label);
        Fairness(*generated, label);
    }

    // What the dates of ten years draw must match what the level's author asked for, year by year: the
    // difficulty and how many twists each pool gives. A year drifting away from the authored chances shows
    // draws that depend on the date's number rather than on chance.
    void Chances(const RecurrentLevelDefinition& _level)
    {
        // Each of these calendar years is judged alone, starting with the year of the date being
        // checked. A sum over all ten could hide a year that leans one way behind another that
        // leans the other way.
        constexpr int YEARS = 10;
        // A year of draws may stray this many standard deviations (and a little more) from its chance.
        constexpr double SPREAD = 3.5;
        constexpr double MARGIN = 0.02;
        const bool weekly = _level.recurrence == Definitions::LevelRecurrence::weekly;
        // Pools that share a twist cannot be told apart in the drawn list: their counts are not judged.
        std::set<std::string> seen;
        // Turns false as soon as a twist id appears a second time, whether in another pool or in
        // the same one. Only the judgement of the quantities depends on it; the difficulties are
        // judged either way.
        bool disjoint = true;
        for (const auto& pool : _level.modifierPools)
            for (const auto& weighted : pool.modifiers)
                disjoint = seen.insert(weighted.modifierId).second && disjoint;

        Engine::LogCapture capture; // a date's own faults are the business of the dated run
        for (int year = date.year; year < date.year + YEARS; ++year)
        {
            int draws = 0;
            // Difficulty value to number of draws. A difficulty that never came up reads as 0
            // through the map's operator, so it is judged as a share of 0 instead of being
            // skipped.
            std::map<int, int> difficulties;
            std::vector<std::map<int, int>> quantities(_level.modifierPools.size());
            for (Engine::DateTime day{year, 1, 1}; day.year == year; day = day.AddDays(1))
            {
                // A weekly level is sampled on one weekday, which gives 52 or 53 draws a year
                // instead of 365 or 366.
                if (weekly && day.DayOfWeek() != 1)
                    continue;
                const auto generated = _level.InstantiateForDate(day);
                ++draws;
                ++difficulties[static_cast<int>(generated->difficulty)];
                for (std::size_t i = 0; i < _level.modifierPools.size(); ++i)
                {
                    // How many of the generated twists come from pool i. If two of its ids are in
                    // the drawn list, the entry for 2 of this pool goes up by one.
                    int count = 0;
                    for (const auto& weighted : _level.modifierPools[i].modifiers)
                        count += static_cast<int>(std::count(
                            generated->modifiers.begin(), generated->modifiers.end(), weighted.modifierId));
                    ++quantities[i][count];
                }
            }
            // Compares a measured share with the authored chance and reports it when the gap
            // exceeds what chance allows. The division is sound because every calendar year holds
            // at least one day of each weekday, so there is always a draw.
            const auto judge = [&](const std::string& _what, double _chance, int _count)
            {
                const double share = static_cast<double>(_count) / draws;
                // The standard deviation of a share shrinks with the number of draws, so weekly
                // levels get more room than daily ones. For a chance of 0.5, 365 draws allow about
                // 0.11 either way, since 3.5 times 0.026 plus 0.02 is 0.112; 52 draws allow about
                // 0.26.
                const double allowed = SPREAD * std::sqrt(_chance * (1.0 - _chance) / draws) + MARGIN;
                if (std::fabs(share - _chance) > allowed)
                    Problem(&_level, std::to_string(year) + ": " + _what + " in " +
                                         std::to_string(static_cast<int>(std::lround(share * 100))) +
                                         " % of " + std::to_string(draws) + " draws, authored " +
                                         std::to_string(static_cast<int>(std::lround(_chance * 100))) + " %");
            };
            // Turns the weights into chances, with negative weights counted as 0. Weights of 3 and
            // 1 give a total of 4 and chances of 0.75 and 0.25. A total of 0 is not judged, which
            // also avoids dividing by it.
            float total = 0.0f;
            for (const auto& weighted : _level.difficulties)
                total += std::max(weighted.weight, 0.0f);
            for (const auto& weighted : _level.difficulties)
                if (total > 0.0f)
                    judge("difficulty " + std::to_string(static_cast<int>(weighted.difficulty)),
                          std::max(weighted.weight, 0.0f) / total,
                          difficulties[static_cast<int>(weighted.difficulty)]);
            // When pools share a twist the condition fails at once and no pool is judged.
            for (std::size_t i = 0; disjoint && i < _level.modifierPools.size(); ++i)
            {
                const auto& options = _level.modifierPools[i].weightedPickQuantities;
                // With one option or none there is no chance to compare.
                if (options.size() < 2)
                    continue;
                float sum = 0.0f;
                for (const auto& option : options)
                    sum += std::max(option.weight, 0.0f);
                for (const auto& option : options)
                    if (sum > 0.0f)
                        judge("modifier pool " + std::to_string(i) + " gives " +
                                  std::to_string(option.pickQuantity) + " twists",
                              std::max(option.weight, 0.0f) / sum, quantities[i][option.pickQuantity]);
            }
        }
    }

    // The levels a year of dates generates from today, one after the other: no twists three generations
    // running, a third star a good player reaches where the player's pace decides it, and the warning of
    // new rules asked about the newest world whose rooms the level plays.
    void Year(const RecurrentLevelDefinition& _level)
    {
        const bool weekly = _level.recurrence == Definitions::LevelRecurrence::weekly;
        // One year of generations: each step of the loop below moves by 7 days for a weekly level
        // and by 1 for a daily one.
        const int generations = weekly ? 52 : 365;
        Engine::LogCapture capture; // a date's own faults are the business of the dated run
        std::vector<std::string> previous;
        // Length of the current streak, this generation included. Three equal sets in a row give
        // 1, 2, 3, and the third exceeds MAX_TWISTS_RUNNING; a different set puts it back to 1.
        int running = 0;
        // Each fault is shown by its first date; the later ones would only repeat it.
        bool runs = false;
        bool pace = false;
        bool warning = false;
        // Starts from the level's own generation date for the day being checked, so that the steps
        // of 7 days go from one generation to the next.
        Engine::DateTime day = _level.GenerationDateFor(date);
        for (int i = 0; i < generations; ++i, day = day.AddDays(weekly ? 7 : 1))
        {
            const auto generated = _level.InstantiateForDate(day);
            const std::string label = generated->GameId() + ": ";
            running = i > 0 && RecurrentLevelDefinition::SameTwists(generated->modifiers, previous)
                          ? running + 1
                          : 1;
            previous = generated->modifiers;
            // The flag keeps a long streak, or a second one later in the year, from being reported
            // again.
            if (running > MAX_TWISTS_RUNNING && !runs)
            {
                std::string twists;
                for (const std::string& id : generated->modifiers)
                    twists += (twists.empty() ? "" : ",") + id;
                runs = true;
                Problem(&_level, label + "the twists " + (twists.empty() ? "(none)" : twists) + " come " +
                                     std::to_string(running) + (weekly ? " weeks" : " days") + " running");
            }
            // The flag stands first, so once a fault has been found the check is no longer run for
            // later dates. It also means each helper must return true exactly when it has reported
            // something.
            pace = pace || ThirdStarPace(_level, *generated, label);
            warning = warning || NewRulesWarning(_level, *generated, label);
        }
    }

    // A level timer leaves the pace to the player: its third star asks no more rooms than a good player
    // passes in that time. A speeding room timer sets the pace itself: every room up to the third star
    // must leave a good player the time a room takes.
    bool ThirdStarPace(const RecurrentLevelDefinition& _level, const RecurrentLevelDefinition& _generated,
                       const std::string& _label)
    {
        // The room timer is looked at only if the level timer reported nothing, so one date gives
        // at most one problem of pace.
        return LevelTimerPace(_level, _generated, _label) || RoomTimerPace(_level, _generated, _label);
    }

    bool RoomTimerPace(const RecurrentLevelDefinition& _level, const RecurrentLevelDefinition& _generated,
                       const std::string& _label)
    {
        using Levels::Modifiers::AcceleratingModifier;
        // Survival is asked for first and the accelerating twist only when it is absent. Both are
        // then measured with the same constants and the same interval parameter of
        // AcceleratingModifier.
        const Definitions::AbstractLevelModifierDefinition* modifier =
            _generated.GetModifier<Levels::Modifiers::SurvivalModifier>();
        if (modifier == nullptr)
            modifier = _generated.GetModifier<AcceleratingModifier>();
        const std::vector<int> stars = _generated.StarThresholds();
        // The pace is judged by the third star, so a level without a speeding twist or with fewer
        // than three thresholds has nothing to check.
        if (modifier == nullptr || stars.size() < 3)
            return false;
        Collections::SerializableUnion value;
        // Counts only when the parameter is found and holds an integer; in any other case the
        // default interval applies.
        const int interval = _generated.TryGetModifierParameterValue(
                                 *modifier, AcceleratingModifier::ROOM_INTERVAL_PARAMETER, value) &&
                                     value.Type() == Collections::SerializableUnionType::Int
                                 ? value.IntValue()
                                 : AcceleratingModifier::DEFAULT_ROOM_INTERVAL;
        // The room every timer is measured by, sped up as the twist does it room after room.
        const auto reference = std::make_shared<Levels::Generation::RoomDescription>(
            std::initializer_list<Levels::Generation::Token>{Levels::Generation::Token::left});
        float multiplier = AcceleratingModifier::START_TIME_MULTIPLIER;
        // Here room is the number of rooms already passed, so the time worked out in the body
        // belongs to room + 1. That is why the loop stops before the third star's threshold and
        // why the message adds one.
        for (int room = 1; room < stars[2]; ++room)
        {
            // The timer speeds up each time the passed rooms reach a multiple of the interval.
            // With an interval of 5, rooms 1 to 5 keep the starting time and room 6 is the first
            // faster one. An interval of 0 must not reach the modulo; taking room itself, which is
            // never 0 here, means that the timer never speeds up.
            const int remainder = interval == 0 ? room : room % interval;
            const float faster = multiplier - AcceleratingModifier::TIME_MULTIPLIER_DECREMENT;
            // A step is taken only if it leaves a positive multiplier and a room no shorter than
            // the minimum duration. A refused step leaves the last multiplier in place for the
            // rooms that follow.
            if (remainder == 0 && faster > 0.0f &&
                reference->GetRoomTime(faster) >= AcceleratingModifier::MINIMUM_ROOM_DURATION)
                multiplier = faster;
            const float seconds = reference->GetRoomTime(multiplier);
            // The first room that gives too little time ends the check, so the message names the
            // point where the pace becomes too fast.
            if (seconds >= GOOD_PLAYER_SECONDS_PER_ROOM)
                continue;
            Problem(&_level, _label + "the third star asks " + std::to_string(stars[2]) +
                                 " rooms, and from room " + std::to_string(room + 1) + " a room gives " +
                                 Seconds(seconds) + " s, a good player needs " +
                                 Seconds(GOOD_PLAYER_SECONDS_PER_ROOM));
            return true;
        }
        return false;
    }

    // Two decimals, so that a time just under the limit differs from it in the message: 1.27
    // against 1.30, where one decimal would show 1.3 twice.
    static std::string Seconds(float _value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", _value);
        return text;
    }

    bool LevelTimerPace(const RecurrentLevelDefinition& _level, const RecurrentLevelDefinition& _generated,
                        const std::string& _label)
    {
        const auto* modifier = _generated.GetModifier<Levels::Modifiers::AsFarAsPossibleModifier>();
        Collections::SerializableUnion value;
        const std::vector<int> stars = _generated.StarThresholds();
        // The parameter is read last, after the modifier has been tested, because the call
        // dereferences it.
        if (modifier == nullptr || stars.size() < 3 ||
            !_generated.TryGetModifierParameterValue(*modifier, "levelDuration", value))
            return false;
        // The duration may be authored as a whole number or with decimals; a value not stored as
        // an integer is read as a float.
        const float seconds = value.Type() == Collections::SerializableUnionType::Int
                                  ? static_cast<float>(value.IntValue())
                                  : value.FloatValue();
        // Rounded down, since a room half passed does not count. A timer of 60 s at 1.3 s a room
        // gives 46.15, so 46 rooms: a third star at 46 passes and one at 47 is reported.
        const int reachable = static_cast<int>(std::floor(seconds / GOOD_PLAYER_SECONDS_PER_ROOM));
        if (stars[2] <= reachable)
            return false;
        Problem(&_level, _label + "the third star asks " + std::to_string(stars[2]) + " rooms in " +
                             std::to_string(static_cast<int>(seconds)) + " s, a good player passes " +
                             std::to_string(reachable));
        return true;
    }

    bool NewRulesWarning(const RecurrentLevelDefinition& _level, const RecurrentLevelDefinition& _generated,
                         const std::string& _label)
    {
        // Sections, where the level has them, are played instead of its own mix.
        std::vector<std::string> borrowed;
        for (const auto& section : _generated.HardeningLevelDataList())
            borrowed.push_back(section.levelDefinitionId);
        // Sections take the place of the mix, so the level sequences are read only when there are
        // no sections, and of those only the ones that can be drawn.
        if (borrowed.empty())
            for (const auto& weighted : _generated.LevelSequences())
                if (weighted.weight > 0.0f)
                    borrowed.push_back(weighted.levelId);
        // The borrowed world furthest along its track. Levels that do not resolve or have no world
        // are passed over, and if none remains there is no warning to compare.
        const Definitions::WorldDefinition* newest = nullptr;
        for (const std::string& levelId : borrowed)
            if (const auto* level =
                    GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, levelId);
                level != nullptr && level->World() != nullptr &&
                (newest == nullptr || level->World()->orderInTrack > newest->orderInTrack))
                newest = level->World();
        // May be null, when the level would warn about no world. That is reported as well if the
        // level does borrow from one.
        const Definitions::WorldDefinition* warned = _generated.UnknownPatternWorld();
        // The two worlds are compared by address, not by id.
        if (newest == nullptr || newest == warned)
            return false;
        Problem(&_level, _label + "plays the rules of " + newest->GameId() +
                             ", the warning of new rules waits for " +
                             (warned != nullptr ? warned->GameId() : std::string("no world")));
        return true;
    }

    // The classic worlds a generated level borrows from: both in the reference classic track, in order,
    // and within what survival (one section a world before the drawn one) and as far as possible (the
    // drawn world itself) can build.
    void Worlds(const RecurrentLevelDefinition& _level, bool _survival, bool _asFarAsPossible)
    {
        const Definitions::TrackDefinition* track = RecurrentLevelDefinition::ClassicReferenceTrack();
        if (track == nullptr)
        {
            Problem(&_level, "borrows from the classic track of the reference variant, which is missing");
            return;
        }
        // The drawn world k lies between the two worlds' orders and is read at position k of the track.
        const auto order = [&](const std::string& _worldId) -> int
        {
            // Gives the world's orderInTrack, or reports the id and returns -1 when the track does
            // not hold it. The caller therefore only has to stop on a negative value and needs no
            // message of its own.
            for (const auto* world : track->WorldDefinitions())
                if (world != nullptr && world->Id() == _worldId)
                    return world->orderInTrack;
            Problem(&_level, "borrows from " + _worldId + ", which is not a world of the classic track");
            return -1;
        };
        // Both ends are looked up before either is tested, so two wrong ids show in one run.
        const int lowest = order(_level.minIncludedWorldId);
        const int highest = order(_level.maxIncludedWorldId);
        if (lowest < 0 || highest < 0)
            return;
        if (lowest > highest)
            Problem(&_level, "its first borrowed world comes after its last");
        // Positions count from 0, so in a track of 8 worlds position 7 is the last one that can be
        // read and a highest order of 8 is reported.
        if (_asFarAsPossible && highest >= static_cast<int>(track->WorldDefinitions().size()))
            Problem(&_level, "as far as possible would borrow past the classic track's last world");
        if (_survival)
        {
            const auto intervals = _level.survivalHardeningIntervals.find(_level.recurrence);
            // The order of the last world is also the number of sections needed: with a highest
            // order of 6, a recurrence with 6 sections passes and one with 5 is reported.
            if (intervals == _level.survivalHardeningIntervals.end())
                Problem(&_level, std::string("survival has no sections for the recurrence ") +
                                     std::string(Definitions::ExGetName(_level.recurrence)));
            else if (highest > static_cast<int>(intervals->second.size()))
                Problem(&_level, "survival needs " + std::to_string(highest) +
                                     " sections, the recurrence has " +
                                     std::to_string(intervals->second.size()));
            // Survival plays one section for each world before the drawn one, so a draw at order 0
            // would have none.
            if (lowest < 1)
                Problem(&_level, "survival drawn at the first classic world would play no section");
        }
    }

    // The classic track's curve, world by world, as the rooms of many runs show it.
    void Curve()
    {
        // A few runs say too little about a level's shares to judge them.
        const Definitions::TrackDefinition* track = RecurrentLevelDefinition::ClassicReferenceTrack();
        if (track == nullptr || curve.empty() || seedCount < MIN_CURVE_SEEDS)
            return;
        // The last level of the nearest earlier world that has levels; empty worlds are skipped
        // and do not reset it. It is null for the first such world, which has nothing to be
        // shorter than.
        const LevelDefinition* previousWorldLast = nullptr;
        for (const auto* world : track->WorldDefinitions())
        {
            if (world == nullptr || world->LevelDefinitions().empty())
                continue;
            const std::string worldConcept = world->GetTagValue("concept").value_or("");
            if (worldConcept.empty())
                Problem(world, "a classic world names no concept");
            const auto& levels = world->LevelDefinitions();
            // Equal lengths are reported too: after a last level of 30 rooms, the next world has
            // to open with 29 or fewer.
            if (previousWorldLast != nullptr && levels.front()->RoomCount() >= previousWorldLast->RoomCount())
                Problem(levels.front(),
                        "a world's first level must be shorter than the last level before it (" +
                            std::to_string(levels.front()->RoomCount()) + " rooms, " +
                            previousWorldLast->Id() + " has " +
                            std::to_string(previousWorldLast->RoomCount()) + ")");
            previousWorldLast = levels.back();
            // A concept whose rooms are all waits (an impossible room has no door to take).
            const bool waitingConcept = worldConcept == "impossible";
            // The rules the world writes for each concept, over all its levels.
            std::map<std::string, std::set<std::string>> vocabulary;
            // Gathered over the whole world before any level is judged, because the fair part of a
            // rule depends on how many rules the world has for its concept, not on the few that
            // one level happened to draw.
            for (const LevelDefinition* level : levels)
                if (const auto found = curve.find(level); found != curve.end())
                    for (const auto& [rule, ruleConcept] : found->second.ruleConcept)
                        vocabulary[ruleConcept].insert(rule);
            // One value for each level that was played with rooms, in the world's order; Rise
            // reads it after the loop.
            std::vector<double> difficulties;
            for (std::size_t index = 0; index < levels.size(); ++index)
            {
                const LevelDefinition& level = *levels[index];
                const auto found = curve.find(&level);
                // A level without counted rooms has no shares to judge and adds no difficulty.
                if (found == curve.end() || found->second.rooms == 0)
                    continue;
                const CurveRooms& rooms = found->second;
                const auto percent = [](double _share)
                { return std::to_string(static_cast<int>(std::lround(_share * 100))) + " %"; };
                // Indexes 0 to 2 ask for 0.5 and later ones for 0.4, and the world's own tag can
                // only raise this. A tag of 0.45 leaves the first three at 0.5 and lifts the
                // others to 0.45.
                const double needed = std::max(index < 3 ? MIN_EARLY_CONCEPT_SHARE : MIN_CONCEPT_SHARE,
                                               ConceptShareFloor(*world));
                if (rooms.ConceptShare() < needed)
                    Problem(&level, "its world's concept (" + worldConcept + ") is in " +
                                        percent(rooms.ConceptShare()) + " of its rooms, at least " +
                                        percent(needed) + " wanted");
                // Where waiting is the lesson, the rooms that teach it are no waits to keep few.
                const double waits =
                    waitingConcept ? rooms.WaitShare() - rooms.ConceptShare() : rooms.WaitShare();
                if (waits > MAX_WAIT_SHARE)
                    Problem(&level, std::string(waitingConcept ? "waits besides its own rooms" : "waits") +
                                        " are " + percent(waits) + " of its rooms, at most " +
                                        percent(MAX_WAIT_SHARE) + " wanted");
                // The most frequent rule of the level and its share of the rooms. Only this one is
                // tested, since any other rule has at most the same share.
                const auto [rule, share] = rooms.CommonestRule();
                // A concept written in fewer rules than it has rooms to fill (the four directions, the four
                // rules of nothing) shares them fairly: no rule above one and a half times its fair part of
                // the rooms of its concept, among the rules the whole world writes for that concept. (A level
                // whose mix holds only its opening sequences draws no rule of its own.)
                const auto drawnConcept = rooms.ruleConcept.find(rule);
                const std::string ruleConcept =
                    drawnConcept != rooms.ruleConcept.end() ? drawnConcept->second : std::string();
                // The part each rule would have if the concept's rooms were split evenly. Four
                // rules for a concept that fills 0.6 of the rooms give 0.15 each. The divisor is
                // at least 1, so a rule with no known concept does not divide by zero.
                const double fair =
                    rooms.ConceptRoomsShare(ruleConcept) /
                    static_cast<double>(std::max<std::size_t>(vocabulary[ruleConcept].size(), 1));
                // A fair part of 0.15 raises the cap to 0.225. A concept with ten rules in half of
                // the rooms has a fair part of 0.05, and the general cap of 0.10 stays in force.
                const double ruleCap = std::max(MAX_RULE_SHARE, 1.5 * fair);
                if (share > ruleCap)
                    Problem(&level, "the rule \"" + rule + "\" is " + percent(share) +
                                        " of its rooms, at most " + percent(ruleCap) + " wanted");
                const std::vector<int> stars = level.StarThresholds();
                // The count is tested first, so the three thresholds are read only when they
                // exist. With 30 rooms, 10, 20, 30 passes, while 10, 10, 30 and 10, 20, 31 are
                // reported.
                if (stars.size() != 3 || stars[0] <= 0 || stars[0] >= stars[1] || stars[1] >= stars[2] ||
                    stars[2] > level.RoomCount())
                    Problem(&level, "needs three rising star thresholds within its room count");
                // Puts length and content on one scale. A mean difficulty of 2.5 over 30 rooms
                // gives 5.5, the same as a mean of 3.5 over 20 rooms.
                difficulties.push_back(rooms.MeanDifficulty() +
                                       level.RoomCount() / ROOMS_PER_DIFFICULTY_STEP);
            }
            Rise(*world, difficulties);
        }
    }

    // The share of every level's rooms that a world asks of its concept beyond the curve's own (its tag
    // "minConceptShare"), where the concept would otherwise hide among the reviews.
    double ConceptShareFloor(const Definitions::WorldDefinition& _world)
    {
        const auto tag = _world.GetTagValue("minConceptShare");
        // Returning 0 leaves the curve's own minimum in force, because the caller takes the larger
        // of the two.
        if (!tag)
            return 0.0;
        char* end = nullptr;
        const double share = std::strtod(tag->c_str(), &end);
        // The whole tag has to be a number: strtod leaves end at the start when it reads nothing
        // and before any trailing text, so 60% is refused at its percent sign. The range is
        // written as a negated test so that a NaN, which fails every comparison, is refused as
        // well.
        if (end == tag->c_str() || *end != '\0' || !(share >= 0.0 && share <= 1.0))
        {
            Problem(&_world, "minConceptShare " + *tag + " is no share between 0 and 1");
            return 0.0;
        }
        return share;
    }

    // Within a world, levels grow harder, with easier levels to breathe between the steps.
    void Rise(const Definitions::WorldDefinition& _world, const std::vector<double>& _difficulties)
    {
        // With fewer than six levels a third would be a single level or none, too little for a
        // mean.
        if (_difficulties.size() < 6)
            return;
        // Rounded down. Ten levels give thirds of 3: the first covers indexes 0 to 2, the second 3
        // to 5 and the last 7 to 9, counted back from the end, so index 6 belongs to none.
        const std::size_t third = _difficulties.size() / 3;
        const auto mean = [&](std::size_t _from)
        {
            double sum = 0.0;
            for (std::size_t i = _from; i < _from + third; ++i)
                sum += _difficulties[i];
            return sum / static_cast<double>(third);
        };
        // Both steps must rise strictly; equal means are reported.
        if (!(mean(0) < mean(third) && mean(third) < mean(_difficulties.size() - third)))
            Problem(&_world, "its levels do not grow harder from its first third to its last");
        int breathers = 0;
        for (std::size_t i = 1; i < _difficulties.size(); ++i)
        {
            // Counts the levels that are easier than the one just before them. The thirds may rise
            // only on average, so such dips do not conflict with the test above.
            breathers += _difficulties[i] < _difficulties[i - 1] ? 1 : 0;
            // One room more at the same mean difficulty already moves the value by 0.1, so a gap
            // under 0.01 means that neither length nor content changed in a way that counts.
            if (std::fabs(_difficulties[i] - _difficulties[i - 1]) < 0.01)
                Problem(&_world, "levels " + std::to_string(i) + " and " + std::to_string(i + 1) +
                                     " are equally hard: a flat step");
        }
        if (breathers == 0)
            Problem(&_world, "no easier level to breathe between its steps");
    }

    void Modifiers()
    {
        report.modifierClassCount = static_cast<int>(std::size(MODIFIER_CLASSES));
        if (const auto* database =
                GameConfig::GetDatabase<Definitions::LevelModifierDatabase>(DatabaseIds::LEVEL_MODIFIERS))
        {
            for (const auto& [id, modifier] : *database)
            {
                if (modifier == nullptr)
                    continue;
                translationKeys.push_back({modifier, modifier->I18nKey()});
                translationKeys.push_back({modifier, modifier->TutorialDescriptionI18nKey()});
                translationKeys.push_back({modifier, modifier->TutorialShortDescriptionI18nKey()});
            }
        }
        // A class the registry does not know is passed over, so a name can stand in the table
        // before its class is registered. The names must match what ClassName returns, since that
        // is what Level and Recurrent put into the used set.
        for (const std::string_view className : MODIFIER_CLASSES)
            if (Engine::AssetTypeRegistry::Find(className) != nullptr &&
                report.modifierClassesUsed.count(std::string(className)) == 0)
                report.problems.push_back({"", std::string(className), "modifier class played by no level"});
    }

    // Tracks, their worlds and everything with a colour theme or a name in the menus.
    void Presentation()
    {
        const auto* tracks = GameConfig::GetDatabase<Definitions::TrackDatabase>(DatabaseIds::TRACKS);
        const auto* worlds = GameConfig::GetDatabase<Definitions::WorldDatabase>(DatabaseIds::WORLDS);
        // Either database missing ends the pass, including the checks of collectibles and
        // collections further down.
        if (tracks == nullptr || worlds == nullptr)
        {
            Problem(nullptr, "no track or world database");
            return;
        }
        // Names the tracks that must exist. Some variant of each is enough, since only the game id
        // is compared.
        for (const char* gameId : {"ClassicTrack", "ChallengeTrack", "DailyTrack", "ExtraTrack"})
        {
            bool found = false;
            for (const auto& [id, track] : *tracks)
                found = found || (track != nullptr && track->GameId() == gameId);
            if (!found)
                Problem(nullptr, std::string("no track ") + gameId);
        }
        // The menus' fallback theme, and the theme the continue panel recolours its emphasis under.
        for (const char* themeId : {"ClassicTrackTheme", "WorldFollowingTheme"})
            RequireDefinition(nullptr, DatabaseIds::THEMES, themeId, "theme");
        for (const auto& [id, track] : *tracks)
        {
            if (track == nullptr)
                continue;
            RequireTags(*track, {"gameId", "firebaseVariant"});
            RequireDefinition(track, DatabaseIds::THEMES, track->ThemeId(), "theme");
            translationKeys.push_back({track, track->I18nKey()});
            if (track->WorldDefinitions().empty())
                Problem(track, "has no world");
            // Only the reference variant is counted, as other variants may hold the same track
            // again.
            if (track->GameId() == "ClassicTrack" && track->Variant() == "reference")
                report.classicWorldCount = static_cast<int>(track->WorldDefinitions().size());
        }
        for (const auto& [id, world] : *worlds)
        {
            if (world == nullptr)
                continue;
            RequireTags(*world, {"gameId", "firebaseVariant", "track"});
            RequireDefinition(world, DatabaseIds::THEMES, world->ThemeId(), "theme");
            translationKeys.push_back({world, world->I18nKey()});
            // The tutorial key is required only from worlds that have a tutorial, so the others do
            // not show up as missing a translation.
            if (world->HasConceptTutorial())
                translationKeys.push_back({world, world->ConceptTutorialI18nKey()});
            if (world->Track() == nullptr)
                Problem(world, "belongs to no track");
            // An empty world is reported as such and not again for having fewer than nine levels.
            if (world->LevelDefinitions().empty())
                Problem(world, "has no level");
            else if (world->Track() != nullptr && world->Track()->GameId() == "ClassicTrack" &&
                     world->LevelCount() < 9)
                Problem(world,
                        "a classic world needs at least nine levels (daily levels borrow -2, -5 and -8)");
        }
        // Collectibles and, below, collections are optional here: without the database the block
        // is skipped and nothing is reported.
        if (const auto* collectibles =
                GameConfig::GetDatabase<Definitions::CollectibleDatabase>(DatabaseIds::COLLECTIBLES))
            for (const auto& [id, collectible] : *collectibles)
                if (collectible != nullptr)
                {
                    if (!collectible->Type())
                        Problem(collectible, "has no collectible type tag");
                    translationKeys.push_back({collectible, collectible->I18nKey()});
                }
        if (const auto* collections =
                GameConfig::GetDatabase<Definitions::CollectionDatabase>(DatabaseIds::COLLECTIONS))
            for (const auto& [id, collection] : *collections)
                if (collection != nullptr)
                {
                    RequireDefinition(collection, DatabaseIds::THEMES, collection->ThemeId(), "theme");
                    translationKeys.push_back({collection, collection->I18nKey()});
                    if (collection->CollectibleDefinitions().empty())
                        Problem(collection, "holds no collectible");
                }
    }

    void Settings()
    {
        const auto* settings =
            Collections::Definitions::GameConfigOf<Settings::GlobalSettings>::Configuration();
        // Every later line reads the settings, so the pass ends here when the configuration is
        // missing or of another type.
        if (settings == nullptr)
        {
            Problem(nullptr, "the configuration is not the game's global settings");
            return;
        }
        // Ranks are not definitions, so a missing translation of a rank is reported without a
        // record and is known by its key alone.
        for (const auto& rank : settings->PlayerRanks())
            translationKeys.push_back({nullptr, rank.i18nKey});
        if (settings->internetProbeAddresses.empty())
            Problem(nullptr,
                    "the global settings list no internet probe address: the game would stay offline");
        // Searching backwards from position 0 can only match at the very start, so this tests the
        // prefix without scanning the rest of the address.
        for (const std::string& address : settings->internetProbeAddresses)
            if (address.rfind("https://", 0) != 0)
                Problem(nullptr, "the internet probe address " + address + " is not HTTPS");
        if (settings->tokenColors.empty() || settings->colorblindTokenColors.empty())
            Problem(nullptr, "the global settings have no rule colours for normal or colour-blind play");
        SupportedLanguages(*settings);
    }

    // The languages offered to the player: real languages, each once, the default among them.
    void SupportedLanguages(const Settings::GlobalSettings& _settings)
    {
        const auto& offered = _settings.SupportedLanguages();
        // Does not return: the loop below then has nothing to do, and the last test leaves an
        // empty list out, so an empty offer gives one problem and not two.
        if (offered.empty())
            Problem(nullptr, "the global settings offer no language (supportedLanguages)");
        std::set<I18nNs::Language> seen;
        for (const I18nNs::Language language : offered)
        {
            // A value that is no real language is not entered in seen, so repeating it gives this
            // message again and not the one about duplicates.
            if (!I18nNs::LanguageExtensions::ExIsRealLanguage(language))
                Problem(nullptr, "the global settings offer the language value " +
                                     std::to_string(static_cast<int>(language)) +
                                     ", which is no language of the game");
            else if (!seen.insert(language).second)
                Problem(nullptr, "the global settings offer " +
                                     I18nNs::LanguageExtensions::ExToString(language) + " twice");
        }
        const I18nNs::Language fallback = Settings::GameLanguageProvider().DefaultLanguage();
        if (!offered.empty() && seen.count(fallback) == 0)
            Problem(nullptr, "the global settings do not offer the default language " +
                                 I18nNs::LanguageExtensions::ExToString(fallback));
    }

    // Plays one level once per seed and reports the errors a run logs. For authored levels of
    // certain tracks a visitor also counts the rooms: the classic track's go into curve, the
    // challenge and extra tracks' into twistedRooms. With a label, which marks a generated level,
    // nothing is counted.
    void Play(const LevelDefinition& _level, const std::string& _label = "")
    {
        // The classic levels' rooms are counted for the curve.
        LevelRun::RoomVisitor visitor;
        // Shared between this method and the visitor, which holds a copy of the pointer. The loop
        // below can so set the flag back at the start of each seed, even though the visitor is
        // built only once.
        auto opening = std::make_shared<bool>(true);
        const Definitions::WorldDefinition* world =
            _label.empty() && _level.GetTagValue("world") ? _level.World() : nullptr;
        const auto worldConcept = world != nullptr ? world->GetTagValue("concept") : std::nullopt;
        if (worldConcept && world->Track() != nullptr && world->Track()->GameId() == "ClassicTrack")
        {
            // The reference stays valid while other levels are added, because a std::map does not
            // move its elements. The key is the address of the level, by which Curve finds the
            // counts again.
            CurveRooms& counted = curve[&_level];
            // The opening rooms are the same lesson in every run: they count for the concept and the waits,
            // not for the variety of the rules drawn.
            visitor = [&counted, &_level, opening,
                       taught = *worldConcept](const Levels::Generation::RoomDescription& _room,
                                               const std::string& _sequenceId, float)
            {
                const auto& start = _level.StartSequences();
                *opening = *opening && std::find(start.begin(), start.end(), _sequenceId) != start.end();
                // May be null for an unknown sequence; its rooms are then counted with a
                // difficulty of 0.
                const auto* sequence =
                    GameConfig::GetDefinitionFromId<SequenceDefinition>(DatabaseIds::SEQUENCES, _sequenceId);
                // The last argument says whether the room counts for the variety of rules. With
                // start sequences A and B, the rooms A, B, C, A pass false, false, true, true:
                // once another sequence has been played the opening is over, even if A is drawn
                // again in that run.
                counted.Add(_room, taught,
                            sequence != nullptr ? static_cast<int>(sequence->GetDifficulty()) : 0, !*opening);
            };
        }
        else if (!visitor)
            visitor = TwistedRoomsVisitor(_level, _label);
        for (int seed = 0; seed < seedCount; ++seed)
        {
            Engine::LogCapture capture;
            *opening = true;
            // The room limit bounds each run, so a level that never ends by itself cannot hold up
            // the check. The visitor may be empty, for levels whose rooms nobody counts.
            LevelRun::Play(_level, seed, ContentChecker::MAX_ROOMS_PER_RUN, visitor);
            ++report.generatedRuns;
            if (!capture.Errors().empty())
            {
                // The first seed that fails shows the fault; the others would only repeat it.
                Problem(&_level, _label + "seed " + std::to_string(seed) + ": " + capture.Errors().front());
                // Ends the counting too, so for a failing level the shares rest on the runs up to
                // this seed.
                return;
            }
        }
    }

    // The authored levels of the challenge and extra tracks have their rooms counted for their waits.
    LevelRun::RoomVisitor TwistedRoomsVisitor(const LevelDefinition& _level, const std::string& _label)
    {
        const Definitions::WorldDefinition* world =
            _label.empty() && _level.GetTagValue("world") ? _level.World() : nullptr;
        const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
        // The empty visitor returned here is what makes Play run the level without counting.
        if (track == nullptr || (track->GameId() != "ChallengeTrack" && track->GameId() != "ExtraTrack"))
            return {};
        CurveRooms& counted = twistedRooms[&_level];
        // The visitor keeps a reference into twistedRooms, whose elements stay where they are as
        // levels are added. Concept and difficulty are left blank because TwistedTracks reads only
        // the share of waits.
        return [&counted](const Levels::Generation::RoomDescription& _room, const std::string&, float)
        { counted.Add(_room, "", 0); };
    }

    // The challenge and extra tracks: twists make a level hard, waits do not, so they keep to the classic
    // curve's share of waits. In every world each level is a step of its own: none plays as another one
    // does with only another length.
    void TwistedTracks()
    {
        // Only the shares need many runs. The comparison of levels further down reads the
        // definitions themselves and is made for any seed count.
        if (seedCount >= MIN_CURVE_SEEDS)
            for (const auto& [level, rooms] : twistedRooms)
                if (rooms.rooms > 0 && rooms.WaitShare() > MAX_WAIT_SHARE)
                    Problem(level, "waits are " + std::to_string(std::lround(rooms.WaitShare() * 100)) +
                                       " % of its rooms, at most " +
                                       std::to_string(std::lround(MAX_WAIT_SHARE * 100)) + " % wanted");
        const auto* worlds = GameConfig::GetDatabase<Definitions::WorldDatabase>(DatabaseIds::WORLDS);
        if (worlds == nullptr)
            return;
        for (const auto& [id, world] : *worlds)
        {
            if (world == nullptr)
                continue;
            const auto& levels = world->LevelDefinitions();
            // Each level is compared with the earlier ones of its world and the search stops at
            // the first match. Of three levels that play alike, the second and the third are each
            // reported once, both against the first.
            for (std::size_t i = 0; i < levels.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (PlaysAlike(*levels[i], *levels[j]))
                    {
                        Problem(levels[i], "plays as " + levels[j]->Id() +
                                               " does, the same twists and rooms, only in another length: "
                                               "a step no player feels");
                        break;
                    }
        }
    }

    // Tells whether two levels differ in nothing but length and counted difficulty: same twists,
    // same parameters, same opening and same weight for every sequence.
    static bool PlaysAlike(const LevelDefinition& _first, const LevelDefinition& _second)
    {
        const auto mix = [](const LevelDefinition& _level)
        {
            // Weights are added up per sequence, so the order of the entries and the way they are
            // split do not matter: a sequence listed with 1 and again with 2 equals one listed
            // with 3.
            std::map<std::string, float> weights;
            for (const auto& entry : _level.AllSequences())
                weights[entry.sequenceId] += entry.weight;
            return weights;
        };
        std::vector<std::string> firstTwists = _first.modifiers;
        std::vector<std::string> secondTwists = _second.modifiers;
        // Sorted copies, so that the same twists in another order still compare equal.
        std::sort(firstTwists.begin(), firstTwists.end());
        std::sort(secondTwists.begin(), secondTwists.end());
        const auto& firstParameters = _first.overriddenModifierParameters;
        const auto& secondParameters = _second.overriddenModifierParameters;
        // Equal counts are needed because the loop walks only the keys of the first level; an
        // extra parameter of the second would otherwise go unnoticed. In the loop, Find is tested
        // for null before its result is dereferenced.
        bool sameParameters = firstParameters.Count() == secondParameters.Count();
        for (const std::string& key : firstParameters.Keys())
            sameParameters = sameParameters && secondParameters.Find(key) != nullptr &&
                             *secondParameters.Find(key) == *firstParameters.Find(key);
        // The difficulty a level counts as is no step: only its twists and rooms are played.
        return firstTwists == secondTwists && sameParameters &&
               _first.StartSequences() == _second.StartSequences() && mix(_first) == mix(_second);
    }

    // A lesson's bold words are the words the player will meet on the cube, written exactly as the cube
    // writes them, and a lesson teaches every word of its world's concept.
    void Lessons(I18nNs::Language _language, const std::vector<const I18nNs::TranslationPack*>& _packs)
    {
        // Gives the first non-empty text for a key among the packs, or nothing. An empty entry
        // counts as missing, just as it does in Translations.
        const auto raw = [&](const std::string& _key) -> std::optional<std::string>
        {
            const I18nNs::Translation* entry = nullptr;
            for (const auto* pack : _packs)
                if (pack->TryGetRawTranslation(_key, entry) && !entry->Text().empty())
                    return entry->Text();
            return std::nullopt;
        };
        const std::string locale = I18nNs::LanguageExtensions::ExGetIsoCode(_language);
        const auto folded = [&](const std::string& _text)
        {
            std::string lower;
            icu::UnicodeString::fromUTF8(_text).toLower(icu::Locale(locale.c_str())).toUTF8String(lower);
            return lower;
        };
        // Built from this language's own words, so that each lesson is compared with what the cube
        // shows in the same language. A token without a translation is left out.
        std::map<std::string, Levels::Generation::Token> cubeWords;
        for (const Levels::Generation::Token token : Levels::Generation::TokenExtensions::AllTokens())
            if (const auto word = raw(CubeWordKey(token)))
                cubeWords.emplace(folded(*word), token);
        const std::string languageName = I18nNs::LanguageExtensions::ExToString(_language);
        // Tests a lesson both ways: each bold word must be a cube word, and each required token
        // must be among the bold ones. A null definition stands for a text that belongs to no
        // world; the message then names the key instead.
        const auto checkBold = [&](const GenericDefinition* _definition, const std::string& _key,
                                   const std::vector<Levels::Generation::Token>& _required)
        {
            const auto text = raw(_key);
            if (!text)
                return; // reported with the other missing keys
            std::set<Levels::Generation::Token> taught;
            for (std::size_t open = text->find("<b>"); open != std::string::npos;
                 open = text->find("<b>", open + 3))
            {
                // The search for the next tag starts 3 characters on, the length of the opening
                // tag, so the loop always advances.
                const std::size_t close = text->find("</b>", open);
                // A bold tag that is never closed ends the scan; the words found up to there still
                // count as taught.
                if (close == std::string::npos)
                    break;
                // For a text that begins with a bold "not", open is 0 and close is 6, so 3
                // characters are taken from position 3. The whole bold passage is compared, so two
                // words in one pair of tags must together be one cube word.
                const std::string word = text->substr(open + 3, close - open - 3);
                const auto found = cubeWords.find(folded(word));
                if (found == cubeWords.end())
                    Problem(_definition, languageName + " " + (_definition != nullptr ? "lesson" : _key) +
                                             " teaches \"" + word + "\", which no rule on the cube writes");
                else
                    taught.insert(found->second);
            }
            // Reported token by token, so a lesson on two words that teaches only one names the
            // other.
            for (const Levels::Generation::Token token : _required)
                if (taught.count(token) == 0)
                    Problem(_definition, languageName + " " + (_definition != nullptr ? "lesson" : _key) +
                                             " does not teach the cube's word \"" +
                                             raw(CubeWordKey(token)).value_or("?") + "\" in bold");
        };
        // The very first room asks for a swipe up.
        checkBold(nullptr, "game.firstRoom.text", {Levels::Generation::Token::up});
        const auto* worlds = GameConfig::GetDatabase<Definitions::WorldDatabase>(DatabaseIds::WORLDS);
        if (worlds == nullptr)
            return;
        for (const auto& [id, world] : *worlds)
            if (world != nullptr && world->HasConceptTutorial())
                checkBold(world, world->ConceptTutorialI18nKey(),
                          ConceptWords(world->GetTagValue("concept").value_or("")));
    }

    // The key of what the cube shows for a token: its word, or for a lie (which no word shows) the name of
    // the stamp set behind the sentence.
    static std::string CubeWordKey(Levels::Generation::Token _token)
    {
        // The lie needs a case of its own because it has no word in the sentence; its stamp's name
        // stands in, so that a lesson can put it in bold like any other.
        return _token == Levels::Generation::Token::lie
                   ? std::string(LIE_MARK_NAME_KEY)
                   : Levels::Generation::TokenExtensions::ExI18nKey(_token);
    }
    static constexpr const char* LIE_MARK_NAME_KEY = "game.lieMark.name";

    // The rule words that a world teaching this concept introduces; a lie is taught by its stamp.
    static std::vector<Levels::Generation::Token> ConceptWords(const std::string& _concept)
    {
        using Levels::Generation::Token;
        if (_concept == "lies")
            return {Token::lie};
        if (_concept == "not")
            return {Token::not_};
        if (_concept == "nothing")
            return {Token::nothing};
        if (_concept == "andOr")
            return {Token::and_, Token::or_};
        if (_concept == "then")
            return {Token::then};
        if (_concept == "axisWords")
            return {Token::horizontal, Token::vertical};
        // Any other concept, an empty one included, requires no particular word. The bold words of
        // its lesson are still compared with the cube's.
        return {};
    }

    void Translations()
    {
        // Added by hand because no definition carries this key, while Lessons needs its text in
        // every language.
        translationKeys.push_back({nullptr, LIE_MARK_NAME_KEY});
        Settings::GameLanguageProvider provider;
        const auto descriptors = provider.ShippedPackDefinitions();
        // Covers every real language of the game, not only those the settings offer to the player.
        for (const I18nNs::Language language : I18nNs::LanguageExtensions::GetRealLanguageValues())
        {
            std::vector<const I18nNs::TranslationPack*> packs;
            {
                // A language is judged by its keys: a missing pack shows as the keys it would have held.
                Engine::LogCapture capture;
                for (const auto& descriptor : descriptors)
                    if (const auto* pack = I18nNs::I18n::GetPack(language, descriptor))
                        packs.push_back(pack);
            }
            Lessons(language, packs);
            for (const auto& [definition, key] : translationKeys)
            {
                bool found = false;
                const I18nNs::Translation* entry = nullptr;
                // One pack with a non-empty text is enough; the packs are not compared with each
                // other.
                for (const auto* pack : packs)
                    found = found || (pack->TryGetRawTranslation(key, entry) && !entry->Text().empty());
                if (!found)
                    Problem(definition, "no " + I18nNs::LanguageExtensions::ExToString(language) +
                                            " translation for " + key);
            }
        }
    }

  private:
    // Tests only that each tag is present; whether its value makes sense is left to the passes
    // that use it.
    void RequireTags(const GenericDefinition& _definition, std::initializer_list<const char*> _tags)
    {
        for (const char* tag : _tags)
            if (!_definition.GetTagValue(tag))
                Problem(&_definition, std::string("missing the tag ") + tag);
    }

    // The definition may be null for an id the code itself asks for, as with the two themes in
    // Presentation; the problem then names no record.
    void RequireDefinition(const GenericDefinition* _from, std::string_view _database, const std::string& _id,
                           const char* _what)
    {
        if (!GameConfig::DefinitionExists(_database, _id))
            Problem(_from, std::string(_what) + " " + _id + " is not in " + std::string(_database));
    }

    // Unlock lists hold game ids, which are not the keys of the database, so the levels have to be
    // walked one by one.
    static bool LevelGameIdExists(const std::string& _gameId)
    {
        const auto* database = GameConfig::GetDatabase<Definitions::LevelDatabase>(DatabaseIds::LEVELS);
        if (database == nullptr)
            return false;
        for (const auto& [id, level] : *database)
            if (level != nullptr && level->GameId() == _gameId)
                return true;
        return false;
    }

  public:
    // At 0 no level would be played and no rooms counted, so Run sets it before the passes start.
    int seedCount = 0;
    // The day for which recurrent levels are generated, and the start of the years that Chances
    // and Year look at.
    Engine::DateTime date;

  private:
    ContentReport& report;
    // Seeds of the levels played on the cube: each costs real frames, so a few suffice.
    static constexpr int FAIR_SEEDS = 3;
    // Dated levels: the same twists at most two generations running; a good player passes a room in
    // about this many seconds, reading, swiping and walking through the door.
    static constexpr int MAX_TWISTS_RUNNING = 2;
    // Turns a level timer into a number of rooms in LevelTimerPace and is the shortest time a room
    // may give in RoomTimerPace.
    static constexpr float GOOD_PLAYER_SECONDS_PER_ROOM = 1.3f;
    // The classic curve.
    static constexpr int MIN_CURVE_SEEDS = 30;
    // The shares here and below are fractions of a level's counted rooms, so 0.5 stands for every
    // second room.
    static constexpr double MIN_EARLY_CONCEPT_SHARE = 0.5; // a world's first three levels
    static constexpr double MIN_CONCEPT_SHARE = 0.4;
    static constexpr double MAX_WAIT_SHARE = 0.25;
    static constexpr double MAX_RULE_SHARE = 0.10;
    // Ten more rooms weigh as much as one step of sequence difficulty.
    static constexpr double ROOMS_PER_DIFFICULTY_STEP = 10.0;
    // Keyed by the address of the definition, so only levels that stay loaded for the whole check
    // may be entered.
    std::map<const LevelDefinition*, CurveRooms> curve;
    std::map<const LevelDefinition*, CurveRooms> twistedRooms; // challenge and extra levels
    std::unique_ptr<FairPlay> fairPlay;
    // Ids already searched for, known or not; it spares the search and keeps an unknown id from
    // being reported for every level that names it.
    std::set<std::string> unlockedGameIds;
    // Each key with the definition that needs it, or null when none does. A key may be here more
    // than once and is then looked up for each definition.
    std::vector<std::pair<const GenericDefinition*, std::string>> translationKeys;
};
} // namespace

ContentReport ContentChecker::Run(const std::optional<std::filesystem::path>& _contentDirectory) const
{
    // The types are registered, the directory set and the old configuration dropped before
    // Pass::Load asks for the content, so that loading starts afresh from the right place with its
    // types known.
    Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(_contentDirectory.value_or(Engine::Resources::ContentDirectory()));
    GameConfig::Reset();

    ContentReport report;
    Pass pass(report);
    pass.seedCount = seedCount;
    // The time of day is cut off, since recurrent levels depend on the day. Without a date given,
    // today's local date is taken, so what is generated can differ from one day to the next.
    pass.date = date.value_or(Engine::Clock::LocalNow()).Date();
    report.generationDate = pass.date.ToString().substr(0, 10);
    pass.Load();
    // Returns with what Load has found; the other passes would only repeat that their databases
    // are missing.
    if (GameConfig::ProdDefinitions() == nullptr)
        return report;
    pass.Sequences();
    pass.Settings();
    pass.Presentation();
    // Fills what the passes below read: the counted rooms for Curve and TwistedTracks, and the
    // used modifier classes for Modifiers.
    pass.Levels();
    pass.Unlocks();
    pass.Curve();
    pass.TwistedTracks();
    pass.Modifiers();
    // After every pass that adds a translation key, Modifiers included; a key added later would
    // not be looked up.
    pass.Translations();
    GlossaryCheck::Run(report);
    AssetChecks::Run(report);
    return report;
}

} // namespace Brindell::Zintar2::Content
