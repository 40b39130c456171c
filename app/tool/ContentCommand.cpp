// "content": checks the whole content (--check), or lists the providers with what the content needs to
// know of them (--providers: id, difficulty, length, concept, share of waits, share showing the concept),
// for the scripts that write sequence definitions.
#include "ToolCommand.h"

#include "engine/assets/Resources.h"
#include "game/content/ContentChecker.h"
#include "game/content/CurveRooms.h"
#include "game/content/ProviderConcepts.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"

#include "game/levels/RoomSequenceProviders.h"
#include "game/sequences/SequenceCatalogue.h"
#include <cstdio>

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Zintar2;

// Of the rooms a provider builds over many seeds: the share that are waits, and the share that show its
// own concept. The curve's designer weighs sequences by them.
std::pair<double, double> WaitsAndShows(std::string_view _id, std::string_view _conceptName)
{
    // Seeds 0 to 39 are fixed, so the shares do not depend on a random start. Changing the number
    // changes the sample, and with it the printed shares.
    constexpr int SEEDS = 40;
    int rooms = 0;
    int waits = 0;
    int shows = 0;
    // The result is called without a check, so _id must be one the provider table knows; Providers
    // passes ids from that very table. Each seed calls it again for a generator.
    const auto provider = Levels::Generation::RoomSequenceProviders::TryGetProvider(_id);
    for (std::int32_t seed = 0; seed < SEEDS; ++seed)
    {
        const auto sequence =
            provider()->GenerateRoomSequence(Brindell::Maths::Randomization::SeededRandomizer(seed));
        // Room seeds start just after seven times the sequence seed: sequence 0 uses 1, 2, 3 and
        // so on, sequence 1 uses 8, 9, 10. An eighth room of sequence 0 would thus get the same
        // seed as the first room of sequence 1.
        std::int32_t roomSeed = seed * 7;
        for (const auto& roomGenerator : *sequence)
        {
            const auto room =
                roomGenerator->GetRoom(Brindell::Maths::Randomization::SeededRandomizer(++roomSeed));
            // A room that could not be built is left out of the total as well, so it does not
            // lower the shares. Its seed is used up all the same, because the increment happens in
            // the call.
            if (room == nullptr)
                continue;
            ++rooms;
            // The two counts are independent: one room can add to both or to neither, so the
            // shares need not sum to 1.
            waits += room->IsImpossible() ? 1 : 0;
            shows += Content::CurveRooms::Shows(*room, std::string(_conceptName)) ? 1 : 0;
        }
    }
    // With no rooms at all both shares are 0 instead of a division by zero. For example, 200 rooms
    // with 30 waits give 0.15.
    return {rooms > 0 ? static_cast<double>(waits) / rooms : 0.0,
            rooms > 0 ? static_cast<double>(shows) / rooms : 0.0};
}

// Writes one tab-separated line per provider: id, difficulty, length, concept, share of waits,
// share showing the concept. Readers depend on this order of columns.
int Providers(std::ostream& _out)
{
    for (const std::string_view id : Levels::Generation::RoomSequenceProviders::Providers())
    {
        // A provider may have no recipe in the catalogue; its difficulty is then printed as 1.
        const auto* recipe = Levels::Generation::Sequences::SequenceCatalogue::Find(id);
        const auto generator = Levels::Generation::RoomSequenceProviders::TryGetProvider(id)();
        const auto needed = Content::ProviderConcepts::Of(id);
        // A provider without a concept prints "?", and the same "?" is what its rooms are compared
        // with in WaitsAndShows.
        const std::string_view conceptName = needed ? Content::ProviderConcepts::Name(*needed) : "?";
        const auto [waits, shows] = WaitsAndShows(id, conceptName);
        // Both shares lie between 0 and 1, so the text is ten characters, such as "\t0.15\t0.60",
        // and fits with room to spare.
        char shares[32];
        std::snprintf(shares, sizeof shares, "\t%.2f\t%.2f", waits, shows);
        _out << id << "\t" << (recipe != nullptr ? static_cast<int>(recipe->difficulty) : 1) << "\t"
             << generator->Length() << "\t" << conceptName << shares << "\n";
    }
    return 0;
}

// --providers is handled first and ignores every other option, --content included. A check returns
// 0 when the report passed and 1 when it did not; USAGE_ERROR is kept for bad options.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    if (_args.Has("--providers"))
        return Providers(_out);
    if (!_args.Has("--check"))
    {
        _err << "content: --check or --providers is required\n";
        return USAGE_ERROR;
    }
    // Stays empty without --content, which leaves the choice of folder to the checker. The Has
    // test below catches the flag given without a value, which would otherwise look the same as no
    // flag.
    std::optional<std::filesystem::path> directory;
    if (const auto content = _args.Value("--content"))
        directory = *content;
    else if (_args.Has("--content"))
    {
        _err << "content: --content needs a folder\n";
        return USAGE_ERROR;
    }
    int seeds = 100;
    std::string error;
    if (const auto count = _args.Integer("--seeds", error))
        seeds = static_cast<int>(*count);
    // An absent --seeds keeps 100 and leaves error empty. Zero is accepted, -1 is refused, and
    // text that is no number arrives here through error.
    if (!error.empty() || seeds < 0)
    {
        _err << "content: --seeds needs a whole number of at least 0" << (error.empty() ? "" : ": " + error)
             << "\n";
        return USAGE_ERROR;
    }
    // An empty date is passed on as it is when --date is absent; only a flag without a day, or a
    // day that does not parse, stops the command.
    std::optional<Engine::DateTime> date;
    if (const auto dateText = _args.Value("--date"))
    {
        date = ParseDate(*dateText);
        if (!date)
        {
            _err << "content: not a date of the form YYYY-MM-DD: " << *dateText << "\n";
            return USAGE_ERROR;
        }
    }
    else if (_args.Has("--date"))
    {
        _err << "content: --date needs a day, YYYY-MM-DD\n";
        return USAGE_ERROR;
    }
    // The report is printed whether or not it passed, so the reasons for exit code 1 are in the
    // normal output.
    const Content::ContentReport report = Content::ContentChecker(seeds, date).Run(directory);
    report.Print(_out);
    return report.Passed() ? 0 : 1;
}

const ToolRegistration registration{
    ToolCommand{"content", "check the whole content, or list the providers it draws on",
                "--check [--content DIR] [--seeds N] [--date YYYY-MM-DD] | --providers", Run}};
} // namespace
} // namespace Zintar2Tool
