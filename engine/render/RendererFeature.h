// A piece of work the render pipeline adds to every camera frame while it is active, after the world
// is drawn and before the interface (the blurred backdrop of modal panels is one).
#pragma once

#include <string>

namespace Engine
{

class Renderer;
class RenderTexture;

class RendererFeature
{
  public:
    explicit RendererFeature(std::string _name) : name(std::move(_name)) {}
    virtual ~RendererFeature() = default;
    RendererFeature(const RendererFeature&) = delete;
    RendererFeature& operator=(const RendererFeature&) = delete;

    const std::string& Name() const { return name; }
    bool IsActive() const { return active; }
    void SetActive(bool _active) { active = _active; }

    // The frame's work: _cameraColor holds the world as the camera drew it, and is what reaches the
    // screen afterwards; null when the camera draws straight into the window.
    virtual void Execute(Renderer& _renderer, RenderTexture* _cameraColor) = 0;

  private:
    std::string name;
    bool active = true;
};

} // namespace Engine
