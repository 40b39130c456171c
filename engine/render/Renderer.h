// What draws a frame: cameras over meshes with materials, lines, and the canvas on top, into the
// window or a render texture, and reads the result back. The null renderer only records.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Backend;

enum class DrawKind
{
    Mesh,
    Line,
    Ui,
    FullScreen, // a pass over the whole target: a backdrop, or a post-process
    Screen,     // a mesh in target pixels: particles over a backdrop
    Blit,       // a copy from one target into another
};

// One thing drawn this frame, as tests and the benchmark see it.
struct DrawRecord
{
    DrawKind kind = DrawKind::Mesh;
    std::string name;     // the mesh's name, "Canvas", "FullScreen", or for a copy its destination
    std::string material; // the material's name ("Copy" for a plain copy), or the texture's for the canvas
    std::size_t triangles = 0;
};

class Renderer
{
  public:
    virtual ~Renderer() = default;

    // The renderer a backend can give: OpenGL when it has a context, else the null renderer.
    static std::unique_ptr<Renderer> Create(const Backend& _backend);

    // Starts a frame of the window (_width x _height pixels); forgets last frame's records.
    virtual void BeginFrame(int _width, int _height);
    // Where the next draws go: a render texture, or the window when null.
    virtual void SetTarget(RenderTexture* _target);
    // Clears the target as the camera asks and makes the camera current.
    virtual void SetCamera(const Camera& _camera);
    void SetLight(const DirectionalLight& _light) { m_light = _light; }
    // Draws that go through a mirroring world transform turn their triangles over: their front faces
    // wind the other way.
    void SetFrontFaceMirrored(bool _mirrored) { m_frontFaceMirrored = _mirrored; }
    bool IsFrontFaceMirrored() const { return m_frontFaceMirrored; }
    virtual void DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4& _model,
                          const MaterialPropertyBlock* _block = nullptr);
    void DrawLine(const LineRenderer& _line, const Material& _material);
    // The material over the whole target, without depth (a backdrop, a post-process pass).
    virtual void DrawFullScreen(const Material& _material, const MaterialPropertyBlock* _block = nullptr);
    // A mesh whose positions are target pixels (x from the left, y from the bottom), without depth.
    virtual void DrawScreenMesh(const Mesh& _mesh, const Material& _material,
                                const MaterialPropertyBlock* _block = nullptr);
    // The canvas over whatever is in the target, in target pixels.
    virtual void DrawUi(const UiDrawList& _list);

    // Everything drawn until EndPostProcess goes to an off-screen picture the size of the window; then
    // that picture is drawn through the material (as its "_MainTex") onto the window. The null renderer
    // records the pass. Nothing is redirected while no post-process is asked for: frames without one
    // cost nothing extra.
    void BeginPostProcess();
    void EndPostProcess(const Material& _material, const MaterialPropertyBlock* _block = nullptr);
    bool InPostProcess() const { return m_postProcessing; }
    // Whether the renderer holds an off-screen picture of the window's size (for a post-process, or the
    // window's copy that a pass reads): only from a frame that used one until the next frame begins.
    bool HoldsWindowSizedTargets() const { return m_postTarget != nullptr || m_windowCopy != nullptr; }

    // The source over the whole destination through the material (a copy without one, scaled to the
    // destination); a null source or destination is the window. The current target stays as it was.
    void Blit(const RenderTexture* _source, RenderTexture* _destination, const Material* _material);
    // Runs the buffer's commands in order; its camera target is _cameraColor, the window when null.
    void ExecuteCommandBuffer(const CommandBuffer& _buffer, RenderTexture* _cameraColor);
    // The source's colour scaled onto the destination (null: the window) by the frame buffers' own copy.
    virtual void CopyTarget(const RenderTexture* _source, RenderTexture* _destination);
    virtual void EndFrame() {}
    // Waits until every draw given so far is finished (a software rasteriser draws behind the calls).
    virtual void Finish() {}
    // The current target's pixels (rows from the top); false when the renderer holds none.
    virtual bool ReadPixels(Image& _image);
    // The current target as a PNG; false, with a logged reason, when there are no pixels to save.
    bool SaveScreenshot(const std::string& _path);
    virtual bool IsNull() const { return true; }
    // Builds ahead of its first draw what drawing the material takes (its program and the variant for its
    // own values), over the whole target or as a mesh: the loading screen does it for every material of
    // the game, so that no frame waits for the driver's compiler.
    virtual void Prepare(const Material&, bool /*_fullScreen*/) {}
    // Once told that the preparation is over, every program still built is logged as a warning.
    void EndPreparation() { m_preparationOver = true; }
    // The programs built (compiled and linked) since the renderer was made.
    std::size_t ProgramsBuilt() const { return m_programsBuilt; }

    const std::vector<DrawRecord>& Records() const { return m_records; }
    int TargetWidth() const;
    int TargetHeight() const;

  protected:
    // Seconds for shaders that move by themselves ("uTime"): the unscaled game clock.
    static float ShaderTime();
    // Adds a record of this frame.
    void Record(DrawKind _kind, const std::string& _name, const std::string& _material,
                std::size_t _triangles);

    std::vector<DrawRecord> m_records;
    // Records of the frame before, whose texts this frame's are written into.
    std::vector<DrawRecord> m_spareRecords;
    // The ribbons of the lines drawn, one per line in drawing order, kept across frames: a line that
    // did not move draws again without making or sending its mesh anew.
    std::vector<std::unique_ptr<Mesh>> m_lineMeshes;
    std::size_t m_linesDrawn = 0;
    DirectionalLight m_light;
    Camera m_camera;
    RenderTexture* m_target = nullptr;
    bool m_frontFaceMirrored = false;
    std::size_t m_programsBuilt = 0;
    bool m_preparationOver = false;
    int m_width = 0;
    int m_height = 0;

  private:
    std::unique_ptr<RenderTexture> m_postTarget;
    // What the window is copied into when a pass reads it, at the size of that pass's target.
    std::unique_ptr<RenderTexture> m_windowCopy;
    MaterialPropertyBlock m_blitBlock;
    MaterialPropertyBlock m_postBlock;
    bool m_postProcessing = false;
    bool m_postTargetUsed = false;
    bool m_windowCopyUsed = false;
};

} // namespace Engine
