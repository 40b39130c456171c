// Types that modifier operations take or return, declared ahead so that the capability interfaces stay
// light to include; the modifiers that use them include the full headers.
#pragma once

#include "game/levels/Token.h"

#include <cstdint>

namespace Engine
{
struct Color;
class Material;
} // namespace Engine

namespace Brindell::Maths::Randomization
{
class SeededRandomizer;
}

namespace Brindell::Zintar2::Levels::Generation
{
class RoomDescription;
class GameRoomGenerator;
class GameRoomGeneratorCursor;
} // namespace Brindell::Zintar2::Levels::Generation

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
class ThemeDefinition;
class AbstractCombinedLevelModifierDefinition;
struct WeightedSequenceWithLength;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::Levels::Modifiers
{
class IPlayedLevel;
} // namespace Brindell::Zintar2::Levels::Modifiers

namespace Brindell::Zintar2::Game
{
class GameManager;
enum class TimerType : std::int32_t;
} // namespace Brindell::Zintar2::Game
