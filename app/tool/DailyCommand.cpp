// "daily": every daily and weekly level generated for a date, one a line, the same lines for the same date.
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDatabase;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;

// Gives the word printed in the difficulty column. Values other than Easy and Hard fall to
// "Normal", so a difficulty added later would print as Normal until it has a case here.
const char* DifficultyName(Brindell::Zintar2::Levels::Generation::Difficulty _difficulty)
{
    switch (_difficulty)
    {
    case Brindell::Zintar2::Levels::Generation::Difficulty::Easy:
        return "Easy";
    case Brindell::Zintar2::Levels::Generation::Difficulty::Hard:
        return "Hard";
    default:
        return "Normal";
    }
}

// Settles the date before touching the content, then walks the level database in its stored order
// and prints one line for each enabled recurrent level. A missing or malformed date returns
// USAGE_ERROR, a missing database 1.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto dateText = _args.Value("--date");
    if (!dateText)
    {
        _err << "daily: --date YYYY-MM-DD is required\n";
        return USAGE_ERROR;
    }
    const std::optional<Engine::DateTime> date = ParseDate(*dateText);
    if (!date)
    {
        _err << "daily: not a date of the form YYYY-MM-DD: " << *dateText << "\n";
        return USAGE_ERROR;
    }
    // The folder, the registration of types and the Reset all come before GetDatabase, so that the
    // levels are read from the chosen folder with their classes known.
    if (const auto content = _args.Value("--content"))
        Engine::Resources::SetContentDirectory(*content);
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    GameConfig::Reset();
    const LevelDatabase* levels = GameConfig::GetDatabase<LevelDatabase>(DatabaseIds::LEVELS);
    if (levels == nullptr)
    {
        _err << "daily: no " << DatabaseIds::LEVELS << " in "
             << Engine::Resources::ContentDirectory().string() << "\n";
        return 1;
    }
    for (const LevelDefinition* level : levels->Definitions())
    {
        // The database holds levels of several kinds through a common base, so the cast picks out
        // the recurrent ones: it yields null for the rest, which are skipped together with the
        // disabled ones.
        const auto* recurrent = dynamic_cast<const RecurrentLevelDefinition*>(level);
        if (recurrent == nullptr || !recurrent->IsEnabled())
            continue;
        // A separate instance is made for the date and freed at the end of each turn; the stored
        // definition is const and serves only as the template.
        const std::unique_ptr<RecurrentLevelDefinition> generated = recurrent->InstantiateForDate(*date);
        // The seed is asked of the template, but for the generation date the instance carries, not
        // for the date typed in. That date must be set, since it is dereferenced unchecked.
        _out << generated->GameId() << " "
             << Brindell::Zintar2::Definitions::ExGetName(generated->Recurrence()) << " seed "
             << recurrent->SeedFor(*generated->GenerationDate()) << " difficulty "
             << DifficultyName(generated->difficulty) << " modifiers ";
        // The dash keeps a word in this place when there are no modifiers, so the words after it
        // do not shift. Two modifiers a and b print as "a,b", without a space.
        if (generated->modifiers.empty())
            _out << "-";
        for (std::size_t i = 0; i < generated->modifiers.size(); ++i)
            _out << (i > 0 ? "," : "") << generated->modifiers[i];
        // The number of thresholds is not fixed, so the stars run up to the word "world"; a reader
        // of the line should look for that word and not count columns.
        _out << " rooms " << generated->RoomCount() << " stars";
        for (const int threshold : generated->StarThresholds())
            _out << " " << threshold;
        _out << " world " << generated->PickedWorldIndex() << "\n";
    }
    return 0;
}

const ToolRegistration registration{ToolCommand{
    "daily",
    "print every daily and weekly level generated for a date, with its id, seed, modifiers and stars",
    "--date YYYY-MM-DD [--content DIR]", Run}};
} // namespace
} // namespace Zintar2Tool
