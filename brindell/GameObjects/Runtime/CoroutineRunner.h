// A persistent host that runs routines for code that is not a scene component; it survives scene
// loads and is made again when it was destroyed.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Brindell::GameObjects
{

class CoroutineRunner : public Engine::Component
{
  public:
    static Engine::RoutineHandle RunCoroutine(Engine::Routine _routine);
    static void KillCoroutine(const Engine::RoutineHandle& _handle);

  private:
    static CoroutineRunner* Instance();
    static inline Engine::ObjectRef<CoroutineRunner> singleInstance;
};

} // namespace Brindell::GameObjects
