/*
 * Implements what renderers share, and is itself the null renderer: its draws just add records,
 * while a derived class overrides them to produce pixels. Lines, material blits and post-process
 * passes are built here from those virtual calls. BeginFrame must open each frame, since it resets
 * the records, the target and the line count, and decides which cached targets survive.
 * ExecuteCommandBuffer writes shader globals that Blit then hands to its material.
 */
#include "engine/render/Renderer.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>

namespace Engine
{

std::unique_ptr<Renderer> Renderer::Create(const Backend& _backend)
{
    if (_backend.HasGraphics())
    {
        auto renderer = std::make_unique<GlRenderer>();
        // A failed start falls through to the null renderer, so the caller always gets an object
        // and tells the two apart with IsNull().
        if (renderer->Initialise())
            return renderer;
    }
    return std::make_unique<Renderer>();
}

void Renderer::BeginFrame(int _width, int _height)
{
    // Last frame's records become the room this frame's are written into, texts and all.
    m_records.swap(m_spareRecords);
    m_records.clear();
    // Restarts the slot count but keeps the line meshes, so this frame's first line is compared
    // with last frame's first.
    m_linesDrawn = 0;
    m_width = _width;
    m_height = _height;
    // Draws go to the window again, and a post-process left open is dropped.
    m_target = nullptr;
    m_postProcessing = false;
    // A window-sized target held for a frame that did not use it is let go (with the driver's copy, about
    // 11 MB): the rewind after a continue and the blurred backdrop of a panel last seconds, and the
    // targets stayed for the rest of the run once either had been shown.
    if (!m_postTargetUsed)
        m_postTarget.reset();
    if (!m_windowCopyUsed)
        m_windowCopy.reset();
    // Cleared after the test above, so a target survives exactly as long as each frame asks for it
    // again.
    m_postTargetUsed = false;
    m_windowCopyUsed = false;
}

void Renderer::Record(DrawKind _kind, const std::string& _name, const std::string& _material,
                      std::size_t _triangles)
{
    // Written over a record of an earlier frame when there is one: its texts keep their memory.
    if (m_records.size() < m_spareRecords.size())
        m_records.push_back(std::move(m_spareRecords[m_records.size()]));
    else
        m_records.emplace_back();
    // The record at this index was taken from the same index of the frame before. The list only
    // grows between frames, so no spare is taken twice.
    DrawRecord& record = m_records.back();
    record.kind = _kind;
    record.name = _name;
    record.material = _material;
    record.triangles = _triangles;
}

void Renderer::SetTarget(RenderTexture* _target)
{
    m_target = _target;
}

void Renderer::SetCamera(const Camera& _camera)
{
    m_camera = _camera;
}

void Renderer::DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4&,
                        const MaterialPropertyBlock*)
{
    Record(DrawKind::Mesh, _mesh.name, _material.Name(), _mesh.Indices().size() / 3);
}

void Renderer::DrawLine(const LineRenderer& _line, const Material& _material)
{
    // The ribbon is built from the camera's forward direction, so SetCamera must come before the
    // lines, and turning the camera can change the mesh of a line that stayed still.
    Mesh built = _line.BuildMesh(m_camera.Forward());
    if (built.Indices().empty())
        return;
    if (m_linesDrawn == m_lineMeshes.size())
        m_lineMeshes.push_back(std::make_unique<Mesh>());
    // Slots go by drawing order: leaving out one line shifts those after it, and they are filled
    // anew. Holding the meshes by pointer keeps their addresses when the list grows.
    Mesh& mesh = *m_lineMeshes[m_linesDrawn++];
    const auto sameVertex = [](const Vertex& _a, const Vertex& _b) {
        return _a.position == _b.position && _a.normal == _b.normal && _a.uv == _b.uv && _a.color == _b.color;
    };
    // Compared by value, so an unchanged ribbon skips Set and what was made from the mesh earlier
    // can be used again.
    if (mesh.Indices() != built.Indices() ||
        !std::equal(mesh.Vertices().begin(), mesh.Vertices().end(), built.Vertices().begin(),
                    built.Vertices().end(), sameVertex))
    {
        mesh.name = built.name;
        mesh.dynamic = true;
        mesh.Set(built.Vertices(), built.Indices());
    }
    // DrawMesh records the ribbon as a mesh. The count shows whether it recorded anything at all,
    // so an earlier record is not relabelled by mistake.
    const std::size_t before = m_records.size();
    DrawMesh(mesh, _material, glm::mat4(1.0f));
    if (m_records.size() > before)
        m_records.back().kind = DrawKind::Line;
}

void Renderer::DrawFullScreen(const Material& _material, const MaterialPropertyBlock*)
{
    static const std::string fullScreen = "FullScreen";
    Record(DrawKind::FullScreen, fullScreen, _material.Name(), 1);
}

void Renderer::DrawScreenMesh(const Mesh& _mesh, const Material& _material, const MaterialPropertyBlock*)
{
    Record(DrawKind::Screen, _mesh.name, _material.Name(), _mesh.Indices().size() / 3);
}

void Renderer::BeginPostProcess()
{
    if (m_postProcessing)
        return;
    // Set for the null renderer too, so that EndPostProcess still records the pass although no
    // picture is made.
    m_postProcessing = true;
    if (IsNull())
        return;
    m_postTargetUsed = true;
    // Kept from the last frame while the window's size is the same, and made anew after a resize.
    if (m_postTarget == nullptr || m_postTarget->Width() != m_width || m_postTarget->Height() != m_height)
        m_postTarget = std::make_unique<RenderTexture>(std::max(m_width, 1), std::max(m_height, 1));
    SetTarget(m_postTarget.get());
}

void Renderer::EndPostProcess(const Material& _material, const MaterialPropertyBlock* _block)
{
    if (!m_postProcessing)
        return;
    m_postProcessing = false;
    // Without a picture there is no texture to bind, so the null renderer stops at the record.
    if (IsNull())
    {
        DrawFullScreen(_material, _block);
        return;
    }
    // The target must change before the draw, since the picture cannot be read while it is being
    // drawn into. Output goes to the window, whatever target was set before BeginPostProcess.
    SetTarget(nullptr);
    // The caller's block is const, so its values are copied. Without one, the values of the
    // previous pass must be cleared or they would leak into this one.
    if (_block != nullptr)
        m_postBlock = *_block;
    else
        m_postBlock.Clear();
    // Set after the copy, so the picture replaces any "_MainTex" from the caller.
    m_postBlock.SetTexture("_MainTex", m_postTarget->ColorTexture());
    DrawFullScreen(_material, &m_postBlock);
}

float Renderer::ShaderTime()
{
    return static_cast<float>(Time::unscaledTime);
}

void Renderer::DrawUi(const UiDrawList& _list)
{
    static const std::string canvas = "Canvas";
    static const std::string none;
    for (const UiDrawCommand& command : _list.Commands())
        Record(DrawKind::Ui, canvas, command.texture ? command.texture->name : none, command.indexCount / 3);
}

void Renderer::CopyTarget(const RenderTexture*, RenderTexture* _destination)
{
    m_records.push_back(
        DrawRecord{DrawKind::Blit, _destination != nullptr ? "RenderTexture" : "Screen", "Copy", 2});
}

void Renderer::Blit(const RenderTexture* _source, RenderTexture* _destination, const Material* _material)
{
    // A texture cannot be read and written in one draw, so this does nothing. Two nulls pass: with
    // a material, the window is read through its copy.
    if (_source != nullptr && _source == _destination)
        return;
    if (_material == nullptr)
    {
        CopyTarget(_source, _destination);
        return;
    }
    RenderTexture* previous = m_target;
    const RenderTexture* source = _source;
    if (source == nullptr)
    {
        // The window is no texture: a pass that reads it reads a copy at the size it draws.
        const int width = std::max(1, _destination != nullptr ? _destination->Width() : m_width);
        const int height = std::max(1, _destination != nullptr ? _destination->Height() : m_height);
        m_windowCopyUsed = true;
        // The copy takes the destination's size, so a 1920 x 1080 window read for a 480 x 270
        // target is scaled down here, before the material runs.
        if (m_windowCopy == nullptr || m_windowCopy->Width() != width || m_windowCopy->Height() != height)
            m_windowCopy = std::make_unique<RenderTexture>(width, height);
        CopyTarget(nullptr, m_windowCopy.get());
        source = m_windowCopy.get();
    }
    // Globals fill in just the names the material lacks, so they do not override its own values.
    // The block is reused between blits and must start empty.
    m_blitBlock.Clear();
    for (const auto& [name, value] : ShaderGlobals::Values().Values())
        if (!_material->HasProperty(name))
            std::visit(
                [&, &name = name](const auto& _value)
                {
                    using T = std::decay_t<decltype(_value)>;
                    if constexpr (std::is_same_v<T, float>)
                        m_blitBlock.SetFloat(name, _value);
                    else if constexpr (std::is_same_v<T, glm::vec4>)
                        m_blitBlock.SetVector(name, _value);
                    else
                        m_blitBlock.SetTexture(name, _value);
                },
                value);
    // Comes after the globals, so one named "_MainTex" cannot displace the source.
    m_blitBlock.SetTexture("_MainTex", source->ColorTexture());
    const float width = static_cast<float>(std::max(1, source->Width()));
    const float height = static_cast<float>(std::max(1, source->Height()));
    // The first two parts are one texel in texture coordinates and the last two the size: 480 x
    // 270 gives (1/480, 1/270, 480, 270).
    m_blitBlock.SetVector("_SourceTexelSize", glm::vec4(1.0f / width, 1.0f / height, width, height));
    SetTarget(_destination);
    DrawFullScreen(*_material, &m_blitBlock);
    // Restores the caller's target, so a blit can sit between ordinary draws.
    SetTarget(previous);
}

void Renderer::ExecuteCommandBuffer(const CommandBuffer& _buffer, RenderTexture* _cameraColor)
{
    // A null result stands for the window, which Blit accepts as source or destination.
    const auto resolve = [&](const RenderTargetIdentifier& _target) -> RenderTexture*
    { return _target.IsCameraTarget() ? _cameraColor : _target.texture; };
    for (const CommandBuffer::Command& command : _buffer.Commands())
    {
        switch (command.type)
        {
        case CommandBuffer::CommandType::SetGlobalFloat:
            // Takes effect at once, so a later Blit in the same buffer sees it, and it stays set
            // after the buffer ends.
            ShaderGlobals::SetFloat(command.name, command.value);
            break;
        case CommandBuffer::CommandType::SetGlobalTexture:
            // The window is no texture: binding it leaves the name unbound.
            ShaderGlobals::SetTexture(command.name, resolve(command.source) != nullptr
                                                        ? resolve(command.source)->ColorTexture()
                                                        : nullptr);
            break;
        case CommandBuffer::CommandType::Blit:
            Blit(resolve(command.source), resolve(command.destination), command.material);
            break;
        }
    }
}

bool Renderer::ReadPixels(Image&)
{
    return false;
}

// Saves whichever target is current. The window's picture is made opaque, while a render texture
// keeps the alpha drawn into it.
bool Renderer::SaveScreenshot(const std::string& _path)
{
    Image image;
    if (!ReadPixels(image))
    {
        Log::Error("Renderer: no pixels to save to " + _path + " (nothing is drawn without a window)");
        return false;
    }
    // The window's own alpha means nothing on screen; a viewer of the file should see what the player saw.
    if (m_target == nullptr)
        for (std::size_t i = 3; i < image.Pixels().size(); i += 4)
            image.Pixels()[i] = 255;
    return image.SavePng(_path);
}

int Renderer::TargetWidth() const
{
    return m_target != nullptr ? m_target->Width() : m_width;
}
int Renderer::TargetHeight() const
{
    return m_target != nullptr ? m_target->Height() : m_height;
}

} // namespace Engine
