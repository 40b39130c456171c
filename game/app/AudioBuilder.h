// Puts the game's sound in the scene from its authored configuration: the audio manager with its effect
// player and voice pool, and the music manager with its voice. Needs the audio system open for the clips
// (without one every clip is silence).
#pragma once

#include "engine/scene/GameObject.h"
#include "game/app/Ambiance.h"

namespace Brindell::Zintar2::App
{

class AudioConfiguration;

class AudioBuilder
{
  public:
    AudioBuilder() = delete;

    // The "Audio" object; without a configuration (logged) it still holds a manager that plays nothing.
    // The mixer starts in _ambiance; music only plays with _withMusic.
    static Engine::GameObject* Build(const AudioConfiguration* _configuration,
                                     Ambiance _ambiance = Ambiance::Menu, bool _withMusic = true);
};

} // namespace Brindell::Zintar2::App
