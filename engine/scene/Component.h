// A behaviour attached to a game object. The scene manager calls its lifecycle in this order:
//  - Awake once, when the object is first active in the hierarchy (at creation, or at its first activation),
//    even when the component itself is disabled;
//  - OnEnable each time it becomes active and enabled, OnDisable each time it stops being so;
//  - Start once, at the beginning of the update stage of the first frame in which it is active and enabled,
//    so a component created or enabled during a frame's updates starts in the next frame;
//  - FixedUpdate once per fixed step of game time (none, one or several a frame, before Update), Update and
//    LateUpdate once a frame, while it is active and enabled and started;
//  - OnDestroy when it or its object is destroyed, after OnDisable, only when Awake ran.
// Deactivating the object (not disabling the component) stops the routines the component runs.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class CloneMap;
class GameObject;
class Transform;

class Component : public Object
{
  public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool _enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    bool IsActiveAndEnabled() const { return m_live; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool _includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool _includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;

    // Runs the routine at once up to its first wait; it then resumes between frames until it ends, it
    // is stopped, or the object is deactivated or destroyed. Fails (empty handle, logged) on an inactive
    // object.
    RoutineHandle StartCoroutine(Routine _routine);
    void StopCoroutine(const RoutineHandle& _handle);
    void StopAllCoroutines();

    // A copy for Instantiate; components that cannot be copied return null and are left out of clones.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a whole hierarchy was cloned: point references to objects inside the original at their clones.
    virtual void RemapReferences(const CloneMap&) {}

  protected:
    // A clone starts enabled like its original, with no lifecycle yet.
    Component(const Component& _other) : Object(), m_enabled(_other.m_enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the per-frame callbacks only mark that the component has none, so that the
    // frame skips it from then on: an override never calls them.
    virtual void FixedUpdate() { m_hasNoFixedUpdate = true; }
    virtual void Update() { m_hasNoUpdate = true; }
    virtual void LateUpdate() { m_hasNoLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class RoutineScheduler;

    GameObject* m_gameObject = nullptr;
    std::size_t m_registryIndex = 0;
    int m_routineCount = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_destroying = false;
    bool m_hasNoFixedUpdate = false;
    bool m_hasNoUpdate = false;
    bool m_hasNoLateUpdate = false;
};

} // namespace Engine

// The member templates above are defined with GameObject, which every user of a component needs.
#include "engine/scene/GameObject.h"
