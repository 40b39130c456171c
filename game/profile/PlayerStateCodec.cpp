// The profile graph to CBOR and back. Decoding checks every value's kind and range: any bytes give either
// a whole profile or an error, never a crash or a half-read record.
#include "game/profile/PlayerStateCodec.h"

#include "engine/files/Crc32.h"

#include <nlohmann/json.hpp>

#include <bit>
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
// These names are stored in the file with each field, and RecordReader::Read compares them
// character by character. Changing one makes every profile already saved with it fail to load.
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

// The second element of each stored date; ReadDate refuses a date with any other text there.
constexpr const char* UTC_KIND = "Utc";
// Deeper than any profile nests; bounds the decoder's recursion on garbled bytes.
constexpr std::size_t MAX_DEPTH = 64;

// Thrown by the readers below with a short reason. RecordReader::Read catches it to add the
// field's name, and DecodeGraph turns it into the error text, so callers of Decode do not see it
// as an exception.
struct DecodeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Shared by GraphWriter::Record and RecordReader, so the class name written and the one expected
// cannot drift apart.
std::string ClassName(std::string_view _class)
{
    return std::string(PlayerStateCodec::CLASS_NAMESPACE) + std::string(_class);
}

// ---- Writing ----

// The graph written straight as CBOR, byte for byte what the JSON library's encoder makes of the same
// tree (shortest heads, floats in single precision, records as two-entry maps "class" then "fields"),
// without building the tree: a save spends well under a millisecond on the frame's thread.
class GraphWriter
{
  public:
    // The graph alone; Encode puts the file header in front once the length is known.
    std::string bytes;

    void Null() { bytes.push_back(static_cast<char>(0xF6)); }
    void Bool(bool _value) { bytes.push_back(static_cast<char>(_value ? 0xF5 : 0xF4)); }
    // CBOR has no sign bit: a negative n is stored as -1 - n under major type 1. So -1 becomes 0,
    // and -500 becomes 499, written as 39 01 F3. The subtraction cannot overflow, even for the
    // smallest 64-bit value.
    void Int(std::int64_t _value)
    {
        if (_value >= 0)
            Head(0, static_cast<std::uint64_t>(_value));
        else
            Head(1, static_cast<std::uint64_t>(-1 - _value));
    }
    void Float(float _value)
    {
        // NaN and the infinities go out as three-byte half-precision values. The length 3 must be
        // given because each literal contains a zero byte, where an append without a length would
        // stop.
        if (std::isnan(_value))
            bytes.append("\xF9\x7E\x00", 3);
        else if (std::isinf(_value))
            bytes.append(_value > 0 ? "\xF9\x7C\x00" : "\xF9\xFC\x00", 3);
        else
        {
            // The raw bits of the float follow the lead byte, so the value comes back exactly:
            // 1.0f is FA 3F 80 00 00.
            bytes.push_back(static_cast<char>(0xFA));
            Big(std::bit_cast<std::uint32_t>(_value), 4);
        }
    }
    // The length in the head counts bytes, not characters.
    void Text(std::string_view _text)
    {
        Head(3, _text.size());
        bytes.append(_text);
    }
    void Array(std::size_t _count) { Head(4, _count); }
    void Date(const UtcDateTime& _time)
    {
        Array(2);
        Int(_time.ticks);
        Text(UTC_KIND);
    }
    // Takes the sets as well as the vectors: a set goes out sorted, a vector in its own order.
    void Strings(const auto& _strings)
    {
        Array(_strings.size());
        for (const std::string& text : _strings)
            Text(text);
    }

    // A record: its class, then _fields fields, each written by Field.
    void Record(std::string_view _class, std::size_t _fields)
    {
        // Both counts are written ahead of the contents, so the caller must follow with exactly
        // _fields pairs of a Field call and one value. One too few, and the list swallows whatever
        // is written next.
        Head(5, 2);
        Text("class");
        Text(ClassName(_class));
        Text("fields");
        Array(_fields);
    }
    // A field's name and type; its value is written next.
    void Field(std::string_view _name, std::string_view _type)
    {
        // The three elements are the name, the type and the value. The value must be a single CBOR
        // item, which may itself be a list or a record.
        Array(3);
        Text(_name);
        Text(_type);
    }
    // Written as a list of two-element lists rather than a CBOR map, because device indices and
    // enum values serve as keys and the JSON tree used for reading takes only text keys. The
    // sorted order of std::map makes equal maps give equal bytes.
    template <class K, class V, class KeyWriter, class ValueWriter>
    void Map(const std::map<K, V>& _map, KeyWriter&& _key, ValueWriter&& _value)
    {
        Array(_map.size());
        for (const auto& [key, value] : _map)
        {
            Array(2);
            _key(key);
            _value(value);
        }
    }
    // An absent map is stored as null and an empty one as an empty list; ReadOptionalMap keeps the
    // two apart.
    template <class V, class ValueWriter>
    void ByDevice(const LevelProgression::ByDevice<V>& _map, ValueWriter&& _value)
    {
        if (!_map)
            Null();
        else
            Map(*_map, [this](std::int32_t _device) { Int(_device); }, std::forward<ValueWriter>(_value));
    }

  private:
    // The top three bits of the lead byte hold the major type, the low five the value itself up to
    // 23, or a code for how many bytes of it follow. A text of 5 bytes starts with 65; a list of
    // 300 items starts with 99 01 2C.
    void Head(unsigned _major, std::uint64_t _value)
    {
        const auto lead = [this, _major](unsigned _low) { bytes.push_back(static_cast<char>((_major << 5) | _low)); };
        if (_value <= 23)
            lead(static_cast<unsigned>(_value));
        else if (_value <= 0xFF)
        {
            lead(24);
            Big(_value, 1);
        }
        else if (_value <= 0xFFFF)
        {
            lead(25);
            Big(_value, 2);
        }
        else if (_value <= 0xFFFFFFFFu)
        {
            lead(26);
            Big(_value, 4);
        }
        else
        {
            lead(27);
            Big(_value, 8);
        }
    }
    // Most significant byte first, as CBOR requires: 300 in two bytes is 01 2C. The file header
    // uses the opposite order, see AppendNumber.
    void Big(std::uint64_t _value, int _size)
    {
        for (int shift = 8 * (_size - 1); shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((_value >> shift) & 0xFFu));
    }
};

// Used both for the level's overall average and for each device's entry in
// averageReactionTimeByDevice.
void WriteAverage(GraphWriter& _out, const AverageReactionTimeData& _average)
{
    _out.Record("AverageReactionTimeData", 2);
    _out.Field("seconds", Types::Single);
    _out.Float(_average.seconds);
    _out.Field("baseCount", Types::Int32);
    _out.Int(_average.baseCount);
}

// The count given to Record must equal the number of Field calls below. A new field needs that
// count raised, a Field and value here, and a matching Read in DecodeProgression; records stored
// without it then load with its default.
void WriteProgression(GraphWriter& _out, const LevelProgression& _record)
{
    const auto count = [&_out](std::int32_t _value) { _out.Int(_value); };
    _out.Record("LevelProgression", 13);
    _out.Field("gold", Types::Boolean);
    _out.Bool(_record.gold);
    _out.Field("unlockedStars", Types::Int32);
    _out.Int(_record.unlockedStars);
    _out.Field("bestTimeSeconds", Types::Single);
    _out.Float(_record.bestTimeSeconds);
    _out.Field("bestRoomCount", Types::Int32);
    _out.Int(_record.bestRoomCount);
    _out.Field("diamondsReceived", Types::Int32);
    _out.Int(_record.diamondsReceived);
    _out.Field("playCount", Types::Int32);
    _out.Int(_record.playCount);
    _out.Field("playCountByDevice", Types::CountsByDevice);
    _out.ByDevice(_record.playCountByDevice, count);
    _out.Field("deathCount", Types::Int32);
    _out.Int(_record.deathCount);
    _out.Field("deathCountByDevice", Types::CountsByDevice);
    _out.ByDevice(_record.deathCountByDevice, count);
    _out.Field("bestReactionTimeSeconds", Types::Single);
    _out.Float(_record.bestReactionTimeSeconds);
    _out.Field("bestReactionTimeSecondsByDevice", Types::TimesByDevice);
    _out.ByDevice(_record.bestReactionTimeSecondsByDevice, [&_out](float _seconds) { _out.Float(_seconds); });
    _out.Field("averageReactionTime", Types::AverageReactionTime);
    WriteAverage(_out, _record.averageReactionTime);
    _out.Field("averageReactionTimeByDevice", Types::AveragesByDevice);
    _out.ByDevice(_record.averageReactionTimeByDevice,
                  [&_out](const AverageReactionTimeData& _average) { WriteAverage(_out, _average); });
}

// The acquisition method is stored as its number, so renumbering the enumerators would change the
// meaning of saved profiles.
void WriteCollectible(GraphWriter& _out, const CollectibleProgression& _owned)
{
    _out.Record("CollectibleProgression", 3);
    _out.Field("acquisitionMethod", Types::AcquisitionMethodType);
    _out.Int(static_cast<std::int32_t>(_owned.acquisitionMethod));
    _out.Field("acquisitionTime", Types::DateTime);
    _out.Date(_owned.acquisitionTime);
    _out.Field("cost", Types::Int32);
    _out.Int(_owned.cost);
}

// The same rule holds as for WriteProgression: 18 is the number of Field calls, and each name and
// type here must match the Read in DecodeState. A name that differs there raises no error; the
// field simply loads as its default.
void WriteState(GraphWriter& _out, const PlayerState& _state)
{
    const auto text = [&_out](const std::string& _text) { _out.Text(_text); };
    _out.Record("PlayerState", 18);
    _out.Field("VERSION", Types::Int32);
    _out.Int(_state.VERSION);
    _out.Field("HasSeenFirstBuyable", Types::Boolean);
    _out.Bool(_state.HasSeenFirstBuyable);
    _out.Field("HasSeenTutorial", Types::Boolean);
    _out.Bool(_state.HasSeenTutorial);
    _out.Field("maskedTutorialIds", Types::StringSet);
    // Null records that no tutorial set exists yet, which is a different state from an existing
    // set that is empty.
    if (_state.maskedTutorialIds)
        _out.Strings(*_state.maskedTutorialIds);
    else
        _out.Null();
    _out.Field("modifierTutorialStatuses", Types::ModifierStatuses);
    _out.Map(_state.modifierTutorialStatuses, text,
             [&_out](ModifierTutorialStatus _status) { _out.Int(static_cast<std::int32_t>(_status)); });
    _out.Field("LongestUndefeatedStrike", Types::Int32);
    _out.Int(_state.LongestUndefeatedStrike);
    _out.Field("OngoingUndefeatedStrike", Types::Int32);
    _out.Int(_state.OngoingUndefeatedStrike);
    _out.Field("Diamonds", Types::Int32);
    _out.Int(_state.Diamonds);
    _out.Field("TotalPlayedTime", Types::Single);
    _out.Float(_state.TotalPlayedTime);
    _out.Field("progressionByLevel", Types::Progressions);
    _out.Map(_state.progressionByLevel, text,
             [&_out](const LevelProgression& _record) { WriteProgression(_out, _record); });
    _out.Field("unlockedUnplayedLevels", Types::StringSet);
    _out.Strings(_state.unlockedUnplayedLevels);
    _out.Field("enabledCollectibles", Types::EnabledCollectibles);
    _out.Map(
        _state.enabledCollectibles, [&_out](CollectibleType _type) { _out.Int(static_cast<std::int32_t>(_type)); },
        text);
    _out.Field("acquiredCollectibles", Types::AcquiredCollectibles);
    _out.Map(_state.acquiredCollectibles, text,
             [&_out](const CollectibleProgression& _owned) { WriteCollectible(_out, _owned); });
    _out.Field("lastDailyRewardTime", Types::DateTime);
    _out.Date(_state.lastDailyRewardTime);
    _out.Field("lastDiamondPurchase", Types::DateTime);
    _out.Date(_state.lastDiamondPurchase);
    _out.Field("remainingDiamondPurchase", Types::Int32);
    _out.Int(_state.remainingDiamondPurchase);
    _out.Field("unlockedAchievementIds", Types::StringList);
    _out.Strings(_state.unlockedAchievementIds);
    // The order must survive the round trip, since the ByDevice maps in the level records use
    // positions in this list as their keys.
    _out.Field("knownDeviceGUIDs", Types::StringList);
    _out.Strings(_state.knownDeviceGUIDs);
}

// ---- Reading ----

// The fields of one stored record by name.
class RecordReader
{
  public:
    // Checks the shape of the whole record before a single field is read. The index built here
    // points into _record, so the JSON tree must outlive the reader.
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
            // The size is tested before the elements are indexed, and name and type are known to
            // be text from here on, so Read can use them without testing again. The value is left
            // for the individual read functions to judge.
            if (!field.is_array() || field.size() != 3 || !field[0].is_string() || !field[1].is_string())
                throw DecodeError("a field of " + expected + " is not a name, a type and a value");
            // A second field of the same name is refused, as there would be no telling which value
            // counts.
            if (!m_fields.emplace(field[0].get<std::string>(), &field).second)
                throw DecodeError("the field " + field[0].get<std::string>() + " of " + expected +
                                  " is repeated");
        }
        m_class = expected;
    }

    // Calls _read with the value when the field is stored with that type; a missing field is left as it is.
    template <class F> void Read(const char* _name, const char* _type, F&& _read) const
    {
        // Absence is not an error: the target keeps the value its constructor gave it, which lets
        // a profile stored without a field still load. Stored fields that are never asked for are
        // ignored likewise.
        const auto found = m_fields.find(_name);
        if (found == m_fields.end())
            return;
        const Json& field = *found->second;
        // The stored type is compared before the value is touched, so a field whose type has
        // changed is reported as such and not as a malformed value.
        if (field[1] != _type)
            throw DecodeError("the field " + std::string(_name) + " of " + m_class + " is a " +
                              field[1].get<std::string>() + ", not a " + _type);
        // Each level of nesting puts its own field in front of the message, so the final text is a
        // path: a bad playCount reads as the field progressionByLevel of the PlayerState class,
        // then the field playCount of the LevelProgression class, then "not a 32-bit integer".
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
    // Points into the JSON tree instead of copying values. The transparent comparison lets Read
    // look up a plain character pointer without building a string.
    std::map<std::string, const Json*, std::less<>> m_fields;
    std::string m_class;
};

std::int32_t ReadInt(const Json& _value)
{
    if (_value.is_number_integer())
    {
        const std::int64_t number = _value.get<std::int64_t>();
        // The library counts unsigned numbers as integers too, and those above the signed 64-bit
        // range wrap when read as signed: 18446744073709551615 would come out as -1 and pass the
        // first two tests. The unsigned test catches it.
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

// Whole numbers are refused, since GraphWriter::Float never writes one as an integer. NaN and the
// infinities are accepted, just as they can be written.
float ReadFloat(const Json& _value)
{
    if (!_value.is_number_float())
        throw DecodeError("not a float");
    // Every stored float came from a float: a finite double beyond the float range is damage.
    const double number = _value.get<double>();
    // This must come before the cast, because converting a finite double such as 1e300 to float is
    // undefined behaviour.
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
    // The order of the tests matters: the list and its size are confirmed before elements 0 and 1
    // are indexed. The last test refuses tick counts above the signed 64-bit range, which would
    // otherwise wrap to negative ones.
    if (!_value.is_array() || _value.size() != 2 || !_value[0].is_number_integer() || _value[1] != UTC_KIND ||
        (_value[0].is_number_unsigned() &&
         _value[0].get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        throw DecodeError("not a UTC date-time");
    return UtcDateTime{_value[0].get<std::int64_t>()};
}

// _last is the highest number accepted, and callers pass it as a literal. When an enumeration
// gains a value, raise it at the call as well, or profiles holding the new value will be refused.
template <class E> E ReadEnum(const Json& _value, std::int32_t _last)
{
    const std::int32_t number = ReadInt(_value);
    if (number < 0 || number > _last)
        throw DecodeError("not a known value (" + std::to_string(number) + ")");
    return static_cast<E>(number);
}

// Reads the list of pairs that GraphWriter::Map writes. A repeated key fails the whole profile,
// because keeping either entry would silently drop the other.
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

// Null gives an absent map; anything else must be a list of pairs, and an empty list gives a map
// that is present but empty.
template <class V, class RV> LevelProgression::ByDevice<V> ReadOptionalMap(const Json& _value, RV&& _read)
{
    if (_value.is_null())
        return std::nullopt;
    return ReadMap<std::int32_t, V>(_value, ReadInt, std::forward<RV>(_read));
}

// Keeps order and repeats as stored. Callers that need a set build one from the result, where
// repeats collapse without an error.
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

// Fills a local record and returns it only when every field has been read, so an exception
// part-way leaves nothing behind in the caller's map.
LevelProgression DecodeProgression(const Json& _value)
{
    LevelProgression progression;
    const RecordReader record(_value, "LevelProgression");
    // Ties a name to the member it fills; the member is only assigned once ReadInt has accepted
    // the value.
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

// The 1 passed to ReadEnum is the highest acquisition method accepted.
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

// Starts from a default profile and overwrites what the file holds. isDirty is not stored, so a
// freshly decoded profile starts with it false. If a field throws, the unique_ptr frees the partly
// filled profile.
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
    // Serves both stored sets; going through ReadStrings means each item is checked to be text.
    const auto stringSet = [](const Json& _v)
    {
        const std::vector<std::string> strings = ReadStrings(_v);
        return std::set<std::string>(strings.begin(), strings.end());
    };

    intField("VERSION", state->VERSION);
    boolField("HasSeenFirstBuyable", state->HasSeenFirstBuyable);
    boolField("HasSeenTutorial", state->HasSeenTutorial);
    // Null must be tested before stringSet, which would refuse it as not being a list.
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
                    // The key is the collectible type's number, accepted from 0 to 2; the value is
                    // the identifier chosen for that type.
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
    // The true makes the library throw on malformed CBOR, so its own description of the problem
    // reaches the caller through the catch in DecodeGraph.
    explicit BoundedDomParser(Json& _root) : json_sax_dom_parser(_root, true) {}
    // The base class's methods are not virtual. These take effect because sax_parse is a template
    // that calls them on the type it is given, so it must receive a BoundedDomParser pointer and
    // not one to the base.
    bool start_object(std::size_t _length)
    {
        // Lists and records share one counter. The deepest data WriteState produces is a field
        // inside a per-device average: 13 levels, from the profile record through its fields, a
        // level's record and the device map. Throwing here stops the reader's recursion at once.
        if (++m_depth > MAX_DEPTH)
            throw DecodeError("the data nests too deeply");
        return json_sax_dom_parser::start_object(_length);
    }
    bool end_object()
    {
        // Counting down on the way out makes the limit apply to depth, not to the total number of
        // records.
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
    // Least significant byte first, unlike the numbers inside the graph: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        _bytes.push_back(static_cast<char>((_number >> shift) & 0xFFu));
}

// The caller must make sure that four bytes exist at _offset. The cast to unsigned char keeps a
// byte of 80 or above from being sign-extended and setting all the higher bits.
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
    // The order of the two parts is part of the format: Encode and Decode must both feed the eight
    // header bytes first and the graph second.
    return Engine::Crc32::Extend(Engine::Crc32::Of(_versionAndLength), _graph);
}

// Declared ahead because Decode calls it for both kinds of file; the definition follows Decode.
std::unique_ptr<PlayerState> DecodeGraph(std::string_view _bytes, std::string& _error);
} // namespace

// Lays out the file as mark, version, graph length, checksum and graph. The graph is built first
// because its length and checksum go in front of it.
std::string PlayerStateCodec::Encode(const PlayerState& _state)
{
    GraphWriter graph;
    // Only spares repeated growth of the buffer; larger profiles still fit.
    graph.bytes.reserve(4096);
    WriteState(graph, _state);
    std::string file(FILE_MARK);
    AppendNumber(file, FILE_VERSION_CURRENT);
    AppendNumber(file, static_cast<std::uint32_t>(graph.bytes.size()));
    // At this point the file holds just the mark, the version and the length, so cutting off the
    // mark leaves exactly the eight bytes that Decode checks. Appending anything before this line
    // would change the checksum.
    AppendNumber(file, Checksum(std::string_view(file).substr(FILE_MARK.size()), graph.bytes));
    file += graph.bytes;
    return file;
}

// Looks at the mark and version only and verifies nothing else. Data without the mark, or too
// short to hold a version after it, counts as a bare graph.
std::uint32_t PlayerStateCodec::FileVersionOf(std::string_view _bytes)
{
    if (_bytes.size() < FILE_MARK.size() + 4 || !_bytes.starts_with(FILE_MARK))
        return FILE_VERSION_BARE_GRAPH;
    return ReadNumber(_bytes, FILE_MARK.size());
}

std::unique_ptr<PlayerState> PlayerStateCodec::Decode(std::string_view _bytes, std::string& _error)
{
    // Data without the mark is taken as a graph with no header, so it has no length or checksum to
    // compare and relies on the graph's own checks.
    if (!_bytes.starts_with(FILE_MARK))
        return DecodeGraph(_bytes, _error);
    // Every ReadNumber below depends on this test, as none of them checks the length itself.
    if (_bytes.size() < HEADER_SIZE)
    {
        _error = "the file is cut short inside its header";
        return nullptr;
    }
    const std::uint32_t version = ReadNumber(_bytes, 4);
    // Tested before the length and checksum, since their places are only known for this version.
    if (version != FILE_VERSION_CHECKSUMMED)
    {
        _error = "the file is of version " + std::to_string(version) + ", which this game does not read";
        return nullptr;
    }
    const std::uint32_t length = ReadNumber(_bytes, 8);
    const std::string_view graph = _bytes.substr(HEADER_SIZE);
    // The lengths must be equal, so both a cut file and one with extra bytes at the end are
    // refused, and the message gives both sizes instead of a bare checksum failure.
    if (graph.size() != length)
    {
        _error = "the file holds " + std::to_string(graph.size()) + " bytes of data where its header says " +
                 std::to_string(length);
        return nullptr;
    }
    // Offset 4 and length 8 cover the version and the graph length, the same bytes Encode fed in;
    // the stored checksum at offset 12 is left out of its own calculation.
    if (Checksum(_bytes.substr(4, 8), graph) != ReadNumber(_bytes, 12))
    {
        _error = "the file's checksum does not match its data: the file is damaged";
        return nullptr;
    }
    return DecodeGraph(graph, _error);
}

namespace
{
// Parses the bytes into a JSON tree, then reads the profile from it. A null result comes with
// _error set; on success _error is left untouched.
std::unique_ptr<PlayerState> DecodeGraph(std::string_view _bytes, std::string& _error)
{
    try
    {
        Json root;
        BoundedDomParser parser(root);
        // The final true demands that the input ends with the graph, so bytes left over after a
        // complete record are an error.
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
        // Catches the library's parse errors and failed allocations as well as DecodeError, all of
        // which derive from std::exception.
        _error = error.what();
        return nullptr;
    }
}
} // namespace

} // namespace Brindell::Zintar2::SaveSystem
