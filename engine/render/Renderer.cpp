#include "engine/render/Renderer.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GlRenderer.h"

#include <algorithm>

namespace Engine
{

std::unique_ptr<Renderer> Renderer::Create(const Backend& _backend)
{
    if (_backend.HasGraphics())
    {
        auto renderer = std::make_unique<GlRenderer>();
        if (renderer->Initialise())
            return renderer;
    }
    return std::make_unique<Renderer>();
}

void Renderer::BeginFrame(int _width, int _height)
{
    m_records.clear();
    m_width = _width;
    m_height = _height;
    m_target = nullptr;
    m_postProcessing = false;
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
    m_records.push_back(DrawRecord{DrawKind::Mesh, _mesh.name, _material.Name(), _mesh.Indices().size() / 3});
}

void Renderer::DrawLine(const LineRenderer& _line, const Material& _material)
{
    const Mesh mesh = _line.BuildMesh(m_camera.Forward());
    if (mesh.Indices().empty())
        return;
    const std::size_t before = m_records.size();
    DrawMesh(mesh, _material, glm::mat4(1.0f));
    if (m_records.size() > before)
        m_records.back().kind = DrawKind::Line;
}

void Renderer::DrawFullScreen(const Material& _material, const MaterialPropertyBlock*)
{
    m_records.push_back(DrawRecord{DrawKind::FullScreen, "FullScreen", _material.Name(), 1});
}

void Renderer::DrawScreenMesh(const Mesh& _mesh, const Material& _material, const MaterialPropertyBlock*)
{
    m_records.push_back(
        DrawRecord{DrawKind::Screen, _mesh.name, _material.Name(), _mesh.Indices().size() / 3});
}

void Renderer::BeginPostProcess()
{
    if (m_postProcessing)
        return;
    m_postProcessing = true;
    if (IsNull())
        return;
    if (m_postTarget == nullptr || m_postTarget->Width() != m_width || m_postTarget->Height() != m_height)
        m_postTarget = std::make_unique<RenderTexture>(std::max(m_width, 1), std::max(m_height, 1));
    SetTarget(m_postTarget.get());
}

void Renderer::EndPostProcess(const Material& _material, const MaterialPropertyBlock* _block)
{
    if (!m_postProcessing)
        return;
    m_postProcessing = false;
    if (IsNull())
    {
        DrawFullScreen(_material, _block);
        return;
    }
    SetTarget(nullptr);
    if (_block != nullptr)
        m_postBlock = *_block;
    else
        m_postBlock.Clear();
    m_postBlock.SetTexture("_MainTex", m_postTarget->ColorTexture());
    DrawFullScreen(_material, &m_postBlock);
}

float Renderer::ShaderTime()
{
    return static_cast<float>(Time::unscaledTime);
}

void Renderer::DrawUi(const UiDrawList& _list)
{
    for (const UiDrawCommand& command : _list.Commands())
        m_records.push_back(DrawRecord{DrawKind::Ui, "Canvas", command.texture ? command.texture->name : "",
                                       command.indexCount / 3});
}

bool Renderer::ReadPixels(Image&)
{
    return false;
}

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
