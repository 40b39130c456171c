#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine
{
namespace
{
int g_liveRenderers = 0;
std::uint64_t g_generation = 0;

const char* MESH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main()
{
    vec4 world = uModel * vec4(inPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(uModel))) * inNormal;
    vUv = inUv;
    vColor = inColor;
    gl_Position = uViewProjection * world;
}
)";

const char* MESH_FRAGMENT = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _RainbowFactor;
uniform float _Progress;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 outColor;
vec3 Rainbow(float t)
{
    return clamp(abs(mod(t * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}
void main()
{
    if (vUv.x > _Progress)
        discard;
    vec4 base = texture(_MainTex, vUv) * _BaseColor * _Color * vColor;
    base.rgb = mix(base.rgb, Rainbow(vUv.x + vUv.y * 0.5), clamp(_RainbowFactor, 0.0, 1.0));
    vec3 lit = base.rgb;
    if (uLit != 0)
    {
        float diffuse = max(dot(normalize(vNormal), -normalize(uLightDirection)), 0.0);
        lit = base.rgb * (uAmbient + uLightColor * diffuse);
    }
    outColor = vec4(lit + _EmissionColor.rgb, base.a);
}
)";

const char* UI_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = inUv;
    vColor = inColor;
    gl_Position = vec4(inPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* UI_FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 outColor;
void main()
{
    vec4 texel = texture(uTexture, vUv);
    if (uAlphaOnly != 0)
        texel = vec4(1.0, 1.0, 1.0, texel.r);
    outColor = texel * vColor;
}
)";

unsigned Compile(GLenum _type, const char* _source)
{
    const GLuint shader = glCreateShader(_type);
    glShaderSource(shader, 1, &_source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0)
    {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
        Log::Error(std::string("Renderer: a shader did not compile: ") + text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* _vertex, const char* _fragment)
{
    const unsigned vertex = Compile(GL_VERTEX_SHADER, _vertex);
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, _fragment);
    if (vertex == 0 || fragment == 0)
        return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0)
    {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof(text), nullptr, text);
        Log::Error(std::string("Renderer: a shader did not link: ") + text);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Deletes its names only in the context that made them.
class GlResource : public GpuResource
{
  public:
    bool Owned() const { return GlRenderer::ContextAlive() && generation == GlRenderer::ContextGeneration(); }
    std::uint64_t generation = GlRenderer::ContextGeneration();
};

class GlMesh : public GlResource
{
  public:
    GlMesh()
    {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ebo);
    }
    ~GlMesh() override
    {
        if (!Owned())
            return;
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
};

class GlTexture : public GlResource
{
  public:
    GlTexture() { glGenTextures(1, &id); }
    ~GlTexture() override
    {
        if (Owned())
            glDeleteTextures(1, &id);
    }
    GLuint id = 0;
};

class GlFrameBuffer : public GlResource
{
  public:
    ~GlFrameBuffer() override
    {
        if (!Owned())
            return;
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &frameBuffer);
    }
    GLuint frameBuffer = 0;
    GLuint depth = 0;
};

void SetVector(GLuint _program, const char* _name, const glm::vec4& _value)
{
    glUniform4fv(glGetUniformLocation(_program, _name), 1, glm::value_ptr(_value));
}
} // namespace

GlRenderer::GlRenderer()
{
    ++g_liveRenderers;
    ++g_generation;
}

GlRenderer::~GlRenderer()
{
    if (m_meshProgram != 0)
        glDeleteProgram(m_meshProgram);
    if (m_uiProgram != 0)
        glDeleteProgram(m_uiProgram);
    if (m_uiVao != 0)
    {
        glDeleteBuffers(1, &m_uiVbo);
        glDeleteBuffers(1, &m_uiEbo);
        glDeleteVertexArrays(1, &m_uiVao);
    }
    --g_liveRenderers;
}

bool GlRenderer::ContextAlive()
{
    return g_liveRenderers > 0;
}

std::uint64_t GlRenderer::ContextGeneration()
{
    return g_generation;
}

void GlRenderer::Refresh(GpuSlot& _slot)
{
    if (_slot.resource != nullptr && _slot.context != g_generation)
    {
        _slot.resource.reset();
        _slot.version = 0;
    }
    _slot.context = g_generation;
}

bool GlRenderer::Initialise()
{
    m_meshProgram = Link(MESH_VERTEX, MESH_FRAGMENT);
    m_uiProgram = Link(UI_VERTEX, UI_FRAGMENT);
    if (m_meshProgram == 0 || m_uiProgram == 0)
        return false;
    glGenVertexArrays(1, &m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glGenBuffers(1, &m_uiEbo);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

void GlRenderer::BeginFrame(int _width, int _height)
{
    Renderer::BeginFrame(_width, _height);
    SetTarget(nullptr);
}

void GlRenderer::SetTarget(RenderTexture* _target)
{
    Renderer::SetTarget(_target);
    if (_target == nullptr)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, m_width, m_height);
        return;
    }
    Refresh(_target->gpu);
    if (_target->gpu.resource == nullptr)
    {
        auto buffer = std::make_unique<GlFrameBuffer>();
        glGenFramebuffers(1, &buffer->frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, buffer->frameBuffer);
        BindTexture(_target->ColorTexture(), 0);
        auto* color = static_cast<GlTexture*>(_target->ColorTexture()->gpu.resource.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->id, 0);
        glGenRenderbuffers(1, &buffer->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _target->Width(), _target->Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  buffer->depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("Renderer: a render texture could not be made a frame buffer");
        _target->gpu.resource = std::move(buffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GlFrameBuffer*>(_target->gpu.resource.get())->frameBuffer);
    glViewport(0, 0, _target->Width(), _target->Height());
}

void GlRenderer::SetCamera(const Camera& _camera)
{
    Renderer::SetCamera(_camera);
    GLbitfield clear = 0;
    if (_camera.clearColor)
    {
        const Color& c = _camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (_camera.clearDepth)
    {
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear != 0)
        glClear(clear);
}

unsigned GlRenderer::BindTexture(const std::shared_ptr<Texture>& _texture, int _unit)
{
    const std::shared_ptr<Texture>& texture = _texture != nullptr ? _texture : Texture::White();
    glActiveTexture(GL_TEXTURE0 + _unit);
    Refresh(texture->gpu);
    if (texture->gpu.resource == nullptr)
    {
        texture->gpu.resource = std::make_unique<GlTexture>();
        texture->gpu.version = 0;
    }
    auto* gl = static_cast<GlTexture*>(texture->gpu.resource.get());
    glBindTexture(GL_TEXTURE_2D, gl->id);
    if (texture->gpu.version != texture->Version())
    {
        const bool alpha = texture->Format() == TextureFormat::Alpha8;
        const void* pixels = texture->isRenderTarget ? nullptr : texture->Pixels().data();
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->Width(), texture->Height(), 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        const GLint filter = texture->linearFilter ? GL_LINEAR : GL_NEAREST;
        const bool mipmaps = texture->mipmaps && !texture->isRenderTarget;
        if (mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(
            GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
            mipmaps ? (texture->linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        texture->gpu.version = texture->Version();
    }
    return gl->id;
}

void GlRenderer::DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4& _model,
                          const MaterialPropertyBlock* _block)
{
    Renderer::DrawMesh(_mesh, _material, _model, _block);
    if (_mesh.Indices().empty())
        return;
    Refresh(_mesh.gpu);
    if (_mesh.gpu.resource == nullptr)
    {
        _mesh.gpu.resource = std::make_unique<GlMesh>();
        _mesh.gpu.version = 0;
        auto* gl = static_cast<GlMesh*>(_mesh.gpu.resource.get());
        glBindVertexArray(gl->vao);
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ebo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    }
    auto* gl = static_cast<GlMesh*>(_mesh.gpu.resource.get());
    glBindVertexArray(gl->vao);
    if (_mesh.gpu.version != _mesh.Version())
    {
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_mesh.Vertices().size() * sizeof(Vertex)),
                     _mesh.Vertices().data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_mesh.Indices().size() * sizeof(std::uint32_t)),
                     _mesh.Indices().data(), GL_STATIC_DRAW);
        _mesh.gpu.version = _mesh.Version();
    }

    glUseProgram(m_meshProgram);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (_material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glFrontFace(m_frontFaceMirrored ? GL_CW : GL_CCW);
    if (_material.transparent)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    else
    {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    const float aspect = TargetHeight() > 0 ? static_cast<float>(TargetWidth()) / TargetHeight() : 1.0f;
    const glm::mat4 viewProjection = m_camera.ProjectionMatrix(aspect) * m_camera.ViewMatrix();
    glUniformMatrix4fv(glGetUniformLocation(m_meshProgram, "uModel"), 1, GL_FALSE, glm::value_ptr(_model));
    glUniformMatrix4fv(glGetUniformLocation(m_meshProgram, "uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform1i(glGetUniformLocation(m_meshProgram, "uLit"), _material.Shader() == ShaderKind::Lit ? 1 : 0);
    const glm::vec3 light = glm::vec3(m_light.color.r, m_light.color.g, m_light.color.b) * m_light.intensity;
    glUniform3fv(glGetUniformLocation(m_meshProgram, "uLightDirection"), 1,
                 glm::value_ptr(m_light.direction));
    glUniform3fv(glGetUniformLocation(m_meshProgram, "uLightColor"), 1, glm::value_ptr(light));
    const glm::vec3 ambient{m_light.ambient.r, m_light.ambient.g, m_light.ambient.b};
    glUniform3fv(glGetUniformLocation(m_meshProgram, "uAmbient"), 1, glm::value_ptr(ambient));
    for (const char* name : {"_BaseColor", "_Color", "_EmissionColor"})
        SetVector(m_meshProgram, name,
                  _material.ResolveVector(_block, name, glm::vec4(name[1] == 'E' ? 0.0f : 1.0f)));
    glUniform1f(glGetUniformLocation(m_meshProgram, "_RainbowFactor"),
                _material.ResolveFloat(_block, "_RainbowFactor", 0.0f));
    glUniform1f(glGetUniformLocation(m_meshProgram, "_Progress"),
                _material.ResolveFloat(_block, "_Progress", 1.0f));
    BindTexture(_material.ResolveTexture(_block, "_MainTex"), 0);
    glUniform1i(glGetUniformLocation(m_meshProgram, "_MainTex"), 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GlRenderer::DrawUi(const UiDrawList& _list)
{
    Renderer::DrawUi(_list);
    if (_list.Indices().empty())
        return;
    glUseProgram(m_uiProgram);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform2f(glGetUniformLocation(m_uiProgram, "uTargetSize"), static_cast<float>(TargetWidth()),
                static_cast<float>(TargetHeight()));
    glUniform1i(glGetUniformLocation(m_uiProgram, "uTexture"), 0);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_list.Vertices().size() * sizeof(UiVertex)),
                 _list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_list.Indices().size() * sizeof(std::uint32_t)),
                 _list.Indices().data(), GL_STREAM_DRAW);
    const GLint alphaOnly = glGetUniformLocation(m_uiProgram, "uAlphaOnly");
    for (const UiDrawCommand& command : _list.Commands())
    {
        BindTexture(command.texture, 0);
        glUniform1i(alphaOnly, command.texture && command.texture->Format() == TextureFormat::Alpha8 ? 1 : 0);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

void GlRenderer::EndFrame()
{
    glFlush();
}

bool GlRenderer::ReadPixels(Image& _image)
{
    const int width = TargetWidth();
    const int height = TargetHeight();
    if (width <= 0 || height <= 0)
        return false;
    glFinish();
    Image bottomUp(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.Pixels().data());
    _image = Image(width, height);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.Pixels().data() + (height - 1 - y) * row, row, _image.Pixels().data() + y * row);
    return true;
}

} // namespace Engine
