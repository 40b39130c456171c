// "config": the databases of the configuration and the ids of one database, in stored order.
// "pick": the definition a filter draws from a database with a given seed.
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/levels/definitions/GameContentTypes.h"

#include <climits>

namespace Zintar2Tool
{
namespace
{
using Brindell::Collections::Definitions::DefinitionDatabase;
using Brindell::Collections::Definitions::GameConfig;

// Loads the configuration of the given folder (or the default one); null with a message when missing.
DefinitionDatabase* LoadDefinitions(const ToolArgs& _args, std::ostream& _err)
{
    // The folder must be set before the definitions are fetched, since they are looked up in the
    // folder in force at that time.
    if (const auto content = _args.Value("--content"))
        Engine::Resources::SetContentDirectory(*content);
    // The configuration resource is the game's settings asset, so the game's classes must be known.
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    // Keep Reset between the choice of folder and the fetch, so that the fetch starts afresh from
    // the folder just set.
    GameConfig::Reset();
    DefinitionDatabase* definitions = GameConfig::ProdDefinitions();
    // The message is written here, with the folder that was searched, so callers only need to
    // return 1 on null.
    if (definitions == nullptr)
        _err << "no configuration resource \"" << GameConfig::PRODUCTION_CONFIG_FILENAME
             << "\" with definitions in " << Engine::Resources::ContentDirectory().string() << "\n";
    return definitions;
}

// Given both flags, --list wins and --databases is ignored. Wrong usage returns USAGE_ERROR, while
// a missing configuration or database returns 1, so a script can tell the two apart.
const ToolRegistration configRegistration{
    ToolCommand{"config", "list the configuration's databases, or the ids of one database, in stored order",
                "[--content DIR] (--databases | --list DBID)",
                [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
                {
                    const auto list = _args.Value("--list");
                    // Checked before anything is loaded. A --list without its value counts as
                    // absent here, so alone it leads to the usage line too.
                    if (!list && !_args.Has("--databases"))
                    {
                        _err << "usage: zintar2-tool config [--content DIR] (--databases | --list DBID)\n";
                        return USAGE_ERROR;
                    }
                    DefinitionDatabase* definitions = LoadDefinitions(_args, _err);
                    if (definitions == nullptr)
                        return 1;
                    // From here an empty list means that --databases was given, because the check
                    // above has already turned away the case with neither.
                    if (!list)
                    {
                        for (const std::string& id : definitions->GetIds())
                            _out << id << "\n";
                        return 0;
                    }
                    const auto* database = definitions->GetDatabase(*list);
                    if (database == nullptr)
                    {
                        _err << "no database \"" << *list << "\" in the configuration\n";
                        return 1;
                    }
                    for (const std::string& id : database->GetIds())
                        _out << id << "\n";
                    return 0;
                }}};

// Arguments are checked first, then the filter text, and only then is the configuration loaded, so
// a typing mistake is reported even where the content is missing. The output is two lines: the id
// drawn and the draw count.
const ToolRegistration pickRegistration{ToolCommand{
    "pick",
    "draw a definition from a database through a filter with a seed; prints its id and the draw count",
    "[--content DIR] --db DBID --filter \"TEXT\" --seed S",
    [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
    {
        const auto databaseId = _args.Value("--db");
        const auto filterText = _args.Value("--filter");
        std::string error;
        // Integer reports a bad number through error, while an absent seed just leaves the
        // optional empty; the test below needs both. The range check keeps the later cast to 32
        // bits exact: 2147483647 passes, 2147483648 is refused.
        const auto seed = _args.Integer("--seed", error);
        if (!error.empty() || !databaseId || !filterText || !seed || *seed < INT_MIN || *seed > INT_MAX)
        {
            _err << (error.empty() ? "" : error + "\n")
                 << "usage: zintar2-tool pick [--content DIR] --db DBID --filter \"TEXT\" --seed S (a 32-bit "
                    "seed)\n";
            return USAGE_ERROR;
        }
        // The same error string is used again; it is known to be empty here, as the check above
        // returns otherwise. The filter is owned by this handler and lent to the draw as a plain
        // pointer.
        const auto filter = Brindell::Collections::Tags::TagFilterParser::TryParseWellFormed(*filterText, error);
        if (!filter)
        {
            _err << "parse error: " << error << "\n";
            return 1;
        }
        DefinitionDatabase* definitions = LoadDefinitions(_args, _err);
        if (definitions == nullptr)
            return 1;
        const auto* database = definitions->GetDatabase(*databaseId);
        if (database == nullptr)
        {
            _err << "no database \"" << *databaseId << "\" in the configuration\n";
            return 1;
        }
        // Made for this one draw and passed to it directly, so the count printed afterwards is
        // what this draw used and nothing else.
        Brindell::Maths::Randomization::SeededRandomizer randomizer(static_cast<std::int32_t>(*seed));
        // A null result is an answer, not a failure: it prints "(none)", still followed by the
        // count, and returns 0. Scripts must look at the first line, not at the exit code.
        const auto* drawn = database->GetGenericDefinitionFromFilter(randomizer, filter.get());
        _out << (drawn != nullptr ? drawn->Id() : std::string("(none)")) << "\n";
        _out << "count " << randomizer.GenerationCount() << "\n";
        return 0;
    }}};
} // namespace
} // namespace Zintar2Tool
