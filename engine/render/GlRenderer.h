// The OpenGL 3.3 core renderer: a lit and an unlit mesh shader, the canvas shader, render
// textures as frame buffers, and read-back for screenshots. Needs a current context.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine
{

class GlRenderer : public Renderer
{
  public:
    GlRenderer();
    ~GlRenderer() override;

    // Compiles the shaders; false, with a logged reason, when the context cannot run them.
    bool Initialise();
    // Whether some renderer still holds the context, so that resources may delete their buffers.
    static bool ContextAlive();
    // Counts contexts made: a resource of an earlier one must neither be used nor deleted.
    static std::uint64_t ContextGeneration();
    // Drops a slot made by an earlier context (without touching its names) so that it is made again.
    static void Refresh(GpuSlot& _slot);

    void BeginFrame(int _width, int _height) override;
    void SetTarget(RenderTexture* _target) override;
    void SetCamera(const Camera& _camera) override;
    void DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4& _model,
                  const MaterialPropertyBlock* _block = nullptr) override;
    void DrawUi(const UiDrawList& _list) override;
    void EndFrame() override;
    bool ReadPixels(Image& _image) override;
    bool IsNull() const override { return false; }

  private:
    unsigned BindTexture(const std::shared_ptr<Texture>& _texture, int _unit);

    unsigned m_meshProgram = 0;
    unsigned m_uiProgram = 0;
    unsigned m_uiVao = 0;
    unsigned m_uiVbo = 0;
    unsigned m_uiEbo = 0;
};

} // namespace Engine
