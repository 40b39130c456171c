// How many raw samples this thread's seeded generators have drawn, counted or not: what a benchmark
// weighs the cost of generating something against.
#pragma once

#include <cstdint>

namespace Brindell::Maths::Randomization
{

std::uint64_t RawDrawsOnThisThread();

} // namespace Brindell::Maths::Randomization
