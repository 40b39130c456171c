/*
 * Gives each object a fresh id and a shared life flag, and passes destruction requests to the
 * scene manager found through the object's game object and scene.
 */
#include "engine/scene/Object.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine
{
namespace
{
int g_lastInstanceId = 0;

SceneManager* ManagerOf(Object& _object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&_object))
        return &gameObject->GetScene().GetManager();
    if (auto* component = dynamic_cast<Component*>(&_object))
        return &component->GetGameObject().GetScene().GetManager();
    // An object that is neither a game object nor a component has no manager, so both destroy
    // calls leave it untouched.
    return nullptr;
}
} // namespace

Object::Object() : m_lifeToken(std::make_shared<bool>(true)), m_instanceId(++g_lastInstanceId) {}

Object::~Object()
{
    *m_lifeToken = false;
}

void Object::Destroy(Object* _object, float _delay)
{
    if (_object == nullptr)
        return;
    if (SceneManager* manager = ManagerOf(*_object))
        manager->Destroy(*_object, _delay);
}

void Object::DestroyImmediate(Object* _object)
{
    if (_object == nullptr)
        return;
    if (SceneManager* manager = ManagerOf(*_object))
        manager->DestroyImmediate(*_object);
}

} // namespace Engine
