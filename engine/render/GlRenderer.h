// The OpenGL 3.3 core renderer: the built-in lit and unlit mesh shaders, the content's shaders by name,
// the canvas shader, passes over the whole target, render textures as frame buffers, and read-back for
// screenshots. Needs a current context. GL state is set only when it changes, and each shader's uniform
// locations are read once, when it is linked.
#pragma once

#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class GlRenderer : public Renderer
{
  public:
    GlRenderer();
    ~GlRenderer() override;

    // Compiles the built-in shaders; false, with a logged reason, when the context cannot run them.
    bool Initialise();
    // Whether some renderer still holds the context, so that resources may delete their buffers.
    static bool ContextAlive();
    // Counts contexts made: a resource of an earlier one must neither be used nor deleted.
    static std::uint64_t ContextGeneration();
    // Drops a slot made by an earlier context (without touching its names) so that it is made again.
    static void Refresh(GpuSlot& _slot);
    // Compiles and links the two stages in the current context: empty when they make a program, else the
    // driver's reason. For checks of the content's shaders.
    static std::string ShaderProblem(const std::string& _vertex, const std::string& _fragment);
    // The switches a fragment source names on its preprocessor lines ("ZERO_Name", "ONE_Name"), in the
    // order they come, at most eight.
    static std::vector<std::string> SwitchNames(std::string_view _fragment);

    void BeginFrame(int _width, int _height) override;
    void SetTarget(RenderTexture* _target) override;
    void SetCamera(const Camera& _camera) override;
    void DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4& _model,
                  const MaterialPropertyBlock* _block = nullptr) override;
    void DrawFullScreen(const Material& _material, const MaterialPropertyBlock* _block = nullptr) override;
    void DrawScreenMesh(const Mesh& _mesh, const Material& _material,
                        const MaterialPropertyBlock* _block = nullptr) override;
    void DrawUi(const UiDrawList& _list) override;
    void CopyTarget(const RenderTexture* _source, RenderTexture* _destination) override;
    void EndFrame() override;
    void Finish() override;
    bool ReadPixels(Image& _image) override;
    bool IsNull() const override { return false; }
    void Prepare(const Material& _material, bool _fullScreen) override;

    struct Program;

    // Frames without a program built after which the driver's compiler is let go (see below).
    static constexpr int COMPILER_REST_FRAMES = 90;

  private:
    enum class Pass
    {
        Mesh,
        FullScreen,
    };

    unsigned BindTexture(const std::shared_ptr<Texture>& _texture, int _unit);
    // Sends the texture's smaller pictures down to one texel, made here: the driver's own making of them
    // costs the software rasteriser a shader compiled for each kind of picture.
    void UploadSmallerLevels(const Texture& _texture);
    // The program that draws a material in a pass: its content shader, or the built-in mesh shader
    // (also when the content's shader cannot be built, which is logged once); null when neither builds.
    Program* ProgramFor(const Material& _material, Pass _pass);
    // The built-in mesh shader, built at its first use.
    Program* MeshProgram();
    // That program, or its variant built with the switches that hold for this draw's values (made at its
    // first use): a term that adds zero or multiplies by one costs the rasteriser its whole work at every
    // pixel.
    Program& WithSwitches(Program& _program, const Material& _material, const MaterialPropertyBlock* _block);
    // The program itself drawn: built again first if it had let go of its build.
    Program& Drawn(Program& _program);
    void UseProgram(Program& _program);
    void ApplyMaterial(Program& _program, const Material& _material, const MaterialPropertyBlock* _block);
    void SetBlend(bool _enabled, BlendMode _mode);
    void SetDepth(bool _test, bool _write);
    void SetCull(bool _enabled);
    void BindVertexArray(unsigned _vao);
    void UploadMesh(const Mesh& _mesh);
    // The current camera's view and lens for the current target.
    const glm::mat4& ViewProjection();
    // Whether the mesh, placed by _model, lies wholly beyond a side of the current camera's view: its
    // draw would make no pixel and is left out.
    bool OutsideView(const Mesh& _mesh, const glm::mat4& _model);
    // Whether _model shrinks the mesh to one point (a thing hidden by a scale of zero, as a level cube's
    // touch flash is between touches): it covers no pixel, and its draw would still cost the software
    // rasteriser a copy of its sampling state when its texture differs from the last one.
    static bool Collapsed(const glm::mat4& _model);
    // A still backdrop: an opaque pass over the whole window that reads no texture and no clock draws the
    // same pixels as long as its values and the window's size stay. Drawn the same way two frames running,
    // its picture is kept, and later frames copy it back instead of shading every pixel again.
    enum class StillUse
    {
        Draw,        // drawn as usual
        DrawAndKeep, // drawn, then its picture kept
        Copy,        // its kept picture copied back
    };
    StillUse PrepareStillPass(Program& _program, const Material& _material,
                              const MaterialPropertyBlock* _block);
    // Keeps the window's picture (_keep) or puts the kept one back.
    void CopyStillPass(bool _keep);
    // Clears asked for by cameras wait for the next thing drawn or read: a colour clear that an opaque pass
    // over the whole target would paint over is never made, and clears of one target in a row are made
    // as one.
    void FlushClear();
    void InvalidateState();
    // Once no program was built for a while, the driver's compiler is let go: its built-in functions
    // take megabytes that nothing needs between builds. A later build takes it up again by itself.
    void NoteProgramBuilt(std::string_view _what);
    void RestCompilerWhenQuiet();

    std::unique_ptr<Program> m_meshProgram;
    bool m_meshProgramFailed = false;
    std::unique_ptr<Program> m_uiProgram;
    // Counts the frames ended: tells the textures that a draw of this frame read.
    std::uint64_t m_frame = 1;
    // The content's shaders by name, built for meshes [0] and for passes over the whole target [1].
    std::map<std::string, std::unique_ptr<Program>> m_customPrograms[2];
    unsigned m_uiVao = 0;
    unsigned m_uiVbo = 0;
    unsigned m_uiEbo = 0;
    std::size_t m_uiVertexCapacity = 0;
    std::size_t m_uiIndexCapacity = 0;
    unsigned m_emptyVao = 0;
    // Bumped at every camera or target change, so that programs know their view is stale.
    std::uint64_t m_viewVersion = 1;
    glm::mat4 m_viewProjection{1.0f};
    std::uint64_t m_viewProjectionVersion = 0;
    unsigned m_pendingClear = 0;
    // Frames ended since a program was last built; -1 once the compiler rests.
    int m_framesSinceBuild = -1;

    // The last still pass over the window: what drew it and, once drawn alike twice running, its picture
    // (a backdrop in the middle of a fade changes every frame and is never kept).
    struct StillPass
    {
        unsigned frameBuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        unsigned program = 0;
        std::vector<glm::vec4> values;
        std::vector<glm::vec4> scratch;
        bool kept = false;
        bool broken = false; // the picture cannot be kept here: drawn every frame
    } m_still;

    // What the context has now; ~0 (or -1) means not known.
    struct State
    {
        unsigned program = ~0u;
        unsigned vao = ~0u;
        int blend = -1;
        int blendMode = -1;
        int depthTest = -1;
        int depthWrite = -1;
        int cull = -1;
        int frontFaceMirrored = -1;
        int activeUnit = -1;
        unsigned textures[8] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    } m_state;
};

} // namespace Engine
