// zintar2-tool: small commands that check the game's systems from a shell.
#include "ToolCommand.h"

#include "engine/core/Log.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/GameContentTypes.h"

#include <iostream>

using namespace Zintar2Tool;

namespace
{
void PrintHelp(std::ostream& _out)
{
    _out << "usage: zintar2-tool SUBCOMMAND [OPTIONS]\n"
            "       zintar2-tool SUBCOMMAND --help\n\nsubcommands:\n";
    for (const auto& [name, command] : ToolCommands())
        _out << "  " << name << std::string(name.size() < 14 ? 14 - name.size() : 1, ' ') << command.summary
             << "\n";
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help")
    {
        PrintHelp(words.empty() ? std::cerr : std::cout);
        return words.empty() ? USAGE_ERROR : 0;
    }
    auto found = ToolCommands().find(words[0]);
    if (found == ToolCommands().end())
    {
        std::cerr << "zintar2-tool: unknown subcommand: " << words[0] << "\n";
        PrintHelp(std::cerr);
        return USAGE_ERROR;
    }
    const ToolCommand& command = found->second;
    ToolArgs args(std::vector<std::string>(words.begin() + 1, words.end()));
    const ToolGrammar grammar = GrammarOfUsage(command.usage);
    if (AsksForHelp(grammar, args.Words()))
    {
        std::cout << "usage: zintar2-tool " << command.name << " " << command.usage << "\n\n"
                  << command.summary << "\n";
        return 0;
    }
    // The command line is checked against the usage before anything runs.
    std::string error;
    if (!CheckArguments(grammar, args.Words(), error))
    {
        std::cerr << "zintar2-tool " << command.name << ": " << error << "\nusage: zintar2-tool "
                  << command.name << " " << command.usage << "\n";
        return USAGE_ERROR;
    }
    // Warnings go to standard error; the subcommand's own output stays clean on standard output.
    Engine::Log::SetEchoLevel(Engine::LogLevel::Warning);
    // Every command may read the configuration and the translations, as the game does.
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    return command.run(args, std::cout, std::cerr);
}
