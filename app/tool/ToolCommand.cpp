/*
 * Turns the words after a subcommand into checked input, with the command's own usage line as the
 * grammar. GrammarOfUsage cuts that line into tokens and builds the options and free words,
 * CheckArguments holds the given words against them, and AsksForHelp steps over option values in
 * the same way. ToolArgs knows nothing of the grammar: its lookups are plain searches, so they
 * count on CheckArguments having passed first. The commands themselves sit in one shared map,
 * which ToolRegistration objects fill as they are constructed.
 */
#include "ToolCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>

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
    // The bound is written i + 1 < size so that an empty list cannot underflow. The first
    // occurrence wins, and the word after it is returned even if it is itself a flag.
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
        // With the flag at index 3 and _count 2, the last value is at index 5, so six words
        // suffice and five give nothing. A first occurrence that is too short ends the search;
        // later ones are not tried.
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
        // Value gives nothing both for an absent flag and for one in last place; only the second
        // is an error. _error is not cleared here, so callers pass it in empty and test it as well
        // as the result.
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

// _value can change even when the result is false: "12x" stores 12 before the check on ptr fails.
// Callers must test the result before they use it.
bool ParseInteger(const std::string& _text, long long& _value)
{
    const char* first = _text.data();
    const char* last = first + _text.size();
    // One sign at most: "+-5" is not -5.
    if (first != last && *first == '+')
    {
        // std::from_chars takes a minus but no plus, so the plus is stepped over by hand.
        ++first;
        if (first != last && *first == '-')
            return false;
    }
    auto [ptr, ec] = std::from_chars(first, last, _value);
    // ptr == last refuses trailing characters, and ec refuses a number too large for long long. A
    // lone "+" or an empty text leaves first equal to last.
    return first != last && ec == std::errc() && ptr == last;
}

std::optional<Engine::DateTime> ParseDate(const std::string& _text)
{
    if (_text.size() != 10 || _text[4] != '-' || _text[7] != '-')
        return std::nullopt;
    // The digits are checked here because ParseInteger accepts signs: without this, "2024-+1-05"
    // would pass as January.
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
    // Four digits can spell year 0000, which is turned down here along with days such as
    // 2023-02-30.
    if (year < 1 || !date.IsValid())
        return std::nullopt;
    return date;
}

namespace
{
// A word of the usage text that stands for a value: upper case, or quoted.
bool IsPlaceholder(const std::string& _word)
{
    if (_word.empty() || _word.starts_with("-"))
        return false;
    if (_word.front() == '"')
        return true;
    return std::any_of(_word.begin(), _word.end(), [](char _c) { return _c >= 'A' && _c <= 'Z'; });
}

// Only these exact spellings carry a check. Other placeholders, such as NAME=VALUE or DIR, become
// Text, which accepts any value.
ToolOption::Kind KindOf(const std::string& _placeholder)
{
    if (_placeholder == "N")
        return ToolOption::Kind::Count;
    if (_placeholder == "S")
        return ToolOption::Kind::Seed;
    if (_placeholder == "MIN" || _placeholder == "MAX")
        return ToolOption::Kind::Int32;
    if (_placeholder == "YYYY-MM-DD")
        return ToolOption::Kind::Date;
    return ToolOption::Kind::Text;
}

// Empty when the value reads as its kind, else what is wrong with it.
std::string CheckValue(ToolOption::Kind _kind, const std::string& _value)
{
    long long number = 0;
    switch (_kind)
    {
    case ToolOption::Kind::Text:
        return {};
    case ToolOption::Kind::Count:
        if (!ParseInteger(_value, number))
            return "not a whole number: " + _value;
        // Count has no upper limit short of long long, so a command that narrows the number must
        // check its range itself.
        return number < 0 ? "must be 0 or more, not " + _value : std::string();
    case ToolOption::Kind::Seed:
    case ToolOption::Kind::Int32:
        if (!ParseInteger(_value, number) || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max())
            return "not a 32-bit whole number: " + _value;
        if (_kind == ToolOption::Kind::Seed && number == -1)
            return "-1 is not a fixed seed (it draws one from the clock); any other 32-bit number is";
        return {};
    case ToolOption::Kind::Date:
        return ParseDate(_value) ? std::string() : "not a day of the form YYYY-MM-DD: " + _value;
    }
    return {};
}
} // namespace

namespace
{
bool IsGrouping(char _c)
{
    return _c == '[' || _c == ']' || _c == '(' || _c == ')' || _c == '|';
}

// The words of a usage line, with each bracket, parenthesis and bar a word of its own.
std::vector<std::string> UsageTokens(const std::string& _line)
{
    std::vector<std::string> tokens;
    std::istringstream words(_line);
    std::string word;
    while (words >> word)
    {
        // Grouping characters are split off at the two ends only: "[--count" gives "[" and
        // "--count", while a bar inside "a|b" stays in the word. A word made of nothing else is
        // used up by this first loop.
        std::size_t start = 0;
        while (start < word.size() && IsGrouping(word[start]))
            tokens.emplace_back(1, word[start++]);
        std::size_t end = word.size();
        while (end > start && IsGrouping(word[end - 1]))
            --end;
        if (end > start)
            tokens.push_back(word.substr(start, end - start));
        for (std::size_t i = end; i < word.size(); ++i)
            tokens.emplace_back(1, word[i]);
    }
    return tokens;
}

// True when two words share a group of alternatives but no alternative of it.
bool Exclusive(const ToolAlternatives& _first, const ToolAlternatives& _second)
{
    // In "(--a | --b)" both flags hold alternative 0 of group 0, but in group 1 --a holds 0 and
    // --b holds 1, so they exclude each other. A group that only one of the words belongs to
    // decides nothing.
    for (const auto& [group, alternatives] : _first)
    {
        const auto other = _second.find(group);
        if (other == _second.end())
            continue;
        const bool shared =
            std::any_of(alternatives.begin(), alternatives.end(),
                        [&](int _alternative) { return other->second.contains(_alternative); });
        if (!shared)
            return true;
    }
    return false;
}

// The result points into _grammar.options, so it holds only while that vector is unchanged.
// CheckArguments relies on one option having one address to spot repeats.
const ToolOption* FindOption(const ToolGrammar& _grammar, const std::string& _word)
{
    const auto option = std::find_if(_grammar.options.begin(), _grammar.options.end(),
                                     [&](const ToolOption& _option) { return _option.name == _word; });
    return option == _grammar.options.end() ? nullptr : &*option;
}

bool IsHelpFlag(const std::string& _word)
{
    return _word == "--help" || _word == "-h";
}
} // namespace

ToolGrammar GrammarOfUsage(const std::string& _usage)
{
    ToolGrammar grammar;
    // The open groups, innermost last: each with its number and the alternative being read. The whole
    // line is group 0.
    std::vector<std::pair<int, int>> groups{{0, 0}};
    int groupCount = 1;
    const auto place = [&](ToolAlternatives& _alternatives)
    {
        // A word is recorded in all groups open around it, so alternatives conflict at any depth.
        // In "--a | (--b | --c)", --a has alternative 0 of group 0 and --b has 1, though --a is
        // not in the inner group.
        for (const auto& [group, alternative] : groups)
            _alternatives[group].insert(alternative);
    };
    // The option that placeholders now belong to, or null. It points into grammar.options, which
    // may reallocate as it grows, so it is set again from each emplace_back.
    ToolOption* current = nullptr;
    bool afterFreeWord = false;
    for (const std::string& word : UsageTokens(_usage.substr(0, _usage.find('\n'))))
    {
        if (word == "(" || word == "[")
        {
            // Numbers are not reused after a group closes, so two groups side by side never look
            // like one.
            groups.emplace_back(groupCount++, 0);
            continue;
        }
        if (word == ")" || word == "]")
        {
            // Group 0 stays on the stack even with an unmatched closing bracket, which keeps
            // groups.back() valid for the bar below.
            if (groups.size() > 1)
                groups.pop_back();
            continue;
        }
        if (word == "|")
        {
            ++groups.back().second;
            continue;
        }
        if (word.starts_with("--"))
        {
            afterFreeWord = false;
            // A flag named twice with its values ("--count N") keeps the values it was first given.
            const auto known = std::find_if(grammar.options.begin(), grammar.options.end(),
                                            [&](const ToolOption& _option) { return _option.name == word; });
            if (known != grammar.options.end())
            {
                // The new place is added to the old ones: in "(--a --b | --a --c)", --a ends up in
                // both alternatives and goes with either, while --b and --c still exclude each
                // other.
                place(known->alternatives);
                current = nullptr;
                continue;
            }
            current = &grammar.options.emplace_back(ToolOption{word, {}, false, {}});
            place(current->alternatives);
            continue;
        }
        if (word == "...")
        {
            if (current != nullptr)
                current->repeatable = true;
            else if (afterFreeWord)
                grammar.maxFreeWords = SIZE_MAX;
            continue;
        }
        afterFreeWord = false;
        if (!IsPlaceholder(word))
        {
            // A plain lower-case word ends the values of the flag before it.
            current = nullptr;
            continue;
        }
        if (current != nullptr)
            current->values.push_back(KindOf(word));
        else if (grammar.options.empty())
        {
            grammar.takesFreeWords = true;
            if (grammar.freeWordName.empty())
                grammar.freeWordName = word;
            // Once "..." has lifted the limit, another increment would wrap it round to 0.
            if (grammar.maxFreeWords != SIZE_MAX)
                ++grammar.maxFreeWords;
            place(grammar.freeWordAlternatives);
            afterFreeWord = true;
        }
    }
    return grammar;
}

bool CheckArguments(const ToolGrammar& _grammar, const std::vector<std::string>& _words, std::string& _error)
{
    std::vector<const ToolOption*> seen;
    std::vector<std::string> freeWords;
    for (std::size_t i = 0; i < _words.size(); ++i)
    {
        const std::string& word = _words[i];
        const ToolOption* option = FindOption(_grammar, word);
        if (option == nullptr)
        {
            // A lone "-" and words such as "-5" are not taken for options, so they can still be
            // free words.
            if (word.starts_with("-") && word.size() > 1 && !(word[1] >= '0' && word[1] <= '9'))
                _error = "unknown option " + word;
            else if (!_grammar.takesFreeWords || freeWords.size() >= _grammar.maxFreeWords)
                _error = "unexpected word " + word;
            else
            {
                freeWords.push_back(word);
                continue;
            }
            return false;
        }
        if (!option->repeatable && std::find(seen.begin(), seen.end(), option) != seen.end())
        {
            _error = word + " is given twice";
            return false;
        }
        seen.push_back(option);
        for (const ToolOption::Kind kind : option->values)
        {
            // This moves the outer loop's index too, so the values taken here are not read again
            // as options or free words.
            if (++i >= _words.size())
            {
                _error = word + " needs " + std::to_string(option->values.size()) +
                         (option->values.size() == 1 ? " value" : " values");
                return false;
            }
            // A flag where a value should stand means the value was left out.
            if (IsHelpFlag(_words[i]) || FindOption(_grammar, _words[i]) != nullptr)
            {
                _error = word + " needs a value, not the option " + _words[i];
                return false;
            }
            if (const std::string problem = CheckValue(kind, _words[i]); !problem.empty())
            {
                _error = word + ": " + problem;
                return false;
            }
        }
    }
    // Conflicts are sought once all words are read, since the flags may come in any order. A
    // repeated option meets itself here, but it shares its own alternatives and so passes.
    for (std::size_t first = 0; first < seen.size(); ++first)
    {
        if (!freeWords.empty() && Exclusive(_grammar.freeWordAlternatives, seen[first]->alternatives))
        {
            _error = freeWords.front() + " and " + seen[first]->name + " cannot be given together";
            return false;
        }
        for (std::size_t second = first + 1; second < seen.size(); ++second)
            if (Exclusive(seen[first]->alternatives, seen[second]->alternatives))
            {
                _error = seen[first]->name + " and " + seen[second]->name + " cannot be given together";
                return false;
            }
    }
    return true;
}

bool AsksForHelp(const ToolGrammar& _grammar, const std::vector<std::string>& _words)
{
    for (std::size_t i = 0; i < _words.size(); ++i)
    {
        if (IsHelpFlag(_words[i]))
            return true;
        // With "--key --help", where --key takes one value, the index jumps past "--help", and
        // CheckArguments then reports it as a missing value. A jump past the end just ends the
        // loop.
        if (const ToolOption* option = FindOption(_grammar, _words[i]))
            i += option->values.size();
    }
    return false;
}

std::map<std::string, ToolCommand>& ToolCommands()
{
    // A static inside the function is built on first use, so registrations in other source files
    // can run in any order during start-up and still find the map.
    static std::map<std::string, ToolCommand> commands;
    return commands;
}

ToolRegistration::ToolRegistration(ToolCommand _command)
{
    // The key is copied from the name before the assignment moves the command. A second
    // registration under the same name replaces the first.
    ToolCommands()[_command.name] = std::move(_command);
}

} // namespace Zintar2Tool
