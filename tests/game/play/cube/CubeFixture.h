// A headless scene on a fine frame clock (100 frames a second), so that the cube's timed steps can be
// checked to within a hundredth of a second.
#pragma once

#include "tests/engine/support/EngineFixture.h"

#include "engine/core/Time.h"

class CubeFixture : public EngineFixture
{
  protected:
    CubeFixture() { Engine::Application::targetFrameRate = 100; }
    ~CubeFixture() override { Engine::Application::targetFrameRate = kDefaultFrameRate; }

    // Runs frames until at least _seconds of game time have passed.
    void RunFor(double _seconds)
    {
        const double end = Engine::Time::time + _seconds - 1e-6;
        while (Engine::Time::time < end)
            RunFrames(1);
    }

  private:
    static constexpr int kDefaultFrameRate = 30;
};
