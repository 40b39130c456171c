// The fields of one content record, read into a typed object or written out of it by the same
// Transfer function, so a class lists its stored fields once:
//
//     void Transfer(Engine::AssetFields& _fields)
//     {
//         Base::Transfer(_fields);            // a derived class transfers its base first
//         _fields.Field("count", count);      // bool, integers, enums, float, double, std::string
//         _fields.Field("names", names);      // std::vector of any supported type
//         _fields.Field("settings", settings); // a nested record: any type with its own Transfer
//         _fields.Field("next", next);        // Asset-derived pointer: a reference by asset name
//     }
//
// Reading never fails as a whole: a missing field keeps its default, a field of the wrong type is
// reported with the file, the asset and the field path and keeps its default, and the rest is read.
// References are filled in after every asset of the load is read, through the address of the
// pointer, so read fields in place (into members, or vectors sized by the reader) and do not copy
// the object until OnAfterDeserialize.
#pragma once

#include "engine/assets/Asset.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

class AssetFields;

// Who the fields belong to (for messages) and where the references that are read go.
struct AssetRecordContext
{
    std::string file;
    std::string assetName;
    std::string className;
    int errorCount = 0;
    // Called for each reference read; the store calls _assign later with the target, or null.
    // _assign returns false when the target is not of the pointer's type (the pointer stays null).
    std::function<void(const std::string& _targetName, const std::string& _fieldPath,
                       std::function<bool(Asset*)> _assign)>
        onReference;
};

template <class T>
concept TransferableRecord = requires(T& _value, AssetFields& _fields)
{
    _value.Transfer(_fields);
};

template <class T> struct IsVector : std::false_type
{
};
template <class T, class Allocator> struct IsVector<std::vector<T, Allocator>> : std::true_type
{
};

template <class T>
concept AssetPointer =
    std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;

class AssetFields
{
  public:
    // Reads from a JSON object.
    AssetFields(const nlohmann::json& _object, std::string _path, AssetRecordContext& _context);
    // Writes into a JSON object (made an object if it is not one).
    AssetFields(nlohmann::json& _object, std::string _path, AssetRecordContext& _context);

    bool IsReading() const { return m_in != nullptr; }

    // Reads or writes one field; when reading, returns whether the field was there and well typed.
    template <class T> bool Field(std::string_view _name, T& _value)
    {
        const std::string path = ChildPath(_name);
        if (!IsReading())
        {
            WriteValue((*m_out)[std::string(_name)], _value);
            return true;
        }
        const nlohmann::json* node = Find(_name);
        return node != nullptr && ReadValue(*node, path, _value);
    }

    // The raw value of a field for formats the typed fields do not cover; null when it is missing.
    const nlohmann::json* Find(std::string_view _name);
    // The object being written (writing only).
    nlohmann::json* Output() { return m_out; }

    // Reports a problem with a field and counts it against the record.
    void Error(std::string_view _fieldPath, std::string_view _problem);
    // Warns about fields of the record that no Transfer asked for (reading only): they are usually typos.
    void ReportUnreadFields();

    AssetRecordContext& Context() { return *m_context; }
    const std::string& Path() const { return m_path; }

  private:
    std::string ChildPath(std::string_view _name) const;
    static const char* KindName(const nlohmann::json& _node);
    bool ExpectationFailed(const nlohmann::json& _node, const std::string& _path, const char* _expected);

    template <class T> bool ReadValue(const nlohmann::json& _node, const std::string& _path, T& _value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            if (!_node.is_boolean())
                return ExpectationFailed(_node, _path, "a bool");
            _value = _node.get<bool>();
            return true;
        }
        else if constexpr (std::is_enum_v<T>)
        {
            std::underlying_type_t<T> number{};
            if (!ReadValue(_node, _path, number))
                return false;
            _value = static_cast<T>(number);
            return true;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            if (!_node.is_number_integer())
                return ExpectationFailed(_node, _path, "an integer");
            const bool fits =
                _node.is_number_unsigned()
                    ? _node.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                    : std::in_range<T>(_node.get<std::int64_t>());
            if (!fits)
            {
                Error(_path, "the integer " + _node.dump() + " is out of range");
                return false;
            }
            _value = _node.is_number_unsigned() ? static_cast<T>(_node.get<std::uint64_t>())
                                                : static_cast<T>(_node.get<std::int64_t>());
            return true;
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (!_node.is_number())
                return ExpectationFailed(_node, _path, "a number");
            const double number = _node.get<double>();
            // Converting a double beyond the range of T would be undefined.
            if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max())))
            {
                Error(_path, "the number " + _node.dump() + " is out of range");
                return false;
            }
            _value = static_cast<T>(number);
            return true;
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (_node.is_null())
            {
                _value.clear();
                return true;
            }
            if (!_node.is_string())
                return ExpectationFailed(_node, _path, "a text");
            _value = _node.get<std::string>();
            return true;
        }
        else if constexpr (AssetPointer<T>)
        {
            _value = nullptr;
            if (_node.is_null())
                return true;
            if (!_node.is_string())
                return ExpectationFailed(_node, _path, "a reference (an asset name or null)");
            if (m_context->onReference)
                m_context->onReference(_node.get<std::string>(), _path,
                                       [&_value](Asset* _target)
                                       {
                                           using Target = std::remove_pointer_t<T>;
                                           Target* typed = dynamic_cast<Target*>(_target);
                                           _value = typed;
                                           return _target == nullptr || typed != nullptr;
                                       });
            return true;
        }
        else if constexpr (IsVector<T>::value)
        {
            if (!_node.is_array())
                return ExpectationFailed(_node, _path, "a list");
            // Sized once, so that references into the elements keep their addresses.
            _value.clear();
            _value.resize(_node.size());
            bool allRead = true;
            for (std::size_t i = 0; i < _node.size(); ++i)
            {
                typename T::value_type element{};
                if constexpr (std::is_same_v<typename T::value_type, bool>)
                {
                    allRead = ReadValue(_node[i], _path + "[" + std::to_string(i) + "]", element) && allRead;
                    _value[i] = element;
                }
                else
                    allRead =
                        ReadValue(_node[i], _path + "[" + std::to_string(i) + "]", _value[i]) && allRead;
            }
            return allRead;
        }
        else if constexpr (TransferableRecord<T>)
        {
            if (!_node.is_object())
                return ExpectationFailed(_node, _path, "a record");
            AssetFields nested(_node, _path, *m_context);
            const int errorsBefore = m_context->errorCount;
            _value.Transfer(nested);
            nested.ReportUnreadFields();
            return m_context->errorCount == errorsBefore;
        }
        else
        {
            static_assert(sizeof(T) == 0, "AssetFields cannot store this type: give it a Transfer function");
            return false;
        }
    }

    template <class T> void WriteValue(nlohmann::json& _node, T& _value)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            _node = _value;
        else if constexpr (std::is_enum_v<T>)
            _node = static_cast<std::underlying_type_t<T>>(_value);
        else if constexpr (AssetPointer<T>)
            _node = _value != nullptr ? nlohmann::json(_value->Name()) : nlohmann::json(nullptr);
        else if constexpr (IsVector<T>::value)
        {
            _node = nlohmann::json::array();
            for (std::size_t i = 0; i < _value.size(); ++i)
            {
                if constexpr (std::is_same_v<typename T::value_type, bool>)
                    _node.push_back(static_cast<bool>(_value[i]));
                else
                {
                    nlohmann::json element;
                    WriteValue(element, _value[i]);
                    _node.push_back(std::move(element));
                }
            }
        }
        else if constexpr (TransferableRecord<T>)
        {
            _node = nlohmann::json::object();
            AssetFields nested(_node, m_path, *m_context);
            _value.Transfer(nested);
        }
        else
            static_assert(sizeof(T) == 0, "AssetFields cannot store this type: give it a Transfer function");
    }

    const nlohmann::json* m_in = nullptr;
    nlohmann::json* m_out = nullptr;
    std::string m_path;
    AssetRecordContext* m_context;
    std::vector<std::string> m_read;
};

} // namespace Engine
