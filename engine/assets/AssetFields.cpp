// Field access of content records: lookups, the record's messages and the unread-field check.
#include "engine/assets/AssetFields.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{

// Leaves m_out null; a set m_in is what marks reading. The object and the context are kept by
// pointer and must outlive this reader.
AssetFields::AssetFields(const nlohmann::json& _object, std::string _path, AssetRecordContext& _context)
    : m_in(&_object), m_path(std::move(_path)), m_context(&_context)
{
}

AssetFields::AssetFields(nlohmann::json& _object, std::string _path, AssetRecordContext& _context)
    : m_out(&_object), m_path(std::move(_path)), m_context(&_context)
{
    // Field indexes the output by name, which needs an object; any other value already there is
    // discarded.
    if (!m_out->is_object())
        *m_out = nlohmann::json::object();
}

// Field "count" inside "settings" becomes "settings.count"; at the top level the name stands
// alone.
std::string AssetFields::ChildPath(std::string_view _name) const
{
    return m_path.empty() ? std::string(_name) : m_path + "." + std::string(_name);
}

const nlohmann::json* AssetFields::Find(std::string_view _name)
{
    if (m_in == nullptr || !m_in->is_object())
        return nullptr;
    // Noted before the lookup and whatever the value's type, so a field that is present but badly
    // typed gets an error and not an unread-field warning as well.
    m_read.emplace_back(_name);
    const auto found = m_in->find(std::string(_name));
    return found != m_in->end() ? &*found : nullptr;
}

const char* AssetFields::KindName(const nlohmann::json& _node)
{
    // Must come before the general number test, which integers pass too.
    if (_node.is_number_integer())
        return "an integer";
    if (_node.is_number())
        return "a number";
    if (_node.is_array())
        return "a list";
    if (_node.is_object())
        return "a record";
    if (_node.is_string())
        return "a text";
    if (_node.is_boolean())
        return "a bool";
    if (_node.is_null())
        return "null";
    return "something else";
}

// Always returns false, so that ReadValue can report the mismatch and fail in one statement.
bool AssetFields::ExpectationFailed(const nlohmann::json& _node, const std::string& _path,
                                    const char* _expected)
{
    Error(_path, std::string("expected ") + _expected + ", found " + KindName(_node));
    return false;
}

void AssetFields::Error(std::string_view _fieldPath, std::string_view _problem)
{
    // ReadValue compares this count before and after a nested record to tell whether the record
    // was read without errors.
    ++m_context->errorCount;
    Log::Error(m_context->file + ": asset '" + m_context->assetName + "' (" + m_context->className +
               "): field '" + std::string(_fieldPath) + "': " + std::string(_problem));
}

// Call it after Transfer, once the requested names are recorded; earlier, every field would look
// unread. When writing, m_in is null and nothing happens.
void AssetFields::ReportUnreadFields()
{
    if (m_in == nullptr || !m_in->is_object())
        return;
    for (const auto& [key, value] : m_in->items())
    {
        // Covers this record's own keys only; ReadValue runs the check separately for each nested
        // record. A warning does not raise errorCount, so an unknown field does not make a nested
        // record count as failed.
        if (std::find(m_read.begin(), m_read.end(), key) == m_read.end())
            Log::Warning(m_context->file + ": asset '" + m_context->assetName + "' (" + m_context->className +
                         "): field '" + ChildPath(key) + "' is not a field of this class; ignored");
    }
}

} // namespace Engine
