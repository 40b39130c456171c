// The settings' tables: achievements, daily gifts, ranks and sprites, the settings' own randomizer and
// the start-up initialisation.
#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/TextLayout.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <filesystem>

namespace Brindell::Zintar2::Settings
{
namespace
{
// Answers lookups in the settings' tables by linear scan, where the first matching entry wins and
// a miss gives null, an empty value or false. Two parts go beyond lookup: GlobalInitialize hands
// the loaded configuration to the text, font and network services, and the daily gift draw turns a
// random roll into a table index by weight. CreateChildRandomizer is the one method here that
// changes the settings object, since it creates and keeps its parent randomizer on first use.
const GlobalSettings::AchievementValue*
FindAchievementValue(const std::vector<GlobalSettings::AchievementValue>& _values, App::AchievementKey _key)
{
    for (const GlobalSettings::AchievementValue& entry : _values)
        if (entry.key == _key)
            return &entry;
    return nullptr;
}
} // namespace

void GlobalSettings::GlobalInitialize(bool _applicationRunning)
{
    Engine::Application::targetFrameRate = TARGET_FRAME_RATE;
    // The language and font work is done only for a running application; the frame rate above and
    // the network set-up below apply in both cases.
    if (_applicationRunning)
    {
        // Thai marks its breaks without hyphens.
        Engine::TextLayout::SetReplaceSoftHyphens(Internationalization::I18n::CurrentLanguage() !=
                                                  Internationalization::Language::TH);
        Internationalization::FontManager::LoadFonts();
    }
    // Without a loaded configuration the network services are left as they were; nothing is reset
    // to a default.
    if (const GlobalSettings* settings = GlobalSettingsManager::Configuration())
    {
        if (settings->internetProbeAddresses.empty())
            Engine::Log::Warning(
                "GlobalSettings.GlobalInitialize: the settings list no internet probe address; "
                "the game will count itself offline");
        Productivity::InternetChecker::SetDomainNames(settings->internetProbeAddresses);
        Internationalization::RegionRestrictionChecker::SetHosts(settings->regionCheckEeaHost,
                                                                 settings->regionCheckGeolocationHost);
        std::filesystem::path certificates = settings->regionCheckCertificates;
        // A relative certificate path is taken from the content directory, not from the process's
        // working directory. An empty path stays empty, because joining it would pass on the
        // content directory itself.
        if (!certificates.empty() && certificates.is_relative())
            certificates = Engine::Resources::ContentDirectory() / certificates;
        Internationalization::RegionRestrictionChecker::SetTrustedCertificates(certificates.string());
    }
}

Maths::Randomization::SeededRandomizer GlobalSettings::CreateChildRandomizer(std::int32_t _generationCount)
{
    // The parent is made once and then reused, so all children derive from the same seed. A
    // default seed of 0 or more is used as it stands, which makes runs repeatable; a negative one,
    // such as -1, asks for a random seed.
    if (!mainRandomizer)
    {
        const std::int32_t seed = defaultSeed >= 0 ? defaultSeed : Engine::Random::Range(0, 2147483647);
        mainRandomizer = Maths::Randomization::SeededRandomizer(seed, 0);
    }
    return mainRandomizer->CreateChild(_generationCount);
}

bool GlobalSettings::TryGetAchievementId(App::AchievementKey _key, std::string& _achievementId) const
{
    for (const AchievementKeyToId& entry : achievements)
    {
        if (entry.key == _key)
        {
            _achievementId = entry.achievementId;
            return true;
        }
    }
    // The output is written on a miss too, so a caller's old id never survives a failed lookup.
    _achievementId.clear();
    return false;
}

const std::vector<App::AchievementKey>&
GlobalSettings::UnlockedAchievementsForLevel(std::string_view _levelGameId) const
{
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const std::vector<App::AchievementKey> defaultEmptyAchievementList;
    for (const AchievementsByLevel& entry : achievementsByLevel)
        if (entry.levelId == _levelGameId)
            return entry.achievements;
    return defaultEmptyAchievementList;
}

bool GlobalSettings::TryGetAchievementInt(App::AchievementKey _key, std::int32_t& _value) const
{
    const AchievementValue* entry = FindAchievementValue(achievementValues, _key);
    // A missing key gives 0, the same as a stored 0; only the return value tells them apart. The
    // float and string versions follow the same pattern.
    _value = entry != nullptr ? entry->value.IntValue() : 0;
    return entry != nullptr;
}

bool GlobalSettings::TryGetAchievementFloat(App::AchievementKey _key, float& _value) const
{
    const AchievementValue* entry = FindAchievementValue(achievementValues, _key);
    _value = entry != nullptr ? entry->value.FloatValue() : 0.0f;
    return entry != nullptr;
}

bool GlobalSettings::TryGetAchievementString(App::AchievementKey _key, std::string& _value) const
{
    const AchievementValue* entry = FindAchievementValue(achievementValues, _key);
    _value = entry != nullptr ? entry->value.StringValue() : std::string();
    return entry != nullptr;
}

const std::vector<GlobalSettings::AchievementValue>*
GlobalSettings::GetCategorizedAchievementValues(App::AchievementKeyCategory _category) const
{
    for (const CategorizedAchievementValues& entry : categorizedAchievementValues)
        if (entry.keyCategory == _category)
            return &entry.values;
    // Null means the category has no entry at all, which differs from a pointer to an empty list.
    return nullptr;
}

std::vector<std::string> GlobalSettings::TestDevices() const
{
    std::vector<std::string> ids;
    for (const TestDevice& device : testDevices)
        ids.push_back(device.deviceId);
    return ids;
}

std::int32_t GlobalSettings::TotalDailyRewardWeight() const
{
    // The sum is kept in 64 bits and capped at the end: two weights of 2000000000 add up to
    // 4000000000 and are returned as 2147483647 instead of overflowing. Negative weights count as
    // 0, and the draw below must treat them the same way for its rolls to match this total.
    std::int64_t total = 0;
    for (const DailyRewardSet& set : dailyRewardSets)
        total += std::max(set.weight, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, 2147483647));
}

DailyRewardDraw GlobalSettings::DrawDailyRewardDiamonds() const
{
    return DrawDailyRewardDiamonds(Engine::Random::Range(0, TotalDailyRewardWeight()));
}

DailyRewardDraw GlobalSettings::DrawDailyRewardDiamonds(std::int32_t _roll) const
{
    DailyRewardDraw draw;
    if (dailyRewardSets.empty())
    {
        Engine::Log::Error(
            "GlobalSettings.DrawDailyRewardDiamonds: the daily reward table is empty; no gift is drawn");
        // An index of -1 with no options marks that nothing was drawn; callers must check it
        // before indexing.
        draw.indexDrawn = -1;
        return draw;
    }
    // Each set wins for exactly its weight's share of the rolls; with no weight at all the first one wins.
    const std::int32_t count = static_cast<std::int32_t>(dailyRewardSets.size());
    // The last set is the starting answer, so a roll at or beyond the total weight still gives a
    // valid index.
    draw.indexDrawn = TotalDailyRewardWeight() > 0 ? count - 1 : 0;
    bool chosen = TotalDailyRewardWeight() <= 0;
    std::int32_t roll = _roll;
    for (std::int32_t i = 0; i < count; ++i)
    {
        const DailyRewardSet& set = dailyRewardSets[static_cast<std::size_t>(i)];
        // The amounts of all the sets are collected, even after the winner is known, so that
        // indexDrawn is also a valid index into diamondOptions.
        draw.diamondOptions.push_back(set.diamonds);
        if (chosen)
            continue;
        const std::int32_t weight = std::max(set.weight, 0);
        // The roll is reduced by each weight it passes. With weights 3, 0 and 2, rolls 0 to 2
        // choose index 0; roll 3 drops to 0, fails against the zero weight, and then falls below
        // 2, so index 2 wins.
        if (roll < weight)
        {
            draw.indexDrawn = i;
            chosen = true;
        }
        else
            roll -= weight;
    }
    return draw;
}

const std::string* GlobalSettings::GetSprite(std::string_view _spriteId) const
{
    for (const SpriteId& entry : sprites)
        if (entry.spriteId == _spriteId)
            return &entry.sprite;
    // An unknown id is reported through the assertion, and null is still returned afterwards, so
    // callers have to handle it.
    DebugTools::Assert::IsNotNull(static_cast<const void*>(nullptr), "Sprite not found for Id {0}",
                                  std::string(_spriteId));
    return nullptr;
}

std::string GlobalSettings::GetSpriteString(std::string_view _id, bool _tintable)
{
    // The id goes into the tag in quotes, while the overload below writes its index without them;
    // tint is 1 or 0 in both.
    return "<sprite name=\"" + std::string(_id) + "\" tint=" + (_tintable ? "1" : "0") + ">";
}

std::string GlobalSettings::GetSpriteString(int _index, bool _tintable)
{
    return "<sprite index=" + std::to_string(_index) + " tint=" + (_tintable ? "1" : "0") + ">";
}

} // namespace Brindell::Zintar2::Settings
