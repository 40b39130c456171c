// The subcommands of zintar2-tool: each file in this folder registers its own, and main dispatches.
#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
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
    bool WantsHelp() const { return Has("--help") || Has("-h"); }

  private:
    std::vector<std::string> m_words;
};

struct ToolCommand
{
    std::string name;
    std::string summary;
    std::string usage; // shown by "--help"
    std::function<int(const ToolArgs&, std::ostream& _out, std::ostream& _err)> run;
};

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
