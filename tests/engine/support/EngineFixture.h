// A headless application with the scene frame loop, on a fresh clock: what the scene, routine and
// tween tests run on.
#pragma once

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

class EngineFixture : public ::testing::Test
{
  protected:
    EngineFixture()
    {
        Engine::Time::Reset();
        Engine::MainThreadQueue::Clear();
        application = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>());
        application->Start();
        loop = std::make_unique<Engine::FrameLoop>(*application);
    }
    ~EngineFixture() override
    {
        loop.reset();
        application.reset();
        Engine::Time::Reset();
    }

    Engine::SceneManager& Scenes() { return loop->GetScenes(); }
    void RunFrames(int _frames) { application->RunFrames(_frames); }

    std::unique_ptr<Engine::Application> application;
    std::unique_ptr<Engine::FrameLoop> loop;
};
