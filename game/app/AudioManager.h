// The game's sounds and the mixer's ambiances as play reaches them. Until the sound banks are loaded
// it plays nothing and only remembers what is running, which is also what tests look at.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace Brindell::Zintar2::App
{

enum class Sound
{
    BlockExplosion = 0,
    CubeUnlock = 3,
    DiamondsCollect = 5,
    Run = 8,
    ScoreProgress = 9,
    StarExplosion = 10,
    BlockExplosionInverse = 13,
    RunInverse = 14,
    GiftOpen = 16,
    Teleport = 17,
};

enum class Ambiance
{
    Menu = 0,
    Settings = 1,
    Game = 2,
    Rewind = 3,
};

class AudioManager
{
  public:
    AudioManager() = delete;

    static void PlaySound(Sound _sound);
    static void StopSound(Sound _sound);
    // Seconds of the sound's clip; 0 when it has none.
    static float SoundLength(Sound _sound);
    static void SetAmbiance(Ambiance _ambiance, float _duration);

    static bool IsPlaying(Sound _sound);
    static Ambiance CurrentAmbiance() { return ambiance; }
    // Every sound started since the last reset, in order.
    static const std::vector<Sound>& PlayedSounds() { return played; }
    static void SetSoundLength(Sound _sound, float _seconds) { lengths[_sound] = _seconds; }
    static void Reset();

  private:
    static inline std::map<Sound, int> running;
    static inline std::map<Sound, float> lengths;
    static inline std::vector<Sound> played;
    static inline Ambiance ambiance = Ambiance::Menu;
};

} // namespace Brindell::Zintar2::App
