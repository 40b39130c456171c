// What the profile tests share: the profile fixture content, stored preferences and a data folder of
// their own, a pinned clock, and attempt results built in one line.
#pragma once

#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/TempPreferences.h"

#include "engine/core/Clock.h"
#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/LevelDeathResult.h"
#include "game/profile/LevelVictoryResult.h"
#include "game/profile/PlayerStateManager.h"

#include <cstdint>

namespace ZtTest
{

// 2025-03-03 08:00:00 UTC.
constexpr std::int64_t PINNED_NOW = 1740988800;

class ProfileContent
{
  public:
    ProfileContent() : m_content("profile")
    {
        Engine::Clock::OverrideNow(PINNED_NOW);
        Engine::PlayerPrefs::SetString("deviceGUID", "device-a");
    }
    ~ProfileContent()
    {
        Brindell::Zintar2::SaveSystem::PlayerStateManager::Shutdown();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
        Engine::Clock::OverrideNow(std::nullopt);
    }
    ProfileContent(const ProfileContent&) = delete;
    ProfileContent& operator=(const ProfileContent&) = delete;

    // The folder that holds the preferences and the profile file.
    static std::filesystem::path DataFolder() { return Engine::UserFolders::DataDirectory(); }

  private:
    // Preferences first: the content's destructor must not outlive them.
    TempPreferences m_preferences;
    LevelsContent m_content;
};

inline Brindell::Zintar2::SaveSystem::LevelVictoryResult Victory(bool _gold, int _stars, int _rooms,
                                                                 float _time, float _bestReaction,
                                                                 float _mean = 0.0f, int _reactions = 0)
{
    Brindell::Zintar2::SaveSystem::LevelVictoryResult result;
    result.gold = _gold;
    result.unlockedStars = _stars;
    result.roomCount = _rooms;
    result.timeSeconds = _time;
    result.bestReactionTimeSeconds = _bestReaction;
    result.averageReactionTime = {_mean, _reactions};
    return result;
}

inline Brindell::Zintar2::SaveSystem::LevelDeathResult Death(int _rooms, float _bestReaction,
                                                             float _mean = 0.0f, int _reactions = 0)
{
    Brindell::Zintar2::SaveSystem::LevelDeathResult result;
    result.roomCount = _rooms;
    result.bestReactionTimeSeconds = _bestReaction;
    result.averageReactionTime = {_mean, _reactions};
    return result;
}

} // namespace ZtTest
