// The legacy difficulty helpers.
#include "game/legacy/DifficultyExtention.h"

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

// Maps a legacy difficulty to the key and the colour that stand for it. The functions are static
// and keep no state, so they can be called in any order.
std::string DifficultyExtention::ETradKey(LevelDefinition::Difficulty _difficulty)
{
    switch (_difficulty)
    {
    // The keys do not follow the enumerator names: Hard gives "medium" and Extreme gives "hard",
    // so a key cannot be derived from the name.
    case LevelDefinition::Difficulty::Normal:
        return "easy";
    case LevelDefinition::Difficulty::Hard:
        return "medium";
    case LevelDefinition::Difficulty::Extreme:
        return "hard";
    default:
        return "undefined";
    }
}

Engine::Color DifficultyExtention::EColor(LevelDefinition::Difficulty _difficulty)
{
    switch (_difficulty)
    {
    case LevelDefinition::Difficulty::Normal:
        return {0.496f, 0.824f, 0.078f, 1.0f};
    case LevelDefinition::Difficulty::Hard:
        return {1.0f, 0.807f, 0.0f, 1.0f};
    case LevelDefinition::Difficulty::Extreme:
        return {1.0f, 0.278f, 0.278f, 1.0f};
    // Any other value is drawn in white.
    default:
        return Engine::Color::White();
    }
}

std::string DifficultyExtention::LeaderboardId(LevelDefinition::Difficulty)
{
    return {};
}

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
