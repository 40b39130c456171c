// "legacy": plays one level of the older campaign for a seed and prints its rooms, one line a room.
#include "RuleText.h"
#include "ToolCommand.h"

#include "game/legacy/GameRoomGenerator.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Zintar2::Levels::Legacy::Generation::GameRoomGenerator;
using Brindell::Zintar2::Levels::Legacy::Generation::LevelType;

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

int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto world = IntOption(_args, "--world", 0, _err);
    const auto level = IntOption(_args, "--level", 0, _err);
    const auto seed = IntOption(_args, "--seed", 0, _err);
    if (!world || !level || !seed)
        return 1;
    const LevelType type = _args.Has("--endless") ? LevelType::endless : LevelType::story;
    GameRoomGenerator generator(type);
    if (generator.PoolIndexOf(*world, *level) < 0 ||
        generator.Table().size() <= static_cast<std::size_t>(*world) ||
        generator.Table()[static_cast<std::size_t>(*world)].size() <= static_cast<std::size_t>(*level))
    {
        _err << "legacy: the " << (type == LevelType::endless ? "endless run" : "story") << " has no world "
             << *world << " level " << *level << "\n";
        return 1;
    }
    generator.Reset(*seed, *world, *level);
    const int roomCount =
        generator.Table()[static_cast<std::size_t>(*world)][static_cast<std::size_t>(*level)].roomCount;
    for (int room = 0; room < roomCount; ++room)
    {
        const auto description = generator.NextRoomDescription();
        if (description == nullptr)
        {
            _err << "legacy: the level stopped after " << room << " rooms\n";
            return 1;
        }
        _out << room << "\t" << RuleText::RuleWords(*description) << "\t" << RuleText::Doors(*description)
             << "\t" << RuleText::AnswerList(description->GetSolutionDirections()) << "\n";
    }
    return 0;
}

const ToolRegistration registration{ToolCommand{
    "legacy", "print the rooms of one level of the older campaign",
    "legacy [--world N] [--level N] [--seed S] [--endless]",
    [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err) { return Run(_args, _out, _err); }}};
} // namespace
} // namespace Zintar2Tool
