// Replay of a stored randomizer snapshot.
#include "brindell/Maths/Runtime/Random/SerializableSeededRandomizer.h"

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

namespace Brindell::Maths::Randomization
{

SeededRandomizer SerializableSeededRandomizer::ToSeededRandomizer() const
{
    return SeededRandomizer(seed, generationCount);
}

} // namespace Brindell::Maths::Randomization
