// Helpers over scene objects: activation only when it changes something, layers over a hierarchy
// with exceptions, single components.
#pragma once

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Brindell::GameObjects
{

struct GameObjectExtensions
{
    // Calls the engine's activation only when the object's own flag differs.
    static void ExSetActiveIfNeeded(Engine::GameObject& _go, bool _active)
    {
        if (_go.IsActiveSelf() != _active)
            _go.SetActive(_active);
    }
    static void ExActivate(Engine::GameObject& _go) { ExSetActiveIfNeeded(_go, true); }
    static void ExDeactivate(Engine::GameObject& _go) { ExSetActiveIfNeeded(_go, false); }

    using LayerMap = std::map<Engine::GameObject*, int>;

    // Records the old layer in the map when one is given, then sets it, depth first when cascading.
    static void ExSetLayer(Engine::GameObject& _go, int _newLayer, bool _cascading,
                           LayerMap* _previousLayerMap = nullptr)
    {
        SetLayerBut(_go, _newLayer, _cascading, nullptr, _previousLayerMap,
                    [](Engine::GameObject&) { return false; });
    }
    // As ExSetLayer; objects in _toIgnore keep their whole subtree, objects with a T keep their own layer.
    template <class T>
    static void ExSetLayerBut(Engine::GameObject& _go, int _newLayer, bool _cascading,
                              const std::vector<Engine::GameObject*>* _toIgnore = nullptr,
                              LayerMap* _previousLayerMap = nullptr)
    {
        SetLayerBut(_go, _newLayer, _cascading, _toIgnore, _previousLayerMap,
                    [](Engine::GameObject& _object) { return _object.GetComponent<T>() != nullptr; });
    }
    template <class T, class U>
    static void ExSetLayerBut(Engine::GameObject& _go, int _newLayer, bool _cascading,
                              const std::vector<Engine::GameObject*>* _toIgnore = nullptr,
                              LayerMap* _previousLayerMap = nullptr)
    {
        SetLayerBut(_go, _newLayer, _cascading, _toIgnore, _previousLayerMap,
                    [](Engine::GameObject& _object)
                    { return _object.GetComponent<T>() != nullptr || _object.GetComponent<U>() != nullptr; });
    }

    template <class T> static T* ExAddSingleComponent(Engine::GameObject& _go)
    {
        if (T* present = _go.GetComponent<T>())
            return present;
        return _go.AddComponent<T>();
    }

    // Keeps the first T and destroys the others at the end of the frame; the children too when cascading.
    template <class T>
    static void ExCleanupDuplicatedComponents(Engine::GameObject& _go, bool _cascading = false)
    {
        const std::vector<T*> components = _go.GetComponents<T>();
        for (std::size_t i = 1; i < components.size(); ++i)
            Engine::Object::Destroy(components[i]);
        if (!_cascading)
            return;
        Engine::Transform& transform = _go.GetTransform();
        for (int i = 0; i < transform.GetChildCount(); ++i)
            ExCleanupDuplicatedComponents<T>(transform.GetChild(i)->GetGameObject(), true);
    }

  private:
    template <class Keep>
    static void SetLayerBut(Engine::GameObject& _go, int _newLayer, bool _cascading,
                            const std::vector<Engine::GameObject*>* _toIgnore, LayerMap* _previousLayerMap,
                            const Keep& _keepsOwnLayer)
    {
        if (_toIgnore != nullptr && std::find(_toIgnore->begin(), _toIgnore->end(), &_go) != _toIgnore->end())
            return;
        if (!_keepsOwnLayer(_go))
        {
            if (_previousLayerMap != nullptr)
                (*_previousLayerMap)[&_go] = _go.GetLayer();
            _go.SetLayer(_newLayer);
        }
        if (!_cascading)
            return;
        Engine::Transform& transform = _go.GetTransform();
        for (int i = 0; i < transform.GetChildCount(); ++i)
            SetLayerBut(transform.GetChild(i)->GetGameObject(), _newLayer, true, _toIgnore, _previousLayerMap,
                        _keepsOwnLayer);
    }
};

} // namespace Brindell::GameObjects
