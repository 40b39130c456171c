// What the legacy menus showed of a difficulty: its translation key, its colour and its leaderboard.
#pragma once

#include "engine/render/Color.h"
#include "game/legacy/LevelDefinition.h"

#include <string>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

class DifficultyExtention
{
  public:
    DifficultyExtention() = delete;

    static std::string ETradKey(LevelDefinition::Difficulty _difficulty);
    static Engine::Color EColor(LevelDefinition::Difficulty _difficulty);
    // No legacy difficulty has a leaderboard: always empty.
    static std::string LeaderboardId(LevelDefinition::Difficulty _difficulty);
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
