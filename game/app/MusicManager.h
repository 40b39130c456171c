// The music: one voice that plays a chain of clips, the next one chosen each time a clip ends, by how
// often the clip has played in a row and the clips it may lead to.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/app/MusicLoop.h"

#include <functional>
#include <optional>
#include <vector>

namespace Brindell::Zintar2::App
{

class MusicManager : public Engine::Component
{
  public:
    // The one music voice, routed to the music bus.
    Engine::AudioSource* audioSource = nullptr;
    Loop firstLoop = Loop::Intro;
    std::vector<MusicLoop> musicLoops;
    std::optional<MusicLoop> currentLoop;
    // How many times in a row the current clip has been started.
    int loopCount = 0;
    // Uniform in [0, 1]; tests give their own.
    std::function<float()> randomValue;

    void PlayLoop(Loop _loop);
    // The first entry of that name, or null.
    const MusicLoop* FindMusicLoop(Loop _loop) const;

  protected:
    void Start() override;
    void Update() override;
};

} // namespace Brindell::Zintar2::App
