// Helpers over the scene hierarchy: destroying children from the last one down, full paths, the
// world box of a subtree's renderers.
#pragma once

#include "engine/core/Log.h"
#include "engine/render/Bounds.h"
#include "engine/render/LineRendererComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <optional>
#include <string>

namespace Brindell::GameObjects
{

struct TransformExtensions
{
    using Predicate = std::function<bool(Engine::GameObject&)>;

    // Visits children from the last down to _startIndex; destroys those the predicate accepts (all
    // without one), at the end of the frame unless _immediate; recurses into the others when _recursive.
    static void ExDestroyChildren(Engine::Transform& _tree, const Predicate& _toRemovePredicate,
                                  int _startIndex = 0, bool _immediate = false, bool _verbose = false,
                                  bool _recursive = false)
    {
        for (int i = _tree.GetChildCount() - 1; i >= _startIndex; --i)
        {
            Engine::Transform* child = _tree.GetChild(i);
            if (child == nullptr)
                continue;
            Engine::GameObject& object = child->GetGameObject();
            if (_verbose)
                Engine::Log::Info(object.GetName());
            if (!_toRemovePredicate || _toRemovePredicate(object))
            {
                if (_immediate)
                    Engine::Object::DestroyImmediate(&object);
                else
                    Engine::Object::Destroy(&object);
            }
            else if (_recursive)
            {
                ExDestroyChildren(*child, _toRemovePredicate, 0, _immediate, _verbose, true);
            }
        }
    }
    static void ExDestroyChildren(Engine::Transform& _tree, int _startIndex = 0, bool _immediate = false,
                                  bool _verbose = false, bool _recursive = false)
    {
        ExDestroyChildren(_tree, Predicate(), _startIndex, _immediate, _verbose, _recursive);
    }
    // Only children with a T (that the predicate accepts, when given) are destroyed.
    template <class T>
    static void ExDestroyChildren(Engine::Transform& _tree, const std::function<bool(T&)>& _toRemovePredicate,
                                  int _startIndex = 0, bool _immediate = false, bool _verbose = false,
                                  bool _recursive = false)
    {
        ExDestroyChildren(
            _tree,
            [&](Engine::GameObject& _object)
            {
                T* component = _object.GetComponent<T>();
                return component != nullptr && (!_toRemovePredicate || _toRemovePredicate(*component));
            },
            _startIndex, _immediate, _verbose, _recursive);
    }
    template <class T>
    static void ExDestroyChildrenWith(Engine::Transform& _tree, int _startIndex = 0, bool _immediate = false,
                                      bool _verbose = false, bool _recursive = false)
    {
        ExDestroyChildren<T>(_tree, std::function<bool(T&)>(), _startIndex, _immediate, _verbose, _recursive);
    }

    // "A/B/C" from the top-most ancestor below _targetParent (or the root) down to the transform.
    static std::string ExFullPathTo(const Engine::Transform* _transform,
                                    const Engine::Transform* _targetParent = nullptr)
    {
        if (_transform == nullptr || _transform == _targetParent)
            return "";
        const bool isAncestor = _targetParent != nullptr && _transform->IsChildOf(*_targetParent);
        std::string path = _transform->GetGameObject().GetName();
        for (const Engine::Transform* parent = _transform->GetParent();
             parent != nullptr && !(isAncestor && parent == _targetParent); parent = parent->GetParent())
            path = parent->GetGameObject().GetName() + "/" + path;
        return path;
    }

    // The world box of the object's own renderer (a mesh or a line), grown to hold the box of each
    // child in child order; none when neither the object nor any descendant draws anything.
    static std::optional<Engine::Bounds> ExBoundingBoxWithChildren(const Engine::Transform& _transform)
    {
        const Engine::GameObject& object = _transform.GetGameObject();
        std::optional<Engine::Bounds> box;
        if (const auto* mesh = object.GetComponent<Engine::MeshRenderer>())
            box = mesh->GetWorldBounds();
        else if (const auto* line = object.GetComponent<Engine::LineRendererComponent>())
            box = line->GetWorldBounds();
        for (int i = 0; i < _transform.GetChildCount(); ++i)
        {
            const std::optional<Engine::Bounds> child = ExBoundingBoxWithChildren(*_transform.GetChild(i));
            if (!child)
                continue;
            if (box)
                box->Encapsulate(*child);
            else
                box = child;
        }
        return box;
    }
};

} // namespace Brindell::GameObjects
