// "content": checks the whole content (--check), or lists the providers with what the content needs to
// know of them (--providers), for the scripts that write sequence definitions.
#include "ToolCommand.h"

#include "engine/assets/Resources.h"
#include "game/content/ContentChecker.h"
#include "game/content/ProviderConcepts.h"
#include "game/levels/RoomSequenceProviders.h"
#include "game/sequences/SequenceCatalogue.h"

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Zintar2;

int Providers(std::ostream& _out)
{
    for (const std::string_view id : Levels::Generation::RoomSequenceProviders::Providers())
    {
        const auto* recipe = Levels::Generation::Sequences::SequenceCatalogue::Find(id);
        const auto generator = Levels::Generation::RoomSequenceProviders::TryGetProvider(id)();
        const auto needed = Content::ProviderConcepts::Of(id);
        _out << id << "\t" << (recipe != nullptr ? static_cast<int>(recipe->difficulty) : 1) << "\t"
             << generator->Length() << "\t" << (needed ? Content::ProviderConcepts::Name(*needed) : "?")
             << "\n";
    }
    return 0;
}

int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    if (_args.Has("--providers"))
        return Providers(_out);
    if (!_args.Has("--check"))
    {
        _err << "content: --check or --providers is required\n";
        return 1;
    }
    std::optional<std::filesystem::path> directory;
    if (const auto content = _args.Value("--content"))
        directory = *content;
    else if (_args.Has("--content"))
    {
        _err << "content: --content needs a folder\n";
        return 1;
    }
    int seeds = 100;
    std::string error;
    if (const auto count = _args.Integer("--seeds", error))
        seeds = static_cast<int>(*count);
    if (!error.empty() || seeds < 0)
    {
        _err << "content: --seeds needs a whole number of at least 0" << (error.empty() ? "" : ": " + error)
             << "\n";
        return 1;
    }
    std::optional<Engine::DateTime> date;
    if (const auto dateText = _args.Value("--date"))
    {
        date = ParseDate(*dateText);
        if (!date)
        {
            _err << "content: not a date of the form YYYY-MM-DD: " << *dateText << "\n";
            return 1;
        }
    }
    else if (_args.Has("--date"))
    {
        _err << "content: --date needs a day, YYYY-MM-DD\n";
        return 1;
    }
    const Content::ContentReport report = Content::ContentChecker(seeds, date).Run(directory);
    report.Print(_out);
    return report.Passed() ? 0 : 1;
}

const ToolRegistration registration{ToolCommand{"content",
                                                "check the whole content, or list the providers it draws on",
                                                "--check [--content DIR] [--seeds N] [--date YYYY-MM-DD] | --providers", Run}};
} // namespace
} // namespace Zintar2Tool
