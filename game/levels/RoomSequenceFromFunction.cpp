// Running a sequence function.
#include "game/levels/RoomSequenceFromFunction.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"

namespace Brindell::Zintar2::Levels::Generation
{

// Runs the stored function with the given randomizer and replaces a missing result by an empty
// sequence, so the caller has a sequence to walk either way.
std::shared_ptr<RoomSequence>
RoomSequenceFromFunction::GenerateRoomSequence(Maths::Randomization::SeededRandomizer _randomizer)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset one is treated
    // like one that returned null.
    std::shared_ptr<RoomSequence> sequence = sequenceFunc ? sequenceFunc(_randomizer) : nullptr;
    if (!DebugTools::Assert::IsNotNull(sequence, "A sequence function gave no sequence"))
        return std::make_shared<RoomSequence>();
    return sequence;
}

} // namespace Brindell::Zintar2::Levels::Generation
