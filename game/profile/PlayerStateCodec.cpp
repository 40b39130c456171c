// The profile graph to CBOR and back. Decoding checks every value's kind and range: any bytes give either
// a whole profile or an error, never a crash or a half-read record.
#include "game/profile/PlayerStateCodec.h"

#include "engine/files/Crc32.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
using Json = nlohmann::json;
using Definitions::CollectibleType;

// The stored type names of the fields.
namespace Types
{
constexpr const char* Int32 = "Int32";
constexpr const char* Boolean = "Boolean";
constexpr const char* Single = "Single";
constexpr const char* DateTime = "DateTime";
constexpr const char* StringSet = "Set<String>";
constexpr const char* StringList = "List<String>";
constexpr const char* ModifierStatuses = "Map<String,ModifierTutorialStatus>";
constexpr const char* Progressions = "Map<String,LevelProgression>";
constexpr const char* EnabledCollectibles = "Map<CollectibleType,String>";
constexpr const char* AcquiredCollectibles = "Map<String,CollectibleProgression>";
constexpr const char* CountsByDevice = "Map<Int32,Int32>";
constexpr const char* TimesByDevice = "Map<Int32,Single>";
constexpr const char* AveragesByDevice = "Map<Int32,AverageReactionTimeData>";
constexpr const char* AverageReactionTime = "AverageReactionTimeData";
constexpr const char* AcquisitionMethodType = "AcquisitionMethod";
} // namespace Types

constexpr const char* UTC_KIND = "Utc";
// Deeper than any profile nests; bounds the decoder's recursion on garbled bytes.
constexpr std::size_t MAX_DEPTH = 64;

struct DecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string ClassName(std::string_view _class)
{
    return std::string(PlayerStateCodec::CLASS_NAMESPACE) + std::string(_class);
}

// ---- Writing ----

class RecordWriter
{
  public:
    explicit RecordWriter(std::string_view _class) { m_record["class"] = ClassName(_class); }
    RecordWriter& Field(const char* _name, const char* _type, Json _value)
    {
        m_fields.push_back(Json::array({_name, _type, std::move(_value)}));
        return *this;
    }
    Json Done()
    {
        m_record["fields"] = std::move(m_fields);
        return std::move(m_record);
    }

  private:
    Json m_record = Json::object();
    Json m_fields = Json::array();
};

Json FloatValue(float _value)
{
    return static_cast<double>(_value);
}

Json DateValue(const UtcDateTime& _time)
{
    return Json::array({_time.ticks, UTC_KIND});
}

template <class K, class V, class F> Json MapValue(const std::map<K, V>& _map, F&& _value)
{
    Json pairs = Json::array();
    for (const auto& [key, value] : _map)
        pairs.push_back(Json::array({key, _value(value)}));
    return pairs;
}

template <class V, class F> Json OptionalMapValue(const LevelProgression::ByDevice<V>& _map, F&& _value)
{
    return _map ? MapValue(*_map, std::forward<F>(_value)) : Json(nullptr);
}

Json EncodeAverage(const AverageReactionTimeData& _average)
{
    return RecordWriter("AverageReactionTimeData")
        .Field("seconds", Types::Single, FloatValue(_average.seconds))
        .Field("baseCount", Types::Int32, _average.baseCount)
        .Done();
}

Json EncodeProgression(const LevelProgression& _record)
{
    const auto same = [](auto _value) { return Json(_value); };
    return RecordWriter("LevelProgression")
        .Field("gold", Types::Boolean, _record.gold)
        .Field("unlockedStars", Types::Int32, _record.unlockedStars)
        .Field("bestTimeSeconds", Types::Single, FloatValue(_record.bestTimeSeconds))
        .Field("bestRoomCount", Types::Int32, _record.bestRoomCount)
        .Field("diamondsReceived", Types::Int32, _record.diamondsReceived)
        .Field("playCount", Types::Int32, _record.playCount)
        .Field("playCountByDevice", Types::CountsByDevice, OptionalMapValue(_record.playCountByDevice, same))
        .Field("deathCount", Types::Int32, _record.deathCount)
        .Field("deathCountByDevice", Types::CountsByDevice,
               OptionalMapValue(_record.deathCountByDevice, same))
        .Field("bestReactionTimeSeconds", Types::Single, FloatValue(_record.bestReactionTimeSeconds))
        .Field("bestReactionTimeSecondsByDevice", Types::TimesByDevice,
               OptionalMapValue(_record.bestReactionTimeSecondsByDevice, FloatValue))
        .Field("averageReactionTime", Types::AverageReactionTime, EncodeAverage(_record.averageReactionTime))
        .Field("averageReactionTimeByDevice", Types::AveragesByDevice,
               OptionalMapValue(_record.averageReactionTimeByDevice, EncodeAverage))
        .Done();
}

Json EncodeCollectible(const CollectibleProgression& _owned)
{
    return RecordWriter("CollectibleProgression")
        .Field("acquisitionMethod", Types::AcquisitionMethodType,
               static_cast<std::int32_t>(_owned.acquisitionMethod))
        .Field("acquisitionTime", Types::DateTime, DateValue(_owned.acquisitionTime))
        .Field("cost", Types::Int32, _owned.cost)
        .Done();
}

// ---- Reading ----

// The fields of one stored record by name.
class RecordReader
{
  public:
    RecordReader(const Json& _record, std::string_view _class)
    {
        const std::string expected = ClassName(_class);
        if (!_record.is_object())
            throw DecodeError("a " + expected + " record is not an object");
        const auto className = _record.find("class");
        if (className == _record.end() || !className->is_string() || *className != expected)
            throw DecodeError("a record is not a " + expected);
        const auto fields = _record.find("fields");
        if (fields == _record.end() || !fields->is_array())
            throw DecodeError("a " + expected + " record has no field list");
        for (const Json& field : *fields)
        {
            if (!field.is_array() || field.size() != 3 || !field[0].is_string() || !field[1].is_string())
                throw DecodeError("a field of " + expected + " is not a name, a type and a value");
            if (!m_fields.emplace(field[0].get<std::string>(), &field).second)
                throw DecodeError("the field " + field[0].get<std::string>() + " of " + expected +
                                  " is repeated");
        }
        m_class = expected;
    }

    // Calls _read with the value when the field is stored with that type; a missing field is left as it is.
    template <class F> void Read(const char* _name, const char* _type, F&& _read) const
    {
        const auto found = m_fields.find(_name);
        if (found == m_fields.end())
            return;
        const Json& field = *found->second;
        if (field[1] != _type)
            throw DecodeError("the field " + std::string(_name) + " of " + m_class + " is a " +
                              field[1].get<std::string>() + ", not a " + _type);
        try
        {
            _read(field[2]);
        }
        catch (const DecodeError& error)
        {
            throw DecodeError("the field " + std::string(_name) + " of " + m_class + ": " + error.what());
        }
    }

  private:
    std::map<std::string, const Json*, std::less<>> m_fields;
    std::string m_class;
};

std::int32_t ReadInt(const Json& _value)
{
    if (_value.is_number_integer())
    {
        const std::int64_t number = _value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max() &&
            !(_value.is_number_unsigned() &&
              _value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(number);
    }
    throw DecodeError("not a 32-bit integer");
}

bool ReadBool(const Json& _value)
{
    if (!_value.is_boolean())
        throw DecodeError("not a boolean");
    return _value.get<bool>();
}

float ReadFloat(const Json& _value)
{
    if (!_value.is_number_float())
        throw DecodeError("not a float");
    // Every stored float came from a float: a finite double beyond the float range is damage.
    const double number = _value.get<double>();
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        throw DecodeError("a float out of range");
    return static_cast<float>(number);
}

std::string ReadString(const Json& _value)
{
    if (!_value.is_string())
        throw DecodeError("not a text");
    return _value.get<std::string>();
}

UtcDateTime ReadDate(const Json& _value)
{
    if (!_value.is_array() || _value.size() != 2 || !_value[0].is_number_integer() || _value[1] != UTC_KIND ||
        (_value[0].is_number_unsigned() &&
         _value[0].get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        throw DecodeError("not a UTC date-time");
    return UtcDateTime{_value[0].get<std::int64_t>()};
}

template <class E> E ReadEnum(const Json& _value, std::int32_t _last)
{
    const std::int32_t number = ReadInt(_value);
    if (number < 0 || number > _last)
        throw DecodeError("not a known value (" + std::to_string(number) + ")");
    return static_cast<E>(number);
}

template <class K, class V, class RK, class RV>
std::map<K, V> ReadMap(const Json& _value, RK&& _key, RV&& _read)
{
    if (!_value.is_array())
        throw DecodeError("not a list of pairs");
    std::map<K, V> map;
    for (const Json& pair : _value)
    {
        if (!pair.is_array() || pair.size() != 2)
            throw DecodeError("not a key and a value");
        if (!map.emplace(_key(pair[0]), _read(pair[1])).second)
            throw DecodeError("a key is repeated");
    }
    return map;
}

template <class V, class RV> LevelProgression::ByDevice<V> ReadOptionalMap(const Json& _value, RV&& _read)
{
    if (_value.is_null())
        return std::nullopt;
    return ReadMap<std::int32_t, V>(_value, ReadInt, std::forward<RV>(_read));
}

std::vector<std::string> ReadStrings(const Json& _value)
{
    if (!_value.is_array())
        throw DecodeError("not a list");
    std::vector<std::string> strings;
    for (const Json& item : _value)
        strings.push_back(ReadString(item));
    return strings;
}

AverageReactionTimeData DecodeAverage(const Json& _value)
{
    AverageReactionTimeData average;
    const RecordReader record(_value, "AverageReactionTimeData");
    record.Read("seconds", Types::Single, [&](const Json& _v) { average.seconds = ReadFloat(_v); });
    record.Read("baseCount", Types::Int32, [&](const Json& _v) { average.baseCount = ReadInt(_v); });
    return average;
}

LevelProgression DecodeProgression(const Json& _value)
{
    LevelProgression progression;
    const RecordReader record(_value, "LevelProgression");
    const auto intField = [&](const char* _name, std::int32_t& _field)
    { record.Read(_name, Types::Int32, [&](const Json& _v) { _field = ReadInt(_v); }); };
    const auto floatField = [&](const char* _name, float& _field)
    { record.Read(_name, Types::Single, [&](const Json& _v) { _field = ReadFloat(_v); }); };
    record.Read("gold", Types::Boolean, [&](const Json& _v) { progression.gold = ReadBool(_v); });
    intField("unlockedStars", progression.unlockedStars);
    floatField("bestTimeSeconds", progression.bestTimeSeconds);
    intField("bestRoomCount", progression.bestRoomCount);
    intField("diamondsReceived", progression.diamondsReceived);
    intField("playCount", progression.playCount);
    record.Read("playCountByDevice", Types::CountsByDevice,
                [&](const Json& _v)
                { progression.playCountByDevice = ReadOptionalMap<std::int32_t>(_v, ReadInt); });
    intField("deathCount", progression.deathCount);
    record.Read("deathCountByDevice", Types::CountsByDevice,
                [&](const Json& _v)
                { progression.deathCountByDevice = ReadOptionalMap<std::int32_t>(_v, ReadInt); });
    floatField("bestReactionTimeSeconds", progression.bestReactionTimeSeconds);
    record.Read("bestReactionTimeSecondsByDevice", Types::TimesByDevice,
                [&](const Json& _v)
                { progression.bestReactionTimeSecondsByDevice = ReadOptionalMap<float>(_v, ReadFloat); });
    record.Read("averageReactionTime", Types::AverageReactionTime,
                [&](const Json& _v) { progression.averageReactionTime = DecodeAverage(_v); });
    record.Read("averageReactionTimeByDevice", Types::AveragesByDevice,
                [&](const Json& _v) {
                    progression.averageReactionTimeByDevice =
                        ReadOptionalMap<AverageReactionTimeData>(_v, DecodeAverage);
                });
    return progression;
}

CollectibleProgression DecodeCollectible(const Json& _value)
{
    CollectibleProgression owned;
    const RecordReader record(_value, "CollectibleProgression");
    record.Read("acquisitionMethod", Types::AcquisitionMethodType,
                [&](const Json& _v) { owned.acquisitionMethod = ReadEnum<AcquisitionMethod>(_v, 1); });
    record.Read("acquisitionTime", Types::DateTime,
                [&](const Json& _v) { owned.acquisitionTime = ReadDate(_v); });
    record.Read("cost", Types::Int32, [&](const Json& _v) { owned.cost = ReadInt(_v); });
    return owned;
}

std::unique_ptr<PlayerState> DecodeState(const Json& _root)
{
    auto state = std::make_unique<PlayerState>();
    const RecordReader record(_root, "PlayerState");
    const auto intField = [&](const char* _name, std::int32_t& _field)
    { record.Read(_name, Types::Int32, [&](const Json& _v) { _field = ReadInt(_v); }); };
    const auto boolField = [&](const char* _name, bool& _field)
    { record.Read(_name, Types::Boolean, [&](const Json& _v) { _field = ReadBool(_v); }); };
    const auto dateField = [&](const char* _name, UtcDateTime& _field)
    { record.Read(_name, Types::DateTime, [&](const Json& _v) { _field = ReadDate(_v); }); };
    const auto stringSet = [](const Json& _v)
    {
        const std::vector<std::string> strings = ReadStrings(_v);
        return std::set<std::string>(strings.begin(), strings.end());
    };

    intField("VERSION", state->VERSION);
    boolField("HasSeenFirstBuyable", state->HasSeenFirstBuyable);
    boolField("HasSeenTutorial", state->HasSeenTutorial);
    record.Read("maskedTutorialIds", Types::StringSet,
                [&](const Json& _v)
                { state->maskedTutorialIds = _v.is_null() ? std::nullopt : std::optional(stringSet(_v)); });
    record.Read("modifierTutorialStatuses", Types::ModifierStatuses,
                [&](const Json& _v)
                {
                    state->modifierTutorialStatuses = ReadMap<std::string, ModifierTutorialStatus>(
                        _v, ReadString,
                        [](const Json& _s) { return ReadEnum<ModifierTutorialStatus>(_s, 2); });
                });
    intField("LongestUndefeatedStrike", state->LongestUndefeatedStrike);
    intField("OngoingUndefeatedStrike", state->OngoingUndefeatedStrike);
    intField("Diamonds", state->Diamonds);
    record.Read("TotalPlayedTime", Types::Single,
                [&](const Json& _v) { state->TotalPlayedTime = ReadFloat(_v); });
    record.Read("progressionByLevel", Types::Progressions,
                [&](const Json& _v) {
                    state->progressionByLevel =
                        ReadMap<std::string, LevelProgression>(_v, ReadString, DecodeProgression);
                });
    record.Read("unlockedUnplayedLevels", Types::StringSet,
                [&](const Json& _v) { state->unlockedUnplayedLevels = stringSet(_v); });
    record.Read("enabledCollectibles", Types::EnabledCollectibles,
                [&](const Json& _v)
                {
                    state->enabledCollectibles = ReadMap<CollectibleType, std::string>(
                        _v, [](const Json& _k) { return ReadEnum<CollectibleType>(_k, 2); }, ReadString);
                });
    record.Read("acquiredCollectibles", Types::AcquiredCollectibles,
                [&](const Json& _v)
                {
                    state->acquiredCollectibles =
                        ReadMap<std::string, CollectibleProgression>(_v, ReadString, DecodeCollectible);
                });
    dateField("lastDailyRewardTime", state->lastDailyRewardTime);
    dateField("lastDiamondPurchase", state->lastDiamondPurchase);
    intField("remainingDiamondPurchase", state->remainingDiamondPurchase);
    record.Read("unlockedAchievementIds", Types::StringList,
                [&](const Json& _v) { state->unlockedAchievementIds = ReadStrings(_v); });
    record.Read("knownDeviceGUIDs", Types::StringList,
                [&](const Json& _v) { state->knownDeviceGUIDs = ReadStrings(_v); });
    return state;
}

// The document parser, refusing to nest deeper than any profile does.
class BoundedDomParser : public nlohmann::detail::json_sax_dom_parser<Json>
{
  public:
    explicit BoundedDomParser(Json& _root) : json_sax_dom_parser(_root, true) {}
    bool start_object(std::size_t _length)
    {
        if (++m_depth > MAX_DEPTH)
            throw DecodeError("the data nests too deeply");
        return json_sax_dom_parser::start_object(_length);
    }
    bool end_object()
    {
        --m_depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t _length)
    {
        if (++m_depth > MAX_DEPTH)
            throw DecodeError("the data nests too deeply");
        return json_sax_dom_parser::start_array(_length);
    }
    bool end_array()
    {
        --m_depth;
        return json_sax_dom_parser::end_array();
    }

  private:
    std::size_t m_depth = 0;
};

// ---- The file around the graph ----

void AppendNumber(std::string& _bytes, std::uint32_t _number)
{
    for (int shift = 0; shift < 32; shift += 8)
        _bytes.push_back(static_cast<char>((_number >> shift) & 0xFFu));
}

std::uint32_t ReadNumber(std::string_view _bytes, std::size_t _offset)
{
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < 4; ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(_bytes[_offset + i])) << (8 * i);
    return number;
}

// Over the version and the length as well as the graph: a damaged header is caught too.
std::uint32_t Checksum(std::string_view _versionAndLength, std::string_view _graph)
{
    return Engine::Crc32::Extend(Engine::Crc32::Of(_versionAndLength), _graph);
}

std::unique_ptr<PlayerState> DecodeGraph(std::string_view _bytes, std::string& _error);
} // namespace

std::string PlayerStateCodec::Encode(const PlayerState& _state)
{
    const auto same = [](const auto& _value) { return Json(_value); };
    const auto stringList = [](const auto& _strings)
    { return Json(std::vector<std::string>(_strings.begin(), _strings.end())); };
    Json root =
        RecordWriter("PlayerState")
            .Field("VERSION", Types::Int32, _state.VERSION)
            .Field("HasSeenFirstBuyable", Types::Boolean, _state.HasSeenFirstBuyable)
            .Field("HasSeenTutorial", Types::Boolean, _state.HasSeenTutorial)
            .Field("maskedTutorialIds", Types::StringSet,
                   _state.maskedTutorialIds ? stringList(*_state.maskedTutorialIds) : Json(nullptr))
            .Field("modifierTutorialStatuses", Types::ModifierStatuses,
                   MapValue(_state.modifierTutorialStatuses, [](ModifierTutorialStatus _status)
                            { return Json(static_cast<std::int32_t>(_status)); }))
            .Field("LongestUndefeatedStrike", Types::Int32, _state.LongestUndefeatedStrike)
            .Field("OngoingUndefeatedStrike", Types::Int32, _state.OngoingUndefeatedStrike)
            .Field("Diamonds", Types::Int32, _state.Diamonds)
            .Field("TotalPlayedTime", Types::Single, FloatValue(_state.TotalPlayedTime))
            .Field("progressionByLevel", Types::Progressions,
                   MapValue(_state.progressionByLevel, EncodeProgression))
            .Field("unlockedUnplayedLevels", Types::StringSet, stringList(_state.unlockedUnplayedLevels))
            .Field("enabledCollectibles", Types::EnabledCollectibles,
                   [&]
                   {
                       Json pairs = Json::array();
                       for (const auto& [type, id] : _state.enabledCollectibles)
                           pairs.push_back(Json::array({static_cast<std::int32_t>(type), id}));
                       return pairs;
                   }())
            .Field("acquiredCollectibles", Types::AcquiredCollectibles,
                   MapValue(_state.acquiredCollectibles, EncodeCollectible))
            .Field("lastDailyRewardTime", Types::DateTime, DateValue(_state.lastDailyRewardTime))
            .Field("lastDiamondPurchase", Types::DateTime, DateValue(_state.lastDiamondPurchase))
            .Field("remainingDiamondPurchase", Types::Int32, _state.remainingDiamondPurchase)
            .Field("unlockedAchievementIds", Types::StringList, same(_state.unlockedAchievementIds))
            .Field("knownDeviceGUIDs", Types::StringList, same(_state.knownDeviceGUIDs))
            .Done();
    const std::vector<std::uint8_t> graph = Json::to_cbor(root);
    const std::string_view graphBytes(reinterpret_cast<const char*>(graph.data()), graph.size());
    std::string file(FILE_MARK);
    AppendNumber(file, FILE_VERSION_CURRENT);
    AppendNumber(file, static_cast<std::uint32_t>(graph.size()));
    AppendNumber(file, Checksum(std::string_view(file).substr(FILE_MARK.size()), graphBytes));
    file += graphBytes;
    return file;
}

std::uint32_t PlayerStateCodec::FileVersionOf(std::string_view _bytes)
{
    if (_bytes.size() < FILE_MARK.size() + 4 || !_bytes.starts_with(FILE_MARK))
        return FILE_VERSION_BARE_GRAPH;
    return ReadNumber(_bytes, FILE_MARK.size());
}

std::unique_ptr<PlayerState> PlayerStateCodec::Decode(std::string_view _bytes, std::string& _error)
{
    if (!_bytes.starts_with(FILE_MARK))
        return DecodeGraph(_bytes, _error);
    if (_bytes.size() < HEADER_SIZE)
    {
        _error = "the file is cut short inside its header";
        return nullptr;
    }
    const std::uint32_t version = ReadNumber(_bytes, 4);
    if (version != FILE_VERSION_CHECKSUMMED)
    {
        _error = "the file is of version " + std::to_string(version) + ", which this game does not read";
        return nullptr;
    }
    const std::uint32_t length = ReadNumber(_bytes, 8);
    const std::string_view graph = _bytes.substr(HEADER_SIZE);
    if (graph.size() != length)
    {
        _error = "the file holds " + std::to_string(graph.size()) + " bytes of data where its header says " +
                 std::to_string(length);
        return nullptr;
    }
    if (Checksum(_bytes.substr(4, 8), graph) != ReadNumber(_bytes, 12))
    {
        _error = "the file's checksum does not match its data: the file is damaged";
        return nullptr;
    }
    return DecodeGraph(graph, _error);
}

namespace
{
std::unique_ptr<PlayerState> DecodeGraph(std::string_view _bytes, std::string& _error)
{
    try
    {
        Json root;
        BoundedDomParser parser(root);
        if (!Json::sax_parse(_bytes.begin(), _bytes.end(), &parser, nlohmann::json::input_format_t::cbor,
                             true))
        {
            _error = "the data is not a whole profile";
            return nullptr;
        }
        return DecodeState(root);
    }
    catch (const std::exception& error)
    {
        _error = error.what();
        return nullptr;
    }
}
} // namespace

} // namespace Brindell::Zintar2::SaveSystem
