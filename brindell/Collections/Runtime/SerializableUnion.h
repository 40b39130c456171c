// One authored parameter value that is a text, a bool, an int or a float; reading it as another
// kind gives that kind's default, and writing another kind is ignored.
#pragma once

#include "engine/assets/AssetFields.h"

#include <cstdint>
#include <string>

namespace Brindell::Collections
{

// Holds one field for each kind, plus a type that says which of them counts. Constructors set the
// kind; getters, setters and conversions test it before they use a field. The setters cannot
// change the kind, but Transfer and assignment of a whole union can.
enum class SerializableUnionType
{
    String = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
};

class SerializableUnion
{
  public:
    SerializableUnion() = default;
    SerializableUnion(std::string _value)
        : type(SerializableUnionType::String), stringValue(std::move(_value))
    {
    }
    // Without this overload a literal would become a bool, since the built-in pointer-to-bool
    // conversion beats one through std::string. Null gives an empty text.
    SerializableUnion(const char* _value) : SerializableUnion(std::string(_value != nullptr ? _value : "")) {}
    SerializableUnion(bool _value) : type(SerializableUnionType::Bool), boolValue(_value) {}
    SerializableUnion(std::int32_t _value) : type(SerializableUnionType::Int), intValue(_value) {}
    SerializableUnion(float _value) : type(SerializableUnionType::Float), floatValue(_value) {}

    SerializableUnionType Type() const { return type; }
    std::string StringValue() const
    {
        return type == SerializableUnionType::String ? stringValue : std::string();
    }
    bool BoolValue() const { return type == SerializableUnionType::Bool && boolValue; }
    std::int32_t IntValue() const { return type == SerializableUnionType::Int ? intValue : 0; }
    float FloatValue() const { return type == SerializableUnionType::Float ? floatValue : 0.0f; }
    void SetStringValue(std::string _value)
    {
        if (type == SerializableUnionType::String)
            stringValue = std::move(_value);
    }
    void SetBoolValue(bool _value)
    {
        if (type == SerializableUnionType::Bool)
            boolValue = _value;
    }
    void SetIntValue(std::int32_t _value)
    {
        // On a Float union holding 1.5, SetIntValue(2) changes nothing: it still reads 1.5, and
        // IntValue() gives 0.
        if (type == SerializableUnionType::Int)
            intValue = _value;
    }
    void SetFloatValue(float _value)
    {
        if (type == SerializableUnionType::Float)
            floatValue = _value;
    }

    operator std::string() const { return StringValue(); }
    // Reads the stored bool, not whether a value is present: an Int of 5 is false in a condition.
    explicit operator bool() const { return BoolValue(); }
    operator std::int32_t() const { return IntValue(); }
    operator float() const { return FloatValue(); }

    // Equal when all five fields are.
    bool operator==(const SerializableUnion& _other) const = default;

    void Transfer(Engine::AssetFields& _fields)
    {
        // All five fields pass through whatever the kind, so a load can also fill fields of kinds
        // not in use, and equality compares those too.
        _fields.Field("type", type);
        _fields.Field("stringValue", stringValue);
        _fields.Field("boolValue", boolValue);
        _fields.Field("intValue", intValue);
        _fields.Field("floatValue", floatValue);
    }

  private:
    // A default-constructed union is an empty text.
    SerializableUnionType type = SerializableUnionType::String;
    std::string stringValue;
    bool boolValue = false;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
};

// Marks a union whose kind authors may change; no effect in the running game.
struct MutableSerializableUnionAttribute
{
};

} // namespace Brindell::Collections
