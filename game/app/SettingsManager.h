// The player's settings switches, kept in the stored preferences.
#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "game/app/AudioManager.h"

namespace Brindell::Zintar2::App
{

class SettingsManager
{
  public:
    SettingsManager() = delete;

    static constexpr const char* COLORBLIND_PREF = "colorBlind";
    static constexpr const char* DOUBLE_TAP_PREF = "doubleTap";
    static constexpr const char* MUTED_SOUNDS_PREF = "mutedSounds";
    static constexpr const char* MUTED_MUSIC_PREF = "mutedMusic";

    // The stored preferences "mutedSounds" and "mutedMusic" (bools kept as integers), off by default. A
    // change is stored and heard at once.
    static bool AreSoundsMuted() { return Engine::PlayerPrefs::GetInt(MUTED_SOUNDS_PREF, 0) != 0; }
    static void SetSoundsMuted(bool _value)
    {
        Engine::PlayerPrefs::SetInt(MUTED_SOUNDS_PREF, _value ? 1 : 0);
        AudioManager::MuteSounds(_value);
    }
    static bool IsMusicMuted() { return Engine::PlayerPrefs::GetInt(MUTED_MUSIC_PREF, 0) != 0; }
    static void SetMusicMuted(bool _value)
    {
        Engine::PlayerPrefs::SetInt(MUTED_MUSIC_PREF, _value ? 1 : 0);
        AudioManager::MuteMusic(_value);
    }

    // The stored preference "colorBlind" (a bool kept as an integer), off by default.
    static bool IsColorblindModeActivated() { return Engine::PlayerPrefs::GetInt(COLORBLIND_PREF, 0) != 0; }
    static void SetColorblindModeActivated(bool _value)
    {
        Engine::PlayerPrefs::SetInt(COLORBLIND_PREF, _value ? 1 : 0);
    }
    // The stored preference "doubleTap": whether a double tap skips the rest of a wait; on by default.
    static bool IsDoubleTapEnabled() { return Engine::PlayerPrefs::GetInt(DOUBLE_TAP_PREF, 1) != 0; }
    static void SetDoubleTapEnabled(bool _value)
    {
        Engine::PlayerPrefs::SetInt(DOUBLE_TAP_PREF, _value ? 1 : 0);
    }
};

} // namespace Brindell::Zintar2::App
