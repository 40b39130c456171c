// "level": sets a level up as play does and prints its whole run of rooms for a seed, one line a room.
#include "RuleText.h"
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/GameManager.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::WorldDefinition;
using Brindell::Zintar2::Game::GameManager;
using Brindell::Zintar2::Game::TimerType;

// The none case shares its branch with default, so a timer value outside the known ones still
// prints as "none" and the function has a result for whatever it is given.
const char* TimerName(TimerType _type)
{
    switch (_type)
    {
    case TimerType::room:
        return "room";
    case TimerType::level:
        return "level";
    case TimerType::none:
    default:
        return "none";
    }
}

// Usage mistakes return USAGE_ERROR and an unknown level returns 1. Both are settled before the
// first write to _out, so a failed run leaves that stream empty.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto id = _args.Value("--id");
    if (!id)
    {
        _err << "level: --id ID is required\n";
        return USAGE_ERROR;
    }
    // Stays empty when no seed is given and is handed to the manager that way. The header prints
    // the seed the room generator reports, with or without --seed.
    std::optional<int> seed;
    if (const auto seedText = _args.Value("--seed"))
    {
        seed = RuleText::ParseInt32("level: --seed", *seedText, _err);
        if (!seed)
            return USAGE_ERROR;
    }
    else if (_args.Has("--seed"))
    {
        // Value comes back empty both for an absent flag and for one with nothing after it. Has
        // tells the two apart, so a bare "--seed" is refused instead of running as if no seed had
        // been asked for.
        _err << "level: --seed needs a value\n";
        return USAGE_ERROR;
    }
    // The content folder is switched before the definitions are registered and the level is looked
    // up, and the message for an unknown level names this folder as the place searched.
    if (const auto content = _args.Value("--content"))
        Engine::Resources::SetContentDirectory(*content);
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    GameConfig::Reset();

    const LevelDefinition* level = GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, *id);
    if (level == nullptr)
    {
        _err << "level: no level " << *id << " in " << DatabaseIds::LEVELS << " of "
             << Engine::Resources::ContentDirectory().string() << "\n";
        return 1;
    }

    // Time attack asks the level menu for the chosen track: the level's own, as when it is picked there.
    Brindell::Zintar2::FrontEnd::LevelSelection::SelectInItsTrack(*level);

    GameManager gameManager;
    // The seed goes in before UpdateLevelDefinition, because once that call returns the room
    // generator is already there with a seed to report in the header.
    gameManager.overridingSeed = seed;
    gameManager.UpdateLevelDefinition(*level);
    const std::vector<int> stars = gameManager.starThresholdsModifier->StarThresholds();
    _out << "level " << *id << " rooms " << gameManager.LevelRoomCount() << " stars";
    for (const int threshold : stars)
        _out << " " << threshold;
    _out << " seed " << gameManager.RoomGenerator()->Seed() << " timer "
         << TimerName(gameManager.CurrentTimerType()) << "\n";
    // Announcements and theme requests of the modifiers, printed where they happen.
    std::size_t messagesShown = 0;
    // Themes are compared by address with the last one printed. Requests for A, A, B, A give three
    // lines: A, B, A.
    const Brindell::Zintar2::Definitions::ThemeDefinition* themeShown = nullptr;
    auto printEmitted = [&]
    {
        // A list shorter than the number already shown means the manager has started a new one, so
        // printing restarts at its beginning. With 3 shown and 1 message now in the list, the
        // count drops to 0 and that one message is printed.
        const auto& messages = gameManager.Messages();
        if (messages.size() < messagesShown)
            messagesShown = 0;
        for (; messagesShown < messages.size(); ++messagesShown)
            _out << "message " << messages[messagesShown].i18nKey << "\n";
        if (const auto* theme = gameManager.RequestedTheme(); theme != nullptr && theme != themeShown)
        {
            themeShown = theme;
            _out << "theme " << theme->Id() << "\n";
        }
    };
    _out << "room | sequence | rule | doors up,right,down,left | ink | seconds | answers\n";
    // Prints what setting up the level emitted, so those lines stand under the column header and
    // above the first room.
    printEmitted();
    while (gameManager.TryGenerateRoom())
    {
        // Must come before the room's row, so that a message or theme raised while generating a
        // room is printed above that room.
        printEmitted();
        const auto& room = *gameManager.CurrentRoomDescription();
        _out << gameManager.CurrentRoom() << " | " << gameManager.RoomGenerator()->CurrentSequenceId()
             << " | " << RuleText::RuleWords(room) << " | " << RuleText::Doors(room) << " | "
             << RuleText::Join(room.TokenColors(), ",") << " | " << RuleText::Seconds(gameManager.playTime)
             << " | " << RuleText::AnswerList(room.GetSolutionDirections()) << "\n";
    }
    return 0;
}

const ToolRegistration registration{ToolCommand{"level", "print the rooms a level generates for a seed",
                                                "--id ID [--seed S] [--content DIR]", Run}};
} // namespace
} // namespace Zintar2Tool
