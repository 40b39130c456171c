// The shared routine host.
#include "brindell/GameObjects/Runtime/CoroutineRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Brindell::GameObjects
{

// Creates one host object on demand and starts other code's routines on it. RunCoroutine goes
// through Instance, which may build the host, while KillCoroutine looks only at the one already
// there, so stopping never creates a host.
CoroutineRunner* CoroutineRunner::Instance()
{
    // A host already marked for destruction counts as gone, so no new routine is started on it.
    if (CoroutineRunner* alive = singleInstance.Get(); alive != nullptr && !alive->IsPendingDestroy())
        return alive;
    Engine::GameObject* host = Engine::GameObject::Create("[CoroutineRunner]");
    if (host == nullptr)
        return nullptr;
    singleInstance = host->AddComponent<CoroutineRunner>();
    if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
        scenes->DontDestroyOnLoad(*host);
    return singleInstance.Get();
}

Engine::RoutineHandle CoroutineRunner::RunCoroutine(Engine::Routine _routine)
{
    CoroutineRunner* runner = Instance();
    // An empty handle tells the caller that no host could be made.
    return runner == nullptr ? Engine::RoutineHandle() : runner->StartCoroutine(std::move(_routine));
}

void CoroutineRunner::KillCoroutine(const Engine::RoutineHandle& _handle)
{
    if (CoroutineRunner* runner = singleInstance.Get())
        runner->StopCoroutine(_handle);
}

} // namespace Brindell::GameObjects
