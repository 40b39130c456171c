// Stand-in sequences of plain rooms.
#include "game/sequences/PlaceholderSequence.h"

#include "game/levels/RoomSequenceFromFunction.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> PlaceholderSequence(int _length)
{
    // The function ignores its randomizer, so each generation gives the same rooms. The length
    // goes in twice, to the loop and to the generator, to keep the declared and built counts
    // equal; zero builds no room.
    return std::make_shared<RoomSequenceFromFunction>(
        [_length](Maths::Randomization::SeededRandomizer)
        {
            auto sequence = std::make_shared<RoomSequence>();
            for (int i = 0; i < _length; ++i)
                sequence->AddRoom({Token::up});
            return sequence;
        },
        _length);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
