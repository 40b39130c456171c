// One music clip and the rules of what may follow it: how often it repeats in a row, and which clips come
// after it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/app/Loop.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindell::Zintar2::App
{

struct MusicLoop
{
    Loop name = Loop::Intro;
    std::shared_ptr<const Engine::AudioClip> audioClip;
    // It may follow itself by chance.
    bool canLoop = false;
    int minLoopCount = 1;
    int maxLoopCount = 1;
    // The chance, 0 to 1, that it follows itself when it may.
    float loopMaxProbability = 0.0f;
    std::vector<Loop> transitionableLoops;

    // The next clip: itself by chance when it may loop and is not forced on, else one of its transitions
    // at random. With no transitions it has no other way to go, and follows itself.
    Loop GetRandomTransitionableLoop(bool _forceNoLoop, const std::function<float()>& _randomValue) const;
};

} // namespace Brindell::Zintar2::App
