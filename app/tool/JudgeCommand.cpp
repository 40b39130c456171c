// "judge": one room built from a rule, four doors and optional ink, with its right and wrong answers,
// whether it is impossible and its time.
#include "RuleText.h"
#include "ToolCommand.h"

#include "game/levels/RoomDescription.h"

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Zintar2::Levels::Generation;

// Turns the option texts into tokens, checks their counts, builds one room and prints what the
// room says of itself. Missing options return USAGE_ERROR; options that are present but hold wrong
// values return 1.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto ruleText = _args.Value("--rule");
    const auto doorText = _args.Value("--doors");
    if (!ruleText || !doorText)
    {
        _err << "judge: --rule \"TOKENS\" and --doors C1,C2,C3,C4 are required\n";
        return USAGE_ERROR;
    }
    // Both texts are parsed before either result is tested, so mistakes in the rule and in the
    // doors show up in one run.
    const auto words = RuleText::ParseTokens(*ruleText, ' ', "token", _err);
    const auto doors = RuleText::ParseTokens(*doorText, ',', "colour", _err);
    if (!words || !doors)
        return 1;
    // An empty list is a successful parse, so it needs its own test.
    if (words->empty())
    {
        _err << "judge: --rule has no tokens: \"" << *ruleText << "\"\n";
        return 1;
    }
    // The position decides the door: up, right, down, left. The count must be right before the
    // list is turned into DoorColors below.
    if (doors->size() != 4)
    {
        _err << "judge: --doors needs four colours (up, right, down, left): " << *doorText << "\n";
        return 1;
    }
    auto rule = std::make_shared<const RoomRule>(*words);
    // Stays empty without --ink, and the room is built with that empty value. When given, there
    // must be one colour per token as the rule counts them: a rule of three tokens takes three
    // colours.
    std::optional<std::vector<Token>> ink;
    if (const auto inkText = _args.Value("--ink"))
    {
        ink = RuleText::ParseTokens(*inkText, ',', "colour", _err);
        if (!ink)
            return 1;
        if (static_cast<int>(ink->size()) != rule->TokenCount())
        {
            _err << "judge: --ink needs one colour per rule word (" << rule->TokenCount() << "): " << *inkText
                 << "\n";
            return 1;
        }
    }
    const RoomDescription room(rule, DoorColors(*doors), ink);
    _out << "solutions: " << RuleText::AnswerList(room.GetSolutionDirections()) << "\n"
         << "wrong: " << RuleText::AnswerList(room.GetWrongDirections()) << "\n"
         << "impossible: " << (room.IsImpossible() ? "yes" : "no") << "\n"
         << "time: " << RuleText::Seconds(room.GetRoomTime(1.0f)) << "\n";
    return 0;
}

// The unnamed namespace keeps this object and Run local to the file, so other commands can use the
// same two names without a clash at link time.
const ToolRegistration registration{
    ToolCommand{"judge", "judge a room: its solutions, wrong answers and time",
                "--rule \"TOKENS\" --doors C1,C2,C3,C4 [--ink T1,T2,...]", Run}};
} // namespace
} // namespace Zintar2Tool
