// A SequenceRecipe read once into resolved steps: the sequence function that a provider keeps for the
// rest of the run. Reading the words happens once per provider; every generation only draws and builds.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/Token.h"
#include "game/sequences/SequenceRecipe.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class SequencePlan
{
  public:
    using SeededRandomizer = Maths::Randomization::SeededRandomizer;

    // Bounds of a recipe, so that generating keeps its draws and word lists inline.
    static constexpr std::size_t MAX_PICKS = 16;
    static constexpr std::size_t MAX_ROOMS = 16;
    static constexpr std::size_t MAX_WORDS = 16;

    // Logs every mistake of the recipe with its id; a plan with mistakes builds an empty sequence.
    static std::shared_ptr<const SequencePlan> Compile(const SequenceRecipe& _recipe);

    bool IsValid() const { return isValid; }
    // Draws the picks from numbered children of _randomizer and adds the rooms in order.
    std::shared_ptr<RoomSequence> Generate(SeededRandomizer _randomizer) const;

    // A word of the notation: a token, a pick, or the opposite direction / other axis of one of them.
    struct Value
    {
        enum class Kind : std::uint8_t
        {
            Literal,
            Pick,
        };
        enum class Derived : std::uint8_t
        {
            None,
            Opposite,
            OtherAxis,
        };
        Kind kind = Kind::Literal;
        Derived derived = Derived::None;
        Token literal = Token::white;
        int pick = -1;
    };

    struct Condition
    {
        int pick = -1;
        bool wantsColour = false; // "colour(t)"; otherwise a coin flip
        bool expected = true;     // false for a leading "!"
    };

    enum class PickKind : std::uint8_t
    {
        Colour,
        Direction,
        Axis,
        DirectionInAxis,
        DirectionNotInAxis,
        DirectionOrColour,
        CoinFlip,
    };

    struct Pick
    {
        std::string name;
        PickKind kind = PickKind::Colour;
        bool includeRainbow = false;
        std::vector<Value> excluded;
        Value axis;
        std::vector<Condition> conditions;
    };

    enum class DoorKind : std::uint8_t
    {
        Plain,
        Fixed,
        Shuffle,
        Random,
        OnlyOne,
        AtLeastOne,
        OnlyThree,
        ColouredDirection,
        AnswerOffAxis1,
        AnswerOffAxis2,
        AnswerOnAxis1,
        AnswerOnAxis2,
        Same,
    };

    struct Room
    {
        std::vector<Value> rule;
        bool singleWordRule = false;
        bool sharesPreviousRule = false;
        std::optional<std::vector<Value>> ink;
        DoorKind doors = DoorKind::Plain;
        std::array<Value, 4> layout{};
        std::vector<std::pair<Value, Value>> settings; // door, colour
        std::vector<Value> fill;
        std::vector<Value> arguments;
        bool includeRainbow = false;
        bool regenerated = false;
        int sameRoom = -1;
        std::vector<Condition> conditions;
    };

  private:
    class Reader;

    std::string id;
    std::vector<Pick> picks;
    std::vector<Room> rooms;
    bool isValid = true;
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
