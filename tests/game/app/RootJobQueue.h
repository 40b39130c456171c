// Stands in for the boot object in fixtures that run without one: the root's job queue drained at the
// start of every frame, as the boot object drains it, and emptied when the fixture goes.
#pragma once

#include "engine/core/Application.h"
#include "game/app/RootManager.h"

namespace ZtTest
{

class RootJobQueue
{
  public:
    explicit RootJobQueue(Engine::Application& _application) : application(_application)
    {
        Brindell::Zintar2::App::RootManager::MainThreadDispatcher().Clear();
        drain = application.AddFrameCallback(
            Engine::FrameStage::Input,
            [] { Brindell::Zintar2::App::RootManager::MainThreadDispatcher().DispatchAllJobs(); });
    }
    ~RootJobQueue()
    {
        application.RemoveFrameCallback(drain);
        Brindell::Zintar2::App::RootManager::MainThreadDispatcher().Clear();
    }
    RootJobQueue(const RootJobQueue&) = delete;
    RootJobQueue& operator=(const RootJobQueue&) = delete;

  private:
    Engine::Application& application;
    Engine::SubscriptionId drain = 0;
};

} // namespace ZtTest
