// The base of everything that lives in a scene (objects and their components): an instance id and
// a lifetime token that weak handles watch, so that code can ask whether an object still exists.
#pragma once

#include <memory>

namespace Engine
{

class Object
{
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_instanceId; }

    // Set by Destroy until the object is really gone at the end of the frame.
    bool IsPendingDestroy() const { return m_pendingDestroy; }

    // Shared with every handle; reads false once the object is gone.
    std::shared_ptr<const bool> LifeToken() const { return m_lifeToken; }

    // Destroyed at the end of the current frame (or the first frame end _delay seconds of game time
    // from now): a game object with its children, or one component.
    static void Destroy(Object* _object, float _delay = 0.0f);
    // Destroyed now. Never on the object whose callback is running.
    static void DestroyImmediate(Object* _object);

  private:
    friend class SceneManager;

    std::shared_ptr<bool> m_lifeToken;
    int m_instanceId;
    bool m_pendingDestroy = false;
};

} // namespace Engine
