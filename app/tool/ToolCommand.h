// The subcommands of zintar2-tool: each file in this folder registers its own, and main dispatches.
#pragma once

#include "engine/core/DateTime.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Zintar2Tool
{

// The words after the subcommand's name, with helpers for "--name value" options.
class ToolArgs
{
  public:
    explicit ToolArgs(std::vector<std::string> _words) : m_words(std::move(_words)) {}

    const std::vector<std::string>& Words() const { return m_words; }
    bool Has(const std::string& _flag) const;
    // The word after _flag, or nothing when _flag is absent or last.
    std::optional<std::string> Value(const std::string& _flag) const;
    // The _count words after _flag.
    std::optional<std::vector<std::string>> Values(const std::string& _flag, std::size_t _count) const;
    // Every word after each occurrence of _flag ("--var a=1 --var b=2").
    std::vector<std::string> All(const std::string& _flag) const;
    // A whole number; absent when _flag is absent, an error text in _error when it does not parse.
    std::optional<long long> Integer(const std::string& _flag, std::string& _error) const;

  private:
    std::vector<std::string> m_words;
};

// The exit status of a command line that is wrong in itself: an unknown flag, a missing or malformed
// value, a number out of range. A command that ran and failed answers 1.
constexpr int USAGE_ERROR = 2;

struct ToolCommand
{
    std::string name;
    std::string summary;
    // Shown by "--help". Its first line is also the command's grammar: every "--flag" it names is known,
    // the upper-case words after a flag are its values ("N" a whole number of at least 0, "S" a seed,
    // "MIN" and "MAX" 32-bit numbers, "YYYY-MM-DD" a calendar day, anything else a text), "..." after
    // them lets the flag repeat, and an upper-case word before any flag stands for one free word (FILE;
    // "FILE ..." for any number). Words set apart by "|" in one group, "(a | b)" or the whole line, are
    // alternatives: flags of two different ones cannot be given together.
    std::string usage;
    std::function<int(const ToolArgs&, std::ostream& _out, std::ostream& _err)> run;
};

// For each group of alternatives of the usage that holds a word, the alternatives it appears in.
using ToolAlternatives = std::map<int, std::set<int>>;

// One flag of a command's grammar.
struct ToolOption
{
    enum class Kind
    {
        Text,
        Count, // a whole number of at least 0
        Seed,  // a 32-bit number other than -1, which would seed from the clock
        Int32, // any 32-bit number
        Date,  // YYYY-MM-DD, a day that exists
    };
    std::string name;
    std::vector<Kind> values; // empty for a switch
    bool repeatable = false;
    ToolAlternatives alternatives;
};

struct ToolGrammar
{
    std::vector<ToolOption> options;
    bool takesFreeWords = false;
    std::size_t maxFreeWords = 0;
    std::string freeWordName; // the usage's word for them (FILE)
    ToolAlternatives freeWordAlternatives;
};

// The grammar of a usage text (its first line).
ToolGrammar GrammarOfUsage(const std::string& _usage);
// Checks the words after the subcommand against its grammar; false with the reason in _error.
bool CheckArguments(const ToolGrammar& _grammar, const std::vector<std::string>& _words, std::string& _error);
// True when "--help" or "-h" stands where a flag may stand: as the value of another flag it is that
// flag's (wrong) value, not a request for the usage.
bool AsksForHelp(const ToolGrammar& _grammar, const std::vector<std::string>& _words);

std::map<std::string, ToolCommand>& ToolCommands();

struct ToolRegistration
{
    explicit ToolRegistration(ToolCommand _command);
};

// Parses a whole number in full ("12", "-3"); false for anything else.
bool ParseInteger(const std::string& _text, long long& _value);

// A calendar day written YYYY-MM-DD exactly; absent for anything else, impossible days included.
std::optional<Engine::DateTime> ParseDate(const std::string& _text);

} // namespace Zintar2Tool
