// "legacy": plays a level, or a whole world, of the older campaign for a seed and prints its rooms, one
// line a room.
#include "RuleText.h"
#include "ToolCommand.h"

#include "game/legacy/GameRoomGenerator.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Zintar2::Levels::Legacy::Generation::GameRoomGenerator;
using Brindell::Zintar2::Levels::Legacy::Generation::LevelType;

// Tells three cases apart: a value is parsed, a flag without a value is an error, and an absent
// flag gives _default. An empty result therefore means bad input, never a missing option.
std::optional<int> IntOption(const ToolArgs& _args, const std::string& _flag, int _default,
                             std::ostream& _err)
{
    if (const auto text = _args.Value(_flag))
        return RuleText::ParseInt32("legacy: " + _flag, *text, _err);
    if (_args.Has(_flag))
    {
        _err << "legacy: " << _flag << " needs a value\n";
        return std::nullopt;
    }
    return _default;
}

// Four tab-separated fields: index, rule, doors and answers. The index counts from 0 within the
// level, so it starts again at each level of a world.
void PrintRoom(int _room, const Brindell::Zintar2::Levels::Generation::RoomDescription& _description,
               std::ostream& _out)
{
    _out << _room << "\t" << RuleText::RuleWords(_description) << "\t" << RuleText::Doors(_description)
         << "\t" << RuleText::AnswerList(_description.GetSolutionDirections()) << "\n";
}

// Reads the numbers, checks the place against the generator's own table, resets the generator to
// it and then draws rooms in order, printing each as it comes.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    // All three are read before the test, so every bad number is reported at once. The test asks
    // whether a value is there, so 0 is a valid world, level and seed.
    const auto world = IntOption(_args, "--world", 0, _err);
    const auto level = IntOption(_args, "--level", 0, _err);
    const auto seed = IntOption(_args, "--seed", 0, _err);
    if (!world || !level || !seed)
        return USAGE_ERROR;
    const LevelType type = _args.Has("--endless") ? LevelType::endless : LevelType::story;
    // Without a level, the whole world is walked as one run from its first level on.
    const bool wholeWorld = !_args.Has("--level");
    GameRoomGenerator generator(type);
    // The order protects the indexing: the table is indexed by world only after its size has been
    // compared. A negative number cast to std::size_t becomes huge, so the size tests would refuse
    // it as well.
    if (generator.PoolIndexOf(*world, *level) < 0 ||
        generator.Table().size() <= static_cast<std::size_t>(*world) ||
        generator.Table()[static_cast<std::size_t>(*world)].size() <= static_cast<std::size_t>(*level))
    {
        _err << "legacy: the " << (type == LevelType::endless ? "endless run" : "story") << " has no world "
             << *world << " level " << *level << "\n";
        return USAGE_ERROR;
    }
    // Must come before the first room is drawn. The seed goes first here, ahead of world and
    // level, and as all three are ints a swap would compile unnoticed.
    generator.Reset(*seed, *world, *level);
    // Reset builds the table anew.
    const auto& levels = generator.Table()[static_cast<std::size_t>(*world)];
    // With --level 3 both ends are 3 and the loop runs once. Without it the level is 0 and the
    // walk ends at the last one; the check above has shown that level 0 exists, so size() - 1
    // cannot wrap round.
    const std::size_t lastLevel = wholeWorld ? levels.size() - 1 : static_cast<std::size_t>(*level);
    for (std::size_t current = static_cast<std::size_t>(*level); current <= lastLevel; ++current)
    {
        const int roomCount = levels[current].roomCount;
        if (wholeWorld)
            _out << "# world " << *world << " level " << current << ": " << roomCount << " rooms\n";
        // The generator is not reset between levels, so each level of a whole world continues the
        // run of the one before. Drawing a different number of rooms here would shift all that
        // follow.
        for (int room = 0; room < roomCount; ++room)
        {
            const auto description = generator.NextRoomDescription();
            // Ends the whole run, not just this level. The rooms printed so far remain in the
            // output, so a caller must check for exit code 1 before taking the list as complete.
            if (description == nullptr)
            {
                _err << "legacy: level " << current << " stopped after " << room << " rooms\n";
                return 1;
            }
            PrintRoom(room, *description, _out);
        }
    }
    return 0;
}

// Run checks world and level against the generator's table and not against the numbers in this
// help text, so a change to the table needs the text changed by hand.
const ToolRegistration registration{ToolCommand{
    "legacy", "print the rooms of the older campaign: one level, a whole world or the endless run",
    "[--world N] [--level N] [--seed S] [--endless]\n\n"
    "One line a room: its index, rule, doors (up, right, down, left) and answers. With --level, that level\n"
    "alone; without it, every level of the world played as one run, each after a '# world W level L' line.\n"
    "The story has ten worlds (0 to 9; world 9 is the liar world); --endless plays the endless run, one\n"
    "world of ten levels.",
    [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err) { return Run(_args, _out, _err); }}};
} // namespace
} // namespace Zintar2Tool
