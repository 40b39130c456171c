// A stand-in for a provider whose rooms are not built yet: it declares the provider's real length and
// fills it with plain [up] rooms, so the registry and the room generator can already count on it.
#pragma once

#include "game/levels/IRoomSequenceGenerator.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

std::shared_ptr<IRoomSequenceGenerator> PlaceholderSequence(int _length);

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
