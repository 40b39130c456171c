/*
 * Opens the hidden window first and then makes the renderer on it, counting a null renderer as a
 * failure because it draws no pixels.
 */
#include "engine/render/OffscreenRenderer.h"

namespace Engine
{

bool OffscreenRenderer::Open(const std::string& _title, int _width, int _height)
{
    BackendSettings window;
    window.title = _title;
    window.width = _width;
    window.height = _height;
    window.resizable = false;
    window.offscreen = true;
    if (backend.Open(window))
        renderer = Renderer::Create(backend);
    if (renderer != nullptr && !renderer->IsNull())
        return true;
    failure = backend.OpenFailure().empty() ? "the renderer could not be made" : backend.OpenFailure();
    // Drops a null renderer too, so Get() may be called only after Open has returned true.
    renderer.reset();
    return false;
}

} // namespace Engine
