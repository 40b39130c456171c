// What the registry maps a provider id to: a function that returns a new sequence generator per call.
#pragma once

#include "game/levels/IRoomSequenceGenerator.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Generation
{

using RoomSequenceProviderDelegate = std::shared_ptr<IRoomSequenceGenerator> (*)();

} // namespace Brindell::Zintar2::Levels::Generation
