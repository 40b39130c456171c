#include "ToolCommand.h"

#include <charconv>

namespace Zintar2Tool
{

bool ToolArgs::Has(const std::string& _flag) const
{
    for (const std::string& word : m_words)
        if (word == _flag)
            return true;
    return false;
}

std::optional<std::string> ToolArgs::Value(const std::string& _flag) const
{
    for (std::size_t i = 0; i + 1 < m_words.size(); ++i)
        if (m_words[i] == _flag)
            return m_words[i + 1];
    return std::nullopt;
}

std::optional<std::vector<std::string>> ToolArgs::Values(const std::string& _flag, std::size_t _count) const
{
    for (std::size_t i = 0; i < m_words.size(); ++i)
    {
        if (m_words[i] != _flag)
            continue;
        if (i + _count >= m_words.size())
            return std::nullopt;
        return std::vector<std::string>(m_words.begin() + static_cast<long>(i) + 1,
                                        m_words.begin() + static_cast<long>(i + _count) + 1);
    }
    return std::nullopt;
}

std::vector<std::string> ToolArgs::All(const std::string& _flag) const
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i + 1 < m_words.size(); ++i)
        if (m_words[i] == _flag)
            values.push_back(m_words[i + 1]);
    return values;
}

std::optional<long long> ToolArgs::Integer(const std::string& _flag, std::string& _error) const
{
    auto text = Value(_flag);
    if (!text)
    {
        if (Has(_flag))
            _error = _flag + " needs a value";
        return std::nullopt;
    }
    long long value = 0;
    if (!ParseInteger(*text, value))
    {
        _error = _flag + ": not a whole number: " + *text;
        return std::nullopt;
    }
    return value;
}

bool ParseInteger(const std::string& _text, long long& _value)
{
    const char* first = _text.data();
    const char* last = first + _text.size();
    if (first != last && *first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, _value);
    return first != last && ec == std::errc() && ptr == last;
}

std::optional<Engine::DateTime> ParseDate(const std::string& _text)
{
    if (_text.size() != 10 || _text[4] != '-' || _text[7] != '-')
        return std::nullopt;
    for (std::size_t i = 0; i < _text.size(); ++i)
        if (i != 4 && i != 7 && (_text[i] < '0' || _text[i] > '9'))
            return std::nullopt;
    long long year = 0;
    long long month = 0;
    long long day = 0;
    if (!ParseInteger(_text.substr(0, 4), year) || !ParseInteger(_text.substr(5, 2), month) ||
        !ParseInteger(_text.substr(8, 2), day))
        return std::nullopt;
    const Engine::DateTime date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
    if (year < 1 || !date.IsValid())
        return std::nullopt;
    return date;
}

std::map<std::string, ToolCommand>& ToolCommands()
{
    static std::map<std::string, ToolCommand> commands;
    return commands;
}

ToolRegistration::ToolRegistration(ToolCommand _command)
{
    ToolCommands()[_command.name] = std::move(_command);
}

} // namespace Zintar2Tool
