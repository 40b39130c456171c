// Tunable parameters read from the default parameter list, with the reader's default whenever the list has
// no entry or the text does not parse; nothing is ever fetched, so the variant in force is "reference".
#include "game/levels/settings/GlobalSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"
#include "game/levels/settings/RemoteParametersExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Brindell::Zintar2::Settings
{
namespace
{
// The override group's fields by name, so that a parameter finds the field that bears its name.
template <class Visitor> void VisitOverrideFields(GlobalSettings::OverrideGroup& _group, Visitor&& _visit)
{
    // This one list drives Contains, GetValue, FromJson and ToJson. A field missing here would be
    // neither found by parameter nor kept when a group is stored and read back, and each text is
    // also the field's JSON key.
    _visit("name", _group.name);
    _visit("InterstitialInterval", _group.InterstitialInterval);
    _visit("TimePerRoomFactor", _group.TimePerRoomFactor);
    _visit("AverageTimeByRoom", _group.AverageTimeByRoom);
    _visit("DiamondsMultiplicator", _group.DiamondsMultiplicator);
    _visit("DiamondsBuyQuantity", _group.DiamondsBuyQuantity);
    _visit("ContinuesByLevel", _group.ContinuesByLevel);
    _visit("LevelDefinition_WorldBasics_1", _group.LevelDefinition_WorldBasics_1);
    _visit("AutomaticContinueMaxLevel", _group.AutomaticContinueMaxLevel);
    _visit("UnlimitedFreeContinuesMaxLevel", _group.UnlimitedFreeContinuesMaxLevel);
    _visit("NoDiamondDoublerMaxLevel", _group.NoDiamondDoublerMaxLevel);
    _visit("NextLevelAssistanceMode", _group.NextLevelAssistanceMode);
    _visit("DiamondPurchaseCount", _group.DiamondPurchaseCount);
    _visit("DiamondPurchaseCooldown", _group.DiamondPurchaseCooldown);
    _visit("RatingMinimumSessionSeconds", _group.RatingMinimumSessionSeconds);
    _visit("RatingMinimumTotalPlaySeconds", _group.RatingMinimumTotalPlaySeconds);
    _visit("RatingMinimumIntervalDays", _group.RatingMinimumIntervalDays);
    _visit("ClassicTrackVariant", _group.ClassicTrackVariant);
}

bool IsSet(const std::string& _value)
{
    return !_value.empty();
}
bool IsSet(std::int32_t _value)
{
    // Zero counts as set, so an override can force a value to 0; a negative number cannot be
    // expressed as an override.
    return _value >= 0;
}
bool IsSet(float _value)
{
    return _value >= 0.0f;
}

// A JSON value of the field's own type; a key of another type fails the whole read.
template <class T> bool ReadField(const nlohmann::json& _json, T& _field)
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        // The type is checked before get, which would otherwise throw on a mismatch; a refused
        // value leaves the field as it was.
        if (!_json.is_string())
            return false;
        _field = _json.get<std::string>();
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        // Whole numbers pass too, so 2 is as good as 2.0 for a float field.
        if (!_json.is_number())
            return false;
        // A double beyond the float range has no float value.
        const double number = _json.get<double>();
        // Written as a negated <= so that a NaN, for which every comparison is false, is refused
        // along with a value such as 1e39.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
            return false;
        _field = static_cast<float>(number);
    }
    else
    {
        // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does
        // not.
        if (!_json.is_number_integer())
            return false;
        // The range test uses the signedness the JSON value is held in. Read as signed,
        // 18446744073709551615 would turn into -1 and pass as an unset field; read as unsigned it
        // is out of range and fails.
        if (_json.is_number_unsigned() ? !std::in_range<T>(_json.get<std::uint64_t>())
                                       : !std::in_range<T>(_json.get<std::int64_t>()))
            return false;
        _field = _json.get<T>();
    }
    return true;
}
} // namespace

std::string GlobalSettings::SettingsParameter::EditorLabel() const
{
    // A key without a name leaves the left side empty, so a value of 5 is then shown as " => 5".
    return std::string(RemoteParametersExtensions::ExToString(key).value_or("")) + " => " + value;
}

bool GlobalSettings::OverrideGroup::Contains(RemoteParameters _parameter) const
{
    const auto fieldName = RemoteParametersExtensions::ExToString(_parameter);
    if (!fieldName)
        return false;
    bool contains = false;
    // The visitor takes a mutable group because FromJson writes through it. The const_cast holds
    // only as long as this callback takes its fields as const and changes nothing; the same goes
    // for GetValue and ToJson.
    VisitOverrideFields(const_cast<OverrideGroup&>(*this),
                        [&](std::string_view _name, const auto& _field)
                        {
                            if (_name == *fieldName)
                                contains = IsSet(_field);
                        });
    return contains;
}

nlohmann::json GlobalSettings::OverrideGroup::GetValue(RemoteParameters _parameter) const
{
    const auto fieldName = RemoteParametersExtensions::ExToString(_parameter);
    nlohmann::json value;
    if (!fieldName)
        return value;
    VisitOverrideFields(const_cast<OverrideGroup&>(*this),
                        [&](std::string_view _name, const auto& _field)
                        {
                            // An unset field is returned as its -1 or empty text, not as null, so
                            // only Contains tells whether the value was really given.
                            if (_name == *fieldName)
                                value = _field;
                        });
    return value;
}

bool GlobalSettings::OverrideGroup::FromJson(const nlohmann::json& _json, OverrideGroup& _group)
{
    if (!_json.is_object())
        return false;
    bool ok = true;
    VisitOverrideFields(_group,
                        [&](std::string_view _name, auto& _field)
                        {
                            const auto found = _json.find(std::string(_name));
                            // A missing or null key keeps the field's current value, and keys that
                            // match no field are ignored. ReadField stands before "&& ok" so that
                            // it still runs after an earlier failure: one bad field makes the
                            // result false, yet the remaining ones are read. A false result can
                            // thus leave the group partly filled.
                            if (found != _json.end() && !found->is_null())
                                ok = ReadField(*found, _field) && ok;
                        });
    return ok;
}

nlohmann::json GlobalSettings::OverrideGroup::ToJson() const
{
    nlohmann::json json = nlohmann::json::object();
    // Unset fields are written too, as -1 or empty text. FromJson accepts those values, so a
    // stored group reads back with the same fields unset.
    VisitOverrideFields(const_cast<OverrideGroup&>(*this), [&](std::string_view _name, const auto& _field)
                        { json[std::string(_name)] = _field; });
    return json;
}

bool GlobalSettings::OverrideGroupsContainer::FromJson(const nlohmann::json& _json,
                                                       OverrideGroupsContainer& _container)
{
    if (!_json.is_object())
        return false;
    const auto groups = _json.find("groups");
    // No "groups" key is a valid, empty container, which GetOverrideGroups reports as an empty
    // list rather than as absent.
    if (groups == _json.end() || groups->is_null())
        return true;
    if (!groups->is_array())
        return false;
    for (const nlohmann::json& entry : *groups)
    {
        OverrideGroup group;
        // One unreadable entry fails the whole container, though the groups before it have already
        // been appended; ReadOverrideGroups drops the container in that case.
        if (!OverrideGroup::FromJson(entry, group))
            return false;
        _container.groups.push_back(std::move(group));
    }
    return true;
}

const std::string* GlobalSettings::GetSettingParameterValue(RemoteParameters _parameter) const
{
    // The first entry with the key wins, as in DefaultSettingsParametersDict. The pointer leads
    // into defaultSettingsParameters and must not be kept across a change to that list.
    for (const SettingsParameter& entry : defaultSettingsParameters)
        if (entry.key == _parameter)
            return &entry.value;
    return nullptr;
}

std::optional<std::string> GlobalSettings::GetStringValue(RemoteParameters _parameter,
                                                          std::optional<std::string> _defaultValue) const
{
    // An entry with empty text still counts as present and returns "", not the caller's default.
    if (const std::string* value = GetSettingParameterValue(_parameter))
        return *value;
    return _defaultValue;
}

bool GlobalSettings::TryParseInt(std::string_view _text, std::int32_t& _value)
{
    if (_text.empty())
        return false;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), parsed);
    // The end check demands that the whole text was used: "-5" passes, while "12 " stops at the
    // space and fails. "+5" and the out-of-range "3000000000" fail through the error code. _value
    // is written only after success.
    if (error != std::errc() || end != _text.data() + _text.size())
        return false;
    _value = parsed;
    return true;
}

bool GlobalSettings::TryParseFloat(std::string_view _text, float& _value)
{
    if (_text.empty())
        return false;
    float parsed = 0.0f;
    // The fixed format takes no exponent: "1e5" stops after the 1, so the end check refuses it.
    // from_chars does accept "inf" and "nan", which is why the result must also be finite.
    const auto [end, error] =
        std::from_chars(_text.data(), _text.data() + _text.size(), parsed, std::chars_format::fixed);
    if (error != std::errc() || end != _text.data() + _text.size() || !std::isfinite(parsed))
        return false;
    _value = parsed;
    return true;
}

std::int32_t GlobalSettings::GetIntValue(RemoteParameters _parameter, std::int32_t _defaultValue) const
{
    std::int32_t value = _defaultValue;
    const std::string* text = GetSettingParameterValue(_parameter);
    // The null test comes first because TryParseInt needs a text to read; a missing entry and an
    // unreadable one both end at the default.
    return text != nullptr && TryParseInt(*text, value) ? value : _defaultValue;
}

float GlobalSettings::GetFloatValue(RemoteParameters _parameter, float _defaultValue) const
{
    float value = _defaultValue;
    const std::string* text = GetSettingParameterValue(_parameter);
    return text != nullptr && TryParseFloat(*text, value) ? value : _defaultValue;
}

std::string GlobalSettings::UnquoteJson(std::string_view _json)
{
    // Every leading and trailing quote goes, not just one pair. GetJSONValue tries this only after
    // the text has failed to parse as it stands, so ordinary JSON is not altered.
    while (!_json.empty() && _json.front() == '"')
        _json.remove_prefix(1);
    while (!_json.empty() && _json.back() == '"')
        _json.remove_suffix(1);
    std::string unquoted;
    unquoted.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i)
    {
        // A text such as "{\"name\":\"a\"}", outer quotes included, becomes {"name":"a"}. A
        // backslash before any other character is copied unchanged, and the length test keeps the
        // look-ahead inside the text when a backslash comes last.
        if (_json[i] == '\\' && i + 1 < _json.size() && _json[i + 1] == '"')
        {
            unquoted += '"';
            ++i;
        }
        else
            unquoted += _json[i];
    }
    return unquoted;
}

std::string GlobalSettings::GetValueFromList(RemoteParameters _parameter) const
{
    const std::string* value = GetSettingParameterValue(_parameter);
    // The fallback is a text to display, not a value to parse.
    return value != nullptr ? *value : "no default";
}

std::vector<std::pair<std::string, std::string>> GlobalSettings::DefaultSettingsParametersDict() const
{
    std::vector<std::pair<std::string, std::string>> dictionary;
    for (const SettingsParameter& entry : defaultSettingsParameters)
    {
        const std::string name(RemoteParametersExtensions::ExToString(entry.key).value_or(""));
        bool present = false;
        // Names are compared, not keys, so all keys without a name share the empty one and only
        // the first of them is kept. The search is linear, and using a vector rather than a map
        // preserves the list order.
        for (const auto& [key, value] : dictionary)
            present = present || key == name;
        if (!present)
            dictionary.emplace_back(name, entry.value);
    }
    return dictionary;
}

bool GlobalSettings::UseRemote() const
{
    // Set defaults are enough alone, whereas fetched parameters count only once they are also
    // activated.
    return RemoteDefaultsAreSet() || (RemoteParametersFetched() && RemoteParametersActivated());
}

std::string GlobalSettings::GetCurrentTestVariantID(bool _addDebugPrefix) const
{
    if (!UseRemote())
        return std::string(DEFAULT_TEST_VARIANT_ID);
    // A stored override with a name goes before the list's TestVariantID, and the prefix marks
    // only that case: a group "a" gives "debug-a" or "a". An override without a name falls through
    // to the list.
    if (const std::optional<OverrideGroup> group = GetOverrideValues(); group && !group->name.empty())
        return _addDebugPrefix ? "debug-" + group->name : group->name;
    const std::string* variant = GetSettingParameterValue(RemoteParameters::TestVariantID);
    return variant == nullptr || variant->empty() ? std::string(DEFAULT_TEST_VARIANT_ID) : *variant;
}

std::string GlobalSettings::CurrentClassicTrackVariantID() const
{
    // Reads the list directly, without asking UseRemote or the stored override. An empty entry is
    // returned as it is; only a missing one gives the default variant.
    const std::string* variant = GetSettingParameterValue(RemoteParameters::ClassicTrackVariant);
    return variant != nullptr ? *variant : std::string(DEFAULT_TEST_VARIANT_ID);
}

std::string GlobalSettings::PrepareFilterWithClassicTrackVariantID(std::string_view _filter) const
{
    return Definitions::ZT2GenericDefinition::PrepareFilterWithVariant(_filter,
                                                                       CurrentClassicTrackVariantID());
}

void GlobalSettings::Transfer(Engine::AssetFields& _fields)
{
    // The base class passes its own fields first. The four portal and halo materials and the main
    // randomizer are not passed here, so they are not part of the transferred data.
    Configuration::Transfer(_fields);
    _fields.Field("supportedLanguages", supportedLanguages);
    _fields.Field("defaultSettingsParameters", defaultSettingsParameters);
    _fields.Field("tokenColors", tokenColors);
    _fields.Field("colorblindTokenColors", colorblindTokenColors);
    _fields.Field("gameColors", gameColors);
    _fields.Field("defaultSeed", defaultSeed);
    _fields.Field("achievements", achievements);
    _fields.Field("achievementsByLevel", achievementsByLevel);
    _fields.Field("achievementValues", achievementValues);
    _fields.Field("categorizedAchievementValues", categorizedAchievementValues);
    _fields.Field("testDevices", testDevices);
    _fields.Field("adDescriptions", adDescriptions);
    _fields.Field("adShowTimeout", adShowTimeout);
    _fields.Field("dailyRewardSets", dailyRewardSets);
    _fields.Field("playerRanks", playerRanks);
    _fields.Field("sprites", sprites);
    _fields.Field("internetProbeAddresses", internetProbeAddresses);
    _fields.Field("regionCheckEeaHost", regionCheckEeaHost);
    _fields.Field("regionCheckGeolocationHost", regionCheckGeolocationHost);
    _fields.Field("regionCheckCertificates", regionCheckCertificates);
    _fields.Field("productWebsite", productWebsite);
    _fields.Field("contactAddress", contactAddress);
}

std::optional<GlobalSettings::OverrideGroup> GlobalSettings::GetOverrideValues() const
{
    if (!Engine::PlayerPrefs::HasKey(PREFNAME_OVERRIDE_VALUES))
        return std::nullopt;
    OverrideGroup group;
    // The preference is read and parsed again on each call, so a change made by SetOverrideGroup
    // shows at once. Text that does not parse counts as no override, and its error message is
    // dropped.
    if (!TryReadJson(Engine::PlayerPrefs::GetString(PREFNAME_OVERRIDE_VALUES), group))
        return std::nullopt;
    return group;
}

std::optional<GlobalSettings::OverrideGroupsContainer> GlobalSettings::ReadOverrideGroups() const
{
    const std::string* json = GetSettingParameterValue(RemoteParameters::DebugOverrideValues);
    if (json == nullptr || json->empty())
        return std::nullopt;
    OverrideGroupsContainer container;
    // Unlike GetJSONValue, this makes no second attempt with UnquoteJson, so the entry must be
    // plain JSON. A failed read returns nothing instead of the groups read so far.
    if (!TryReadJson(*json, container))
        return std::nullopt;
    return container;
}

std::optional<std::vector<std::string>> GlobalSettings::GetOverrideGroups() const
{
    const std::optional<OverrideGroupsContainer> container = ReadOverrideGroups();
    if (!container)
        return std::nullopt;
    std::vector<std::string> names;
    // Names keep the authored order, with empty and repeated ones included.
    for (const OverrideGroup& group : container->groups)
        names.push_back(group.name);
    return names;
}

void GlobalSettings::SetOverrideGroup(const std::optional<std::string>& _group) const
{
    // Deleting comes first so that every early return below, and a search without a match, leaves
    // no override behind.
    Engine::PlayerPrefs::DeleteKey(PREFNAME_OVERRIDE_VALUES);
    if (!_group)
        return;
    const std::optional<OverrideGroupsContainer> container = ReadOverrideGroups();
    if (!container)
        return;
    for (const OverrideGroup& group : container->groups)
    {
        if (group.name == *_group)
        {
            // The whole group is stored, not just its name, so later edits to the authored list do
            // not reach an override already chosen. When names repeat, the first group is taken.
            Engine::PlayerPrefs::SetString(PREFNAME_OVERRIDE_VALUES,
                                           Engine::JsonReader::Dump(group.ToJson()));
            return;
        }
    }
}

} // namespace Brindell::Zintar2::Settings
