// The global settings asset: the game-wide settings that travel with the configuration. This file holds
// the tunable parameters with their defaults, the content variant in force and the developer override
// groups; the colour tables and the rest of the settings join it as their parts are built.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/Configuration.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/SerializableUnion.h"
#include "brindell/I18n/Runtime/Language.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "game/levels/Token.h"
#include "game/levels/settings/AchievementKey.h"
#include "game/levels/settings/AdDescription.h"
#include "game/levels/settings/ColorName.h"
#include "game/levels/settings/DailyRewardDraw.h"
#include "game/levels/settings/RemoteParameters.h"
#include "game/levels/settings/RemoteParametersExtensions.h"
#include "game/profile/PlayerRank.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindell::Zintar2::Settings
{

class GlobalSettings : public Collections::Definitions::Configuration
{
  public:
    static constexpr std::string_view PREFNAME_OVERRIDE_VALUES = "firebaseDebugOverrideValues";
    static constexpr std::string_view TEST_VARIANT_TAG = "firebaseVariant";
    static constexpr std::string_view DEFAULT_TEST_VARIANT_ID = "reference";

    // One entry of the default parameter list: a parameter and its value as authored text.
    struct SettingsParameter
    {
        RemoteParameters key = RemoteParameters::InterstitialInterval;
        std::string value;

        std::string EditorLabel() const;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("key", key);
            _fields.Field("value", value);
        }
    };

    // A named set of developer overrides; numbers at -1 are not set.
    class OverrideGroup
    {
      public:
        std::string name;
        std::int32_t InterstitialInterval = -1;
        float TimePerRoomFactor = -1;
        float AverageTimeByRoom = -1;
        float DiamondsMultiplicator = -1;
        std::int32_t DiamondsBuyQuantity = -1;
        std::int32_t ContinuesByLevel = -1;
        std::string LevelDefinition_WorldBasics_1;
        std::int32_t AutomaticContinueMaxLevel = -1;
        std::int32_t UnlimitedFreeContinuesMaxLevel = -1;
        std::int32_t NoDiamondDoublerMaxLevel = -1;
        std::int32_t NextLevelAssistanceMode = -1;
        std::int32_t DiamondPurchaseCount = -1;
        std::int32_t DiamondPurchaseCooldown = -1;
        float RatingMinimumSessionSeconds = -1;
        float RatingMinimumTotalPlaySeconds = -1;
        float RatingMinimumIntervalDays = -1;
        std::string ClassicTrackVariant;

        // The field named after the parameter holds a set value (a number >= 0, a text that is not empty).
        bool Contains(RemoteParameters _parameter) const;
        // The field named after the parameter as JSON; null when no field bears that name.
        nlohmann::json GetValue(RemoteParameters _parameter) const;

        static bool FromJson(const nlohmann::json& _json, OverrideGroup& _group);
        nlohmann::json ToJson() const;
    };

    struct OverrideGroupsContainer
    {
        std::vector<OverrideGroup> groups;

        static bool FromJson(const nlohmann::json& _json, OverrideGroupsContainer& _container);
    };

    // Values fetched from a server would turn these on; nothing here ever fetches, so they stay false.
    bool RemoteDefaultsAreSet() const { return false; }
    bool RemoteParametersFetched() const { return false; }
    bool RemoteParametersActivated() const { return false; }

    std::vector<SettingsParameter> defaultSettingsParameters;

    std::optional<std::string> GetStringValue(RemoteParameters _parameter,
                                              std::optional<std::string> _defaultValue) const;
    std::int32_t GetIntValue(RemoteParameters _parameter, std::int32_t _defaultValue) const;
    float GetFloatValue(RemoteParameters _parameter, float _defaultValue) const;
    // The entry read as an integer that names a member of T; the caller's default when it names none.
    template <Productivity::HasEnumNames T> T GetEnumValue(RemoteParameters _parameter, T _defaultValue) const
    {
        const auto value = static_cast<T>(GetIntValue(
            _parameter, static_cast<std::int32_t>(static_cast<std::underlying_type_t<T>>(_defaultValue))));
        return Productivity::IsDefinedEnumValue(value) ? value : _defaultValue;
    }
    // T reads itself with `static bool FromJson(const nlohmann::json&, T&)`, keeping its defaults for
    // missing keys. An object stored as a quoted, escaped string is accepted too.
    template <class T>
    T GetJSONValue(RemoteParameters _parameter, std::optional<std::string> _defaultValue) const
    {
        const std::optional<std::string> json = GetStringValue(_parameter, std::move(_defaultValue));
        if (!json || json->empty())
            return T{};
        T value{};
        std::string error;
        if (TryReadJson(*json, value, error))
            return value;
        value = T{};
        std::string unquotedError;
        if (TryReadJson(UnquoteJson(*json), value, unquotedError))
            return value;
        Engine::Log::Error("GlobalSettings: the parameter " +
                           std::string(RemoteParametersExtensions::ExToString(_parameter).value_or("?")) +
                           " is not readable JSON: " + error + "; its default stays");
        return T{};
    }
    std::string GetValueFromList(RemoteParameters _parameter) const;
    // Each entry's parameter name with its value, in list order; a repeated key keeps its first value.
    std::vector<std::pair<std::string, std::string>> DefaultSettingsParametersDict() const;
    bool UseRemote() const;
    std::string GetCurrentTestVariantID(bool _addDebugPrefix) const;
    std::string CurrentClassicTrackVariantID() const;
    // The filter with the classic track's variant clause appended.
    std::string PrepareFilterWithClassicTrackVariantID(std::string_view _filter) const;
    // The names of the override groups authored under DebugOverrideValues; absent when none parse.
    std::optional<std::vector<std::string>> GetOverrideGroups() const;
    // Stores the authored group of that name as the developer override; none, or an unknown name, clears it.
    void SetOverrideGroup(const std::optional<std::string>& _group) const;

    // The number format of every tunable parameter: a plain decimal with an optional '-' and, for floats,
    // a '.' separator, nothing before or after.
    static bool TryParseInt(std::string_view _text, std::int32_t& _value);
    static bool TryParseFloat(std::string_view _text, float& _value);
    // Leading and trailing quotes removed, then every \" turned into ".
    static std::string UnquoteJson(std::string_view _json);

    // ---- Colours of rule words, doors and interface, and the doors' portal looks. ----

    // Colours are stored as "#RRGGBBAA" texts.
    struct TokenColor
    {
        Levels::Generation::Token token{};
        Engine::Color color;
        void Transfer(Engine::AssetFields& _fields);
    };
    struct GameColor
    {
        ColorName colorName = ColorName::PrimaryBlack;
        Engine::Color color;
        void Transfer(Engine::AssetFields& _fields);
    };

    std::vector<TokenColor> tokenColors;
    // May list only some tokens: the others keep their normal colour.
    std::vector<TokenColor> colorblindTokenColors;
    std::vector<GameColor> gameColors;
    std::shared_ptr<const Engine::Material> portalMaterial;
    std::shared_ptr<const Engine::Material> haloMaterial;
    std::shared_ptr<const Engine::Material> colorblindPortalMaterial;
    std::shared_ptr<const Engine::Material> colorblindHaloMaterial;

    // The first entry for the token; the normal table when the colour-blind one has none; white otherwise.
    Engine::Color GetColorFor(Levels::Generation::Token _token, bool _useColorblind) const;
    // The first entry of that name; white when none.
    Engine::Color GetColorFor(ColorName _colorName) const;
    const Engine::Material* GetPortalMaterial(bool _useColorblind) const;
    const Engine::Material* GetHaloMaterial(bool _useColorblind) const;

    // The first definition of the database that the filter accepts, in stored order; none when none does.
    template <class T>
    static T* GetFirstDefinitionFromFilter(std::string_view _dbName, Collections::Tags::TagFilter* _filter)
    {
        typename Collections::Pooling::PoolList<T*>::Lease definitions;
        Collections::Definitions::GameConfig::FillWithDefinitionsFromFilter<T>(_dbName, *definitions,
                                                                               _filter);
        return definitions->empty() ? nullptr : definitions->front();
    }

    // ---- Start-up, randomness, achievements, daily gifts, ranks, sprites and the probe hosts. ----

    static constexpr std::int32_t TARGET_FRAME_RATE = 30;

    struct AchievementKeyToId
    {
        App::AchievementKey key = App::AchievementKey::Diamonds_500;
        std::string achievementId;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("key", key);
            _fields.Field("achievementId", achievementId);
        }
    };
    struct AchievementsByLevel
    {
        std::string levelId;
        std::vector<App::AchievementKey> achievements;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("levelId", levelId);
            _fields.Field("achievements", achievements);
        }
    };
    struct AchievementValue
    {
        App::AchievementKey key = App::AchievementKey::Diamonds_500;
        Collections::SerializableUnion value;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("key", key);
            _fields.Field("value", value);
        }
    };
    struct CategorizedAchievementValues
    {
        App::AchievementKeyCategory keyCategory = App::AchievementKeyCategory::DailyConsecutives;
        std::vector<AchievementValue> values;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("keyCategory", keyCategory);
            _fields.Field("values", values);
        }
    };
    struct TestDevice
    {
        std::string name;
        std::string deviceId;
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("name", name);
            _fields.Field("deviceId", deviceId);
        }
    };
    struct DailyRewardSet
    {
        std::int32_t weight = 1;
        std::int32_t diamonds = 0;
        std::string EditorLabel() const
        {
            return "Diamonds " + std::to_string(diamonds) + " - weight: " + std::to_string(weight);
        }
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("weight", weight);
            _fields.Field("diamonds", diamonds);
        }
    };
    // A picture by name; the sprite is the name of a picture of the content.
    struct SpriteId
    {
        std::string spriteId;
        std::string sprite;
        const std::string& EditorLabel() const { return spriteId; }
        void Transfer(Engine::AssetFields& _fields)
        {
            _fields.Field("spriteId", spriteId);
            _fields.Field("sprite", sprite);
        }
    };

    // The languages offered to the player, in the order the language choice lists them.
    std::vector<Internationalization::Language> supportedLanguages;
    std::int32_t defaultSeed = -1;
    std::vector<AchievementKeyToId> achievements;
    std::vector<AchievementsByLevel> achievementsByLevel;
    std::vector<AchievementValue> achievementValues;
    std::vector<CategorizedAchievementValues> categorizedAchievementValues;
    std::vector<TestDevice> testDevices;
    // The advertisement slots, one a format; read when the advertising service is ready.
    std::vector<App::AdDescription> adDescriptions;
    float adShowTimeout = 3.0f;
    std::vector<DailyRewardSet> dailyRewardSets;
    std::vector<SaveSystem::PlayerRank> playerRanks;
    std::vector<SpriteId> sprites;
    // The reachability probe's addresses, tried in order; see InternetChecker.
    std::vector<std::string> internetProbeAddresses;
    // The privacy region check's two services (https hosts; RegionRestrictionChecker adds the paths), the
    // product's web site (its privacy policy is under "/privacy-policy") and the address feedback goes to.
    std::string regionCheckEeaHost;
    std::string regionCheckGeolocationHost;
    // A PEM file of the certificate authorities the region check trusts for its two hosts, relative to
    // the content folder; empty trusts the system's, as a shipped game does.
    std::string regionCheckCertificates;
    std::string productWebsite;
    std::string contactAddress;

    // Once per program start, before the first scene: the frame rate, and the probe addresses of the
    // loaded settings (none when the configuration cannot be loaded, which is logged by the loader).
    // When the game itself runs (not a tool or a test), also the labels' soft-hyphen option (off in Thai)
    // and the fonts of the current language.
    static void GlobalInitialize(bool _applicationRunning = false);

    // The n-th child of the settings' own randomizer, built on first use from defaultSeed (a negative
    // seed is drawn from the unseeded source). Each call advances the main randomizer by one draw.
    Maths::Randomization::SeededRandomizer CreateChildRandomizer(std::int32_t _generationCount);

    bool TryGetAchievementId(App::AchievementKey _key, std::string& _achievementId) const;
    // An empty list when the level has no entry.
    const std::vector<App::AchievementKey>& UnlockedAchievementsForLevel(std::string_view _levelGameId) const;
    bool TryGetAchievementInt(App::AchievementKey _key, std::int32_t& _value) const;
    bool TryGetAchievementFloat(App::AchievementKey _key, float& _value) const;
    bool TryGetAchievementString(App::AchievementKey _key, std::string& _value) const;
    // Null when no entry has that category.
    const std::vector<AchievementValue>*
    GetCategorizedAchievementValues(App::AchievementKeyCategory _category) const;

    const std::vector<Internationalization::Language>& SupportedLanguages() const
    {
        return supportedLanguages;
    }
    const std::vector<App::AdDescription>& AdDescriptions() const { return adDescriptions; }
    std::vector<std::string> TestDevices() const;
    float AdShowTimeout() const { return adShowTimeout; }

    // A gift drawn by weight with the unseeded source; each set wins as often as its weight says.
    DailyRewardDraw DrawDailyRewardDiamonds() const;
    // The same draw for a roll in [0, total weight); an empty table is logged and draws index -1.
    DailyRewardDraw DrawDailyRewardDiamonds(std::int32_t _roll) const;
    std::int32_t TotalDailyRewardWeight() const;

    const std::vector<SaveSystem::PlayerRank>& PlayerRanks() const { return playerRanks; }

    // Null, and logged, when no entry has that id.
    const std::string* GetSprite(std::string_view _spriteId) const;
    static std::string GetSpriteString(std::string_view _id, bool _tintable);
    static std::string GetSpriteString(int _index, bool _tintable);

    void Transfer(Engine::AssetFields& _fields);

  private:
    std::optional<Maths::Randomization::SeededRandomizer> mainRandomizer;

    const std::string* GetSettingParameterValue(RemoteParameters _parameter) const;
    std::optional<OverrideGroup> GetOverrideValues() const;
    std::optional<OverrideGroupsContainer> ReadOverrideGroups() const;
    // False, with the place and the reason in _error, for text that is not JSON or not a T.
    template <class T> static bool TryReadJson(const std::string& _text, T& _value, std::string& _error)
    {
        const std::optional<nlohmann::json> json = Engine::JsonReader::Parse(_text, "text", _error);
        if (!json)
            return false;
        try
        {
            if (T::FromJson(*json, _value))
                return true;
            _error = "text: not the expected record";
        }
        catch (const std::exception& _exception)
        {
            _error = std::string("text: ") + _exception.what();
        }
        return false;
    }
    template <class T> static bool TryReadJson(const std::string& _text, T& _value)
    {
        std::string error;
        return TryReadJson(_text, _value, error);
    }
};

} // namespace Brindell::Zintar2::Settings
