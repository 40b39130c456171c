/*
 * Forwards a component's requests to its game object and, through the object's scene, to the scene
 * manager and its routine scheduler. A component must be attached before these calls, except
 * SetEnabled, which before that only records the flag.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_gameObject->GetTransform();
}

const std::string& Component::GetName() const
{
    return m_gameObject->GetName();
}

void Component::SetEnabled(bool _enabled)
{
    if (m_enabled == _enabled)
        return;
    m_enabled = _enabled;
    if (m_gameObject != nullptr)
        m_gameObject->GetScene().GetManager().SyncComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine _routine)
{
    // Only the object's activity counts, so a disabled component can still start routines. It
    // becomes their owner, which is how StopAllCoroutines finds them.
    if (!m_gameObject->IsActiveInHierarchy() || m_destroying)
    {
        Log::Error("Component.StartCoroutine: the routine cannot start because the object \"" + GetName() +
                   "\" is inactive");
        return {};
    }
    return m_gameObject->GetScene().GetManager().GetRoutines().Start(std::move(_routine), this);
}

void Component::StopCoroutine(const RoutineHandle& _handle)
{
    m_gameObject->GetScene().GetManager().GetRoutines().Stop(_handle);
}

void Component::StopAllCoroutines()
{
    m_gameObject->GetScene().GetManager().GetRoutines().StopAllOwnedBy(*this);
}

} // namespace Engine
