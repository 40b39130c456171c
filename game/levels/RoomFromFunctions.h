// A room whose rule and doors are drawn when it is first fetched: the usual room of a sequence, a fixed
// rule with doors drawn per play. Without alwaysRegenerate the first room built (by a fetch or by the
// room generator's look-ahead) is kept and every later fetch returns that same object.
#pragma once

#include "game/levels/DoorColors.h"
#include "game/levels/IRoomGenerator.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomRule.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomFromFunctions : public IRoomGenerator
{
  public:
    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using RoomRuleFunc = std::function<std::shared_ptr<const RoomRule>(SeededRandomizer)>;
    // Door functions receive a fresh randomizer (draw count 0) and number their own picks from child 0.
    using RoomDoorFunc = std::function<DoorColors(SeededRandomizer)>;

    RoomFromFunctions(RoomRuleFunc _rules, RoomDoorFunc _doors,
                      std::optional<std::vector<Token>> _tokenColors, bool _alwaysRegenerate);
    // Doors that never change.
    RoomFromFunctions(RoomRuleFunc _rules, DoorColors _doorColors,
                      std::optional<std::vector<Token>> _tokenColors, bool _alwaysRegenerate);
    // A fixed rule object with doors drawn per room: the form the sequence providers use.
    RoomFromFunctions(std::shared_ptr<const RoomRule> _roomRules, RoomDoorFunc _doors,
                      std::optional<std::vector<Token>> _tokenColors = std::nullopt,
                      bool _alwaysRegenerate = false);

    // The kept room, or GetFutureRoom(child 0 of the randomizer).
    std::shared_ptr<const RoomDescription> GetRoom(SeededRandomizer _randomizer) override;
    // The kept room, or a new one: rule from child 0, doors from child 1.
    std::shared_ptr<const RoomDescription> GetFutureRoom(SeededRandomizer _randomizer) override;

    bool AlwaysRegenerate() const { return alwaysRegenerate; }

  private:
    RoomRuleFunc rules;
    RoomDoorFunc doors;
    std::optional<std::vector<Token>> tokenColors;
    std::shared_ptr<const RoomDescription> generatedRoom;
    bool alwaysRegenerate = false;
};

} // namespace Brindell::Zintar2::Levels::Generation
