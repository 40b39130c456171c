// Every component of a type in one scene, root by root in the scene's order.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace Brindell::GameObjects
{

struct SceneExtensions
{
    template <class T>
    static std::vector<T*> ExGetComponents(const Engine::Scene& _scene, bool _includeInactive)
    {
        std::vector<T*> found;
        for (Engine::GameObject* root : _scene.GetRootGameObjects())
        {
            for (T* component : root->GetComponentsInChildren<T>(_includeInactive))
                found.push_back(component);
        }
        return found;
    }
};

} // namespace Brindell::GameObjects
