// The content checks, one pass per database, each problem reported with the record it is in.
#include "game/content/ContentChecker.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/frontend/LevelsManager.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/RoomSequenceProviders.h"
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
#include "game/levels/definitions/SequenceDatabase.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDatabase.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/play/GameManager.h"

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
using Definitions::SequenceDefinition;
namespace I18nNs = Internationalization;

// Every twist a level can carry; each one must be played by at least one level once the game knows it.
constexpr std::string_view MODIFIER_CLASSES[] = {
    "AcceleratingModifier",   "AsFarAsPossibleModifier", "ColorblindModifier", "EndlessModifier",
    "HardeningModifier",      "MarathonModifier",        "MemoryModifier",     "OmniRuleModifier",
    "ReverseControlModifier", "SuperMarathonModifier",   "SurvivalModifier",   "TimeAttackModifier"};

class Pass
{
  public:
    explicit Pass(ContentReport& _report) : report(_report) {}

    void Problem(const GenericDefinition* _definition, std::string _message)
    {
        report.problems.push_back({_definition != nullptr ? _definition->ResourcePath() : std::string(),
                                   _definition != nullptr ? _definition->Id() : std::string(),
                                   std::move(_message)});
    }

    // Every error the game logs while loading the content counts as a problem of the content.
    void Load()
    {
        Engine::LogCapture capture;
        if (GameConfig::ProdConfiguration() == nullptr)
            Problem(nullptr, "no configuration resource \"Configuration\"");
        for (const std::string& error : capture.Errors())
            Problem(nullptr, "while loading: " + error);
        if (GameConfig::ProdDefinitions() == nullptr)
            return;
        for (const std::string& id : GameConfig::ProdDefinitions()->GetIds())
        {
            const auto* database = GameConfig::ProdDefinitions()->GetDatabase(id);
            report.definitionsByDatabase[id] =
                database != nullptr ? static_cast<int>(database->GetIds().size()) : 0;
            if (database == nullptr)
                Problem(nullptr, "database " + id + " is listed but not loaded");
        }
    }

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
            if (level != nullptr)
                Level(*level);
    }

    void Level(const LevelDefinition& _level)
    {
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
            if (const auto* modifier =
                    GameConfig::GetDefinitionFromId<Definitions::AbstractLevelModifierDefinition>(
                        DatabaseIds::LEVEL_MODIFIERS, modifierId))
                report.modifierClassesUsed.insert(modifier->ClassName());
        }
        for (const std::string& unlocked : _level.unlockedLevelGameIds)
            if (unlockedGameIds.insert(unlocked).second && !LevelGameIdExists(unlocked))
                Problem(&_level, "unlocks the unknown level " + unlocked);

        Engine::LogCapture capture;
        const auto mix = _level.AllSequences();
        bool hasSingleRoom = false;
        float totalWeight = 0.0f;
        for (const auto& entry : mix)
        {
            hasSingleRoom = hasSingleRoom || (entry.minLength == 1 && entry.weight > 0.0f);
            totalWeight += entry.weight;
        }
        if (mix.empty() || totalWeight <= 0.0f)
            Problem(&_level, "draws from no sequence");
        else if (!hasSingleRoom)
            Problem(&_level, "no sequence of one room in the mix: a run may be unable to finish");
        for (const std::string& error : capture.Errors())
            Problem(&_level, "mix: " + error);
        translationKeys.push_back({&_level, _level.I18nKey()});
        if (!_level.leaderboardDefinitionId.empty())
            RequireDefinition(&_level, DatabaseIds::LEADERBOARDS, _level.leaderboardDefinitionId,
                              "leaderboard");
        if (_level.World() == nullptr)
            Problem(&_level, "belongs to no world of its variant");
        Play(_level);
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
        if (tracks == nullptr || worlds == nullptr)
        {
            Problem(nullptr, "no track or world database");
            return;
        }
        for (const char* gameId : {"ClassicTrack", "ChallengeTrack", "DailyTrack", "ExtraTrack"})
        {
            bool found = false;
            for (const auto& [id, track] : *tracks)
                found = found || (track != nullptr && track->GameId() == gameId);
            if (!found)
                Problem(nullptr, std::string("no track ") + gameId);
        }
        for (const auto& [id, track] : *tracks)
        {
            if (track == nullptr)
                continue;
            RequireTags(*track, {"gameId", "firebaseVariant"});
            RequireDefinition(track, DatabaseIds::THEMES, track->ThemeId(), "theme");
            translationKeys.push_back({track, track->I18nKey()});
            if (track->WorldDefinitions().empty())
                Problem(track, "has no world");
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
            if (world->HasConceptTutorial())
                translationKeys.push_back({world, world->ConceptTutorialI18nKey()});
            if (world->Track() == nullptr)
                Problem(world, "belongs to no track");
            if (world->LevelDefinitions().empty())
                Problem(world, "has no level");
            else if (world->Track() != nullptr && world->Track()->GameId() == "ClassicTrack" &&
                     world->LevelCount() < 9)
                Problem(world,
                        "a classic world needs at least nine levels (daily levels borrow -2, -5 and -8)");
        }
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
        if (settings == nullptr)
        {
            Problem(nullptr, "the configuration is not the game's global settings");
            return;
        }
        for (const auto& rank : settings->PlayerRanks())
            translationKeys.push_back({nullptr, rank.i18nKey});
        if (settings->tokenColors.empty() || settings->colorblindTokenColors.empty())
            Problem(nullptr, "the global settings have no rule colours for normal or colour-blind play");
    }

    void Play(const LevelDefinition& _level)
    {
        for (int seed = 0; seed < seedCount; ++seed)
        {
            Engine::LogCapture capture;
            {
                // Played as if chosen in the menu of its own track, which the time-attack twist reads.
                const auto* world = _level.World();
                FrontEnd::LevelsManager::Select(world != nullptr ? world->Track() : nullptr, &_level);
                Game::GameManager gameManager;
                gameManager.overridingSeed = seed;
                gameManager.UpdateLevelDefinition(_level);
                for (int rooms = 0;
                     rooms < ContentChecker::MAX_ROOMS_PER_RUN && gameManager.TryGenerateRoom(); ++rooms)
                {
                }
            }
            ++report.generatedRuns;
            if (!capture.Errors().empty())
            {
                // The first seed that fails shows the fault; the others would only repeat it.
                Problem(&_level, "seed " + std::to_string(seed) + ": " + capture.Errors().front());
                return;
            }
        }
    }

    void Translations()
    {
        Settings::GameLanguageProvider provider;
        const auto descriptors = provider.LanguagePackDefinitions();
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
            for (const auto& [definition, key] : translationKeys)
            {
                bool found = false;
                const I18nNs::Translation* entry = nullptr;
                for (const auto* pack : packs)
                    found = found || (pack->TryGetRawTranslation(key, entry) && !entry->Text().empty());
                if (!found)
                    Problem(definition, "no " + I18nNs::LanguageExtensions::ExToString(language) +
                                            " translation for " + key);
            }
        }
    }

  private:
    void RequireTags(const GenericDefinition& _definition, std::initializer_list<const char*> _tags)
    {
        for (const char* tag : _tags)
            if (!_definition.GetTagValue(tag))
                Problem(&_definition, std::string("missing the tag ") + tag);
    }

    void RequireDefinition(const GenericDefinition* _from, std::string_view _database, const std::string& _id,
                           const char* _what)
    {
        if (!GameConfig::DefinitionExists(_database, _id))
            Problem(_from, std::string(_what) + " " + _id + " is not in " + std::string(_database));
    }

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
    int seedCount = 0;

  private:
    ContentReport& report;
    std::set<std::string> unlockedGameIds;
    std::vector<std::pair<const GenericDefinition*, std::string>> translationKeys;
};
} // namespace

ContentReport ContentChecker::Run(const std::optional<std::filesystem::path>& _contentDirectory) const
{
    Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(_contentDirectory.value_or(Engine::Resources::ContentDirectory()));
    GameConfig::Reset();

    ContentReport report;
    Pass pass(report);
    pass.seedCount = seedCount;
    pass.Load();
    if (GameConfig::ProdDefinitions() == nullptr)
        return report;
    pass.Sequences();
    pass.Settings();
    pass.Presentation();
    pass.Levels();
    pass.Modifiers();
    pass.Translations();
    return report;
}

} // namespace Brindell::Zintar2::Content
