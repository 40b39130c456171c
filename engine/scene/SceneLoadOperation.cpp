/*
 * Finishes a scene load and hands the result to its waiting callbacks.
 */
#include "engine/scene/SceneLoadOperation.h"

namespace Engine
{

void SceneLoadOperation::OnCompleted(std::function<void(SceneLoadOperation&)> _callback)
{
    if (!_callback)
        return;
    if (m_done)
        _callback(*this);
    else
        m_callbacks.push_back(std::move(_callback));
}

void SceneLoadOperation::Complete(Scene* _scene)
{
    m_scene = _scene;
    m_done = true;
    // Moved out first, and m_done is already true, so a callback that registers another runs it at
    // once.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks)
        callback(*this);
}

} // namespace Engine
