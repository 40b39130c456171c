#pragma once
// A renderer on a small hidden window, for tools that draw or compile without showing anything.
#include "engine/backend/SdlBackend.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace Engine
{

class OffscreenRenderer
{
  public:
    // Opens the hidden window and its renderer; false (with Failure() saying why) when no OpenGL context
    // can be made, as on a machine without a display.
    bool Open(const std::string& _title, int _width, int _height);
    Renderer& Get() { return *renderer; }
    const std::string& Failure() const { return failure; }

  private:
    SdlBackend backend;
    std::unique_ptr<Renderer> renderer;
    std::string failure;
};

} // namespace Engine
