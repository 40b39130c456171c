// Building rooms from rule and door functions on numbered children of the fetch's randomizer.
#include "game/levels/RoomFromFunctions.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"

namespace Brindell::Zintar2::Levels::Generation
{

// The other two constructors wrap their fixed part in a function and end here, so fetching has one
// path.
RoomFromFunctions::RoomFromFunctions(RoomRuleFunc _rules, RoomDoorFunc _doors,
                                     std::optional<std::vector<Token>> _tokenColors, bool _alwaysRegenerate)
    : rules(std::move(_rules)), doors(std::move(_doors)), tokenColors(std::move(_tokenColors)),
      alwaysRegenerate(_alwaysRegenerate)
{
}

// The wrapped function ignores its randomizer and gives the same doors to each room built.
RoomFromFunctions::RoomFromFunctions(RoomRuleFunc _rules, DoorColors _doorColors,
                                     std::optional<std::vector<Token>> _tokenColors, bool _alwaysRegenerate)
    : RoomFromFunctions(
          std::move(_rules), [_doorColors](SeededRandomizer) { return _doorColors; }, std::move(_tokenColors),
          _alwaysRegenerate)
{
}

// The rooms built all share this one rule object.
RoomFromFunctions::RoomFromFunctions(std::shared_ptr<const RoomRule> _roomRules, RoomDoorFunc _doors,
                                     std::optional<std::vector<Token>> _tokenColors, bool _alwaysRegenerate)
    : RoomFromFunctions([rule = std::move(_roomRules)](SeededRandomizer) { return rule; }, std::move(_doors),
                        std::move(_tokenColors), _alwaysRegenerate)
{
}

std::shared_ptr<const RoomDescription> RoomFromFunctions::GetRoom(SeededRandomizer _randomizer)
{
    // A room already built by GetFutureRoom is returned as it is, so the opening judged ahead is
    // the one played.
    if (!alwaysRegenerate && generatedRoom)
        return generatedRoom;
    // With nothing kept, the room comes from child 0 of the randomizer, so it can differ from what
    // GetFutureRoom would build from that same randomizer.
    return GetFutureRoom(_randomizer.CreateChild(0));
}

std::shared_ptr<const RoomDescription> RoomFromFunctions::GetFutureRoom(SeededRandomizer _randomizer)
{
    if (!alwaysRegenerate && generatedRoom)
        return generatedRoom;
    // Rule and doors draw from separate children, so a rule function that takes more numbers does
    // not change the doors.
    const SeededRandomizer ruleRandomizer = _randomizer.CreateChild(0);
    const SeededRandomizer doorRandomizer = _randomizer.CreateChild(1);
    std::shared_ptr<const RoomRule> rule = rules ? rules(ruleRandomizer) : nullptr;
    DebugTools::Assert::IsNotNull(rule, "A room's rule function gave no rule");
    std::optional<DoorColors> doorColors;
    if (DebugTools::Assert::IsTrue(static_cast<bool>(doors), "A room has no door function"))
        doorColors = doors(doorRandomizer);
    // Without a rule or doors the room still gets built, with an empty rule or four white doors.
    // The ink is copied, not moved, because a later fetch may build again.
    generatedRoom = std::make_shared<const RoomDescription>(std::move(rule), doorColors, tokenColors);
    return generatedRoom;
}

} // namespace Brindell::Zintar2::Levels::Generation
