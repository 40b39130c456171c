#include "engine/render/GlRenderer.h"

#include "engine/core/HeapTrimmer.h"
#include "engine/core/Log.h"

#include "engine/render/ShaderLibrary.h"
#include <epoxy/gl.h>

#include "engine/services/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <set>
#include <string_view>
#include <vector>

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
// The model matrix's inverse transpose, made once a draw rather than once a vertex.
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main()
{
    vec4 world = uModel * vec4(inPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * inNormal;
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
uniform float _Alpha;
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
    // A full bar shows the whole mesh: coordinates that interpolate a hair past one at its edge stay.
#ifndef ONE_Progress
    if (_Progress < 1.0 && vUv.x > _Progress)
        discard;
#endif
#ifdef ONE_MainTex
    vec4 base = _BaseColor * _Color * vColor;
#else
    vec4 base = texture(_MainTex, vUv) * _BaseColor * _Color * vColor;
#endif
#ifndef ZERO_RainbowFactor
    base.rgb = mix(base.rgb, Rainbow(vUv.x + vUv.y * 0.5), clamp(_RainbowFactor, 0.0, 1.0));
#endif
    vec3 lit = base.rgb;
#ifndef ZERO_Lit
    if (uLit != 0)
    {
        float diffuse = max(dot(normalize(vNormal), -normalize(uLightDirection)), 0.0);
        lit = base.rgb * (uAmbient + uLightColor * diffuse);
    }
#endif
#ifndef ZERO_EmissionColor
    lit += _EmissionColor.rgb;
#endif
    outColor = vec4(lit, base.a * _Alpha);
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

// The shader, or 0 with the driver's reason in _problem.
unsigned Compile(GLenum _type, const char* _source, std::string& _problem)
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
        _problem = std::string("a shader did not compile: ") + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The linked program, or 0 with the reason in _problem.
unsigned Link(const char* _vertex, const char* _fragment, std::string& _problem)
{
    const unsigned vertex = Compile(GL_VERTEX_SHADER, _vertex, _problem);
    const unsigned fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, _fragment, _problem) : 0;
    if (vertex == 0 || fragment == 0)
    {
        if (vertex != 0)
            glDeleteShader(vertex);
        return 0;
    }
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
        _problem = std::string("a shader did not link: ") + text;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

unsigned Link(const char* _vertex, const char* _fragment)
{
    std::string problem;
    const unsigned program = Link(_vertex, _fragment, problem);
    if (program == 0)
        Log::Error("Renderer: " + problem);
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
    // The bytes the buffers hold room for.
    std::size_t vertexCapacity = 0;
    std::size_t indexCapacity = 0;
};

// Sends _bytes into the buffer bound at _target: into the room it has when it is enough (no memory is
// handed back and asked for again), else into new room, with some to spare for a buffer that changes.
void SendBuffer(GLenum _target, std::size_t& _capacity, const void* _data, std::size_t _bytes, GLenum _usage,
                bool _spare)
{
    if (_bytes > _capacity || !_spare)
    {
        const std::size_t room = _spare ? std::max(_bytes, _capacity * 2) : _bytes;
        glBufferData(_target, static_cast<GLsizeiptr>(room), room == _bytes ? _data : nullptr, _usage);
        _capacity = room;
        if (room == _bytes)
            return;
    }
    if (_bytes > 0)
        glBufferSubData(_target, 0, static_cast<GLsizeiptr>(_bytes), _data);
}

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
    // The renderer's frame in which a draw last read it (0: none yet).
    std::uint64_t readInFrame = 0;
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
    // False when the driver could not make it (too large a picture): nothing drawn into it is kept.
    bool complete = true;
};

// The value a material gives when it names nothing: colours white, the rest zero.
glm::vec4 DefaultFor(const std::string& _name)
{
    return _name == "_BaseColor" || _name == "_Color" || _name == "_Alpha" || _name == "_Progress"
               ? glm::vec4(1.0f)
               : glm::vec4(0.0f);
}

// Where a texel of a smaller picture samples the larger one along one side: the first of the two texels it
// falls between and the second's weight in 256ths (the centre of the smaller texel carried onto the larger
// picture, as a filtered copy between the two sizes places it).
struct Tap
{
    int first;
    int second;
    int weight;
};

std::vector<Tap> Taps(int _size, int _outSize)
{
    std::vector<Tap> taps(static_cast<std::size_t>(_outSize));
    for (int i = 0; i < _outSize; ++i)
    {
        const float centre = (static_cast<float>(i) + 0.5f) / static_cast<float>(_outSize);
        const int fixed = static_cast<int>(std::floor(centre * static_cast<float>(_size) * 256.0f)) - 128;
        const int first = fixed >> 8;
        taps[static_cast<std::size_t>(i)] = {std::clamp(first, 0, _size - 1),
                                             std::clamp(first + 1, 0, _size - 1), fixed & 0xff};
    }
    return taps;
}

int Blend(int _a, int _b, int _weight)
{
    return _a + (((_b - _a) * _weight + 128) >> 8);
}

// The next smaller picture of a chain: each texel blends the two texels it falls between across, then the
// two rows, in 256ths rounded half up, which is what the software rasteriser's own filtered copy gives.
void HalveLevel(const std::uint8_t* _source, int _width, int _height, int _channels,
                std::vector<std::uint8_t>& _out, int _outWidth, int _outHeight)
{
    _out.resize(static_cast<std::size_t>(_outWidth) * _outHeight * _channels);
    const std::vector<Tap> across = Taps(_width, _outWidth);
    const std::vector<Tap> down = Taps(_height, _outHeight);
    const auto at = [&](int _x, int _y, int _c)
    { return static_cast<int>(_source[(static_cast<std::size_t>(_y) * _width + _x) * _channels + _c]); };
    for (int y = 0; y < _outHeight; ++y)
    {
        const Tap& row = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < _outWidth; ++x)
        {
            const Tap& column = across[static_cast<std::size_t>(x)];
            for (int c = 0; c < _channels; ++c)
            {
                const int top =
                    Blend(at(column.first, row.first, c), at(column.second, row.first, c), column.weight);
                const int bottom =
                    Blend(at(column.first, row.second, c), at(column.second, row.second, c), column.weight);
                _out[(static_cast<std::size_t>(y) * _outWidth + x) * _channels + c] =
                    static_cast<std::uint8_t>(Blend(top, bottom, row.weight));
            }
        }
    }
}

// A property of the material whose value has not been sent yet.
constexpr float UNSENT = 3.4e38f;
} // namespace

// A linked shader with its uniforms, read once; the values last sent, so that unchanged ones are skipped.
struct GlRenderer::Program
{
    struct Uniform
    {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int unit = -1;
        glm::vec4 sent{UNSENT};
        // What it takes when the material names nothing.
        glm::vec4 fallback{0.0f};
        GLuint sentTexture = ~0u;
    };

    GLuint id = 0;
    // Whether its fragment stage may leave pixels unwritten.
    bool discards = false;
    std::vector<Uniform> properties;
    // The sources it was built from, and the switches of its fragment stage: a "ZERO_Name" on its
    // preprocessor lines names the value "_Name" whose terms add nothing while it is all zero, a "ONE_Name"
    // one whose terms change nothing while it is all one (a texture: while none is named, and the white one
    // is sampled).
    std::string vertexSource;
    std::string fragmentSource;
    struct Switch
    {
        std::string macro; // "ZERO_Name" or "ONE_Name"
        std::string value; // "_Name"
        bool one = false;
    };
    std::vector<Switch> switches;
    // The same shader built with the switches defined that hold for a draw, by the mask of those switches.
    std::map<unsigned, std::unique_ptr<Program>> variants;
    // Whether a draw used this build itself rather than one of its variants. One that no draw used lets go
    // of its build (the driver holds about a megabyte for each) as soon as a variant draws in its place.
    bool drawn = false;
    GLint model = -1;
    GLint normalMatrix = -1;
    GLint viewProjection = -1;
    GLint cameraPosition = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint time = -1;
    GLint targetSize = -1;
    GLint lit = -1;
    GLint alphaOnly = -1;
    std::uint64_t viewVersion = 0;
    int sentLit = -1;
    float sentTime = UNSENT;
    glm::vec2 sentTarget{-1.0f};
    glm::vec3 sentLight[3] = {glm::vec3(UNSENT), glm::vec3(UNSENT), glm::vec3(UNSENT)};

    ~Program()
    {
        if (id != 0 && GlRenderer::ContextAlive())
            glDeleteProgram(id);
    }

    // Reads every active uniform: the engine's own ("u...") and the material's ("_...").
    void Introspect()
    {
        glUseProgram(id);
        GLint count = 0;
        glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
        int nextUnit = 0;
        for (GLint i = 0; i < count; ++i)
        {
            char name[128] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(id, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
            const GLint location = glGetUniformLocation(id, name);
            const std::string uniform(name);
            if (uniform == "uModel")
                model = location;
            else if (uniform == "uNormalMatrix")
                normalMatrix = location;
            else if (uniform == "uViewProjection")
                viewProjection = location;
            else if (uniform == "uCameraPosition")
                cameraPosition = location;
            else if (uniform == "uLightDirection")
                lightDirection = location;
            else if (uniform == "uLightColor")
                lightColor = location;
            else if (uniform == "uAmbient")
                ambient = location;
            else if (uniform == "uTime")
                time = location;
            else if (uniform == "uTargetSize")
                targetSize = location;
            else if (uniform == "uLit")
                lit = location;
            else if (uniform == "uAlphaOnly")
                alphaOnly = location;
            else if (!uniform.empty() && uniform[0] == '_' && size == 1)
            {
                Uniform property;
                property.name = uniform;
                property.location = location;
                property.type = type;
                property.fallback = DefaultFor(uniform);
                if (type == GL_SAMPLER_2D)
                {
                    property.unit = nextUnit++;
                    glUniform1i(location, property.unit);
                }
                properties.push_back(std::move(property));
            }
        }
    }
};

namespace
{
bool IsNamePart(char _character)
{
    return std::isalnum(static_cast<unsigned char>(_character)) != 0 || _character == '_';
}

// The switches of a fragment source ("ZERO_Name" and "ONE_Name" on its preprocessor lines), in the order
// they come.
std::vector<GlRenderer::Program::Switch> Switches(std::string_view _fragment)
{
    constexpr std::size_t MOST = 8;
    std::vector<std::string> names;
    std::size_t line = 0;
    while (line < _fragment.size() && names.size() < MOST)
    {
        std::size_t end = _fragment.find('\n', line);
        if (end == std::string_view::npos)
            end = _fragment.size();
        const std::string_view text = _fragment.substr(line, end - line);
        const std::size_t hash = text.find_first_not_of(" \t");
        for (std::size_t at = 0;
             hash != std::string_view::npos && text[hash] == '#' && at < text.size() && names.size() < MOST;)
        {
            std::size_t stop = at;
            while (stop < text.size() && IsNamePart(text[stop]))
                ++stop;
            const std::string_view word = text.substr(at, stop - at);
            for (const std::string_view mark : {std::string_view("ZERO_"), std::string_view("ONE_")})
                if (word.size() > mark.size() && word.substr(0, mark.size()) == mark &&
                    std::find(names.begin(), names.end(), word) == names.end())
                    names.emplace_back(word);
            at = stop == at ? at + 1 : stop;
        }
        line = end + 1;
    }
    std::vector<GlRenderer::Program::Switch> switches;
    for (std::string& name : names)
    {
        const bool one = name.rfind("ONE_", 0) == 0;
        std::string value = name.substr(one ? 3 : 4);
        switches.push_back({std::move(name), std::move(value), one});
    }
    return switches;
}

} // namespace

std::vector<std::string> GlRenderer::SwitchNames(std::string_view _fragment)
{
    std::vector<std::string> names;
    for (const Program::Switch& found : Switches(_fragment))
        names.push_back(found.macro);
    return names;
}

namespace
{
std::unique_ptr<GlRenderer::Program> BuildProgram(const char* _vertex, const char* _fragment)
{
    const unsigned id = Link(_vertex, _fragment);
    if (id == 0)
        return nullptr;
    auto program = std::make_unique<GlRenderer::Program>();
    program->id = id;
    program->discards = std::string_view(_fragment).find("discard") != std::string_view::npos;
    program->vertexSource = _vertex;
    program->fragmentSource = _fragment;
    program->switches = Switches(_fragment);
    program->Introspect();
    return program;
}

// The fragment source with the switches of _mask defined, right after its version line.
std::string SourceWithSwitches(const GlRenderer::Program& _program, unsigned _mask)
{
    std::string defines;
    for (std::size_t i = 0; i < _program.switches.size(); ++i)
        if ((_mask & (1u << i)) != 0)
            defines += "#define " + _program.switches[i].macro + " 1\n";
    std::string source = _program.fragmentSource;
    const std::size_t versionEnd = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    source.insert(versionEnd == std::string::npos ? 0 : versionEnd + 1, defines);
    return source;
}

// The value of that name as the object sees it: its block's when the block has the name, else the
// material's; null when neither has it. One look-up in each, where asking first and reading then is two.
const MaterialValue* FindValue(const Material& _material, const MaterialPropertyBlock* _block,
                               const std::string& _name)
{
    if (_block != nullptr && !_block->IsEmpty())
    {
        const auto found = _block->Values().find(_name);
        if (found != _block->Values().end())
            return &found->second;
    }
    const auto found = _material.Values().find(_name);
    return found != _material.Values().end() ? &found->second : nullptr;
}

// What a material gives one of the shader's values (not a texture), as it is sent: the value of the kind
// the shader reads, else the shader's default for that name.
glm::vec4 PropertyValue(const GlRenderer::Program::Uniform& _uniform, const Material& _material,
                        const MaterialPropertyBlock* _block)
{
    const MaterialValue* value = FindValue(_material, _block, _uniform.name);
    if (_uniform.type == GL_FLOAT || _uniform.type == GL_INT || _uniform.type == GL_BOOL)
    {
        const float* number = value != nullptr ? std::get_if<float>(value) : nullptr;
        return glm::vec4(number != nullptr ? *number : _uniform.fallback.x);
    }
    const glm::vec4* vector = value != nullptr ? std::get_if<glm::vec4>(value) : nullptr;
    return vector != nullptr ? *vector : _uniform.fallback;
}

std::shared_ptr<Texture> TextureValue(const GlRenderer::Program::Uniform& _uniform, const Material& _material,
                                      const MaterialPropertyBlock* _block)
{
    const MaterialValue* value = FindValue(_material, _block, _uniform.name);
    const auto* texture = value != nullptr ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture != nullptr ? *texture : nullptr;
}

// Whether a switch holds for this draw: its value is all zero ("ZERO_") or all one ("ONE_"), the object's
// value first, then the material's, then the shader's default. A texture is one while none is named or the
// white one is, and never zero. The built-in light is the value "_Lit": zero for an unlit material.
bool Holds(const GlRenderer::Program& _program, const GlRenderer::Program::Switch& _switch,
           const Material& _material, const MaterialPropertyBlock* _block)
{
    const bool one = _switch.one;
    const std::string& name = _switch.value;
    if (name == "_Lit")
        return (_material.Shader() != ShaderKind::Unlit) == one;
    const auto uniform =
        std::find_if(_program.properties.begin(), _program.properties.end(),
                     [&](const GlRenderer::Program::Uniform& _uniform) { return _uniform.name == name; });
    // A value the shader does not read changes nothing either way.
    if (uniform == _program.properties.end())
        return false;
    const float target = one ? 1.0f : 0.0f;
    const MaterialValue* value = FindValue(_material, _block, name);
    if (uniform->type == GL_SAMPLER_2D)
    {
        const auto* texture = value != nullptr ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
        return one && (texture == nullptr || *texture == nullptr || *texture == Texture::White());
    }
    return PropertyValue(*uniform, _material, _block) == glm::vec4(target);
}
} // namespace

GlRenderer::GlRenderer()
{
    ++g_liveRenderers;
    ++g_generation;
}

GlRenderer::~GlRenderer()
{
    for (auto& programs : m_customPrograms)
        programs.clear();
    m_meshProgram.reset();
    m_uiProgram.reset();
    if (m_uiVao != 0)
    {
        glDeleteBuffers(1, &m_uiVbo);
        glDeleteBuffers(1, &m_uiEbo);
        glDeleteVertexArrays(1, &m_uiVao);
    }
    if (m_emptyVao != 0)
        glDeleteVertexArrays(1, &m_emptyVao);
    if (m_still.frameBuffer != 0)
        glDeleteFramebuffers(1, &m_still.frameBuffer);
    if (m_still.texture != 0)
        glDeleteTextures(1, &m_still.texture);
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
    // The built-in mesh shader waits for a draw that needs it: play draws none.
    m_uiProgram = BuildProgram(UI_VERTEX, UI_FRAGMENT);
    if (m_uiProgram == nullptr)
        return false;
    NoteProgramBuilt("the canvas");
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
    glGenVertexArrays(1, &m_emptyVao);
    glBindVertexArray(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    InvalidateState();
    const auto text = [](GLenum _name)
    {
        const auto* value = reinterpret_cast<const char*>(glGetString(_name));
        return std::string(value != nullptr ? value : "unknown");
    };
    Services::SystemInfo::SetGraphicsDevice(text(GL_RENDERER), text(GL_VERSION), 0);
    return true;
}

void GlRenderer::InvalidateState()
{
    m_state = State{};
}

void GlRenderer::FlushClear()
{
    if (m_pendingClear == 0)
        return;
    if ((m_pendingClear & GL_DEPTH_BUFFER_BIT) != 0)
        SetDepth(m_state.depthTest == 1, true);
    glClear(m_pendingClear);
    m_pendingClear = 0;
}

void GlRenderer::BeginFrame(int _width, int _height)
{
    // A frame begun inside another (text pictured off screen) finds the outer frame's clears done.
    FlushClear();
    Renderer::BeginFrame(_width, _height);
    // Something outside the renderer (a screenshot, the window system) may have touched the context.
    InvalidateState();
    SetTarget(nullptr);
}

std::string GlRenderer::ShaderProblem(const std::string& _vertex, const std::string& _fragment)
{
    std::string problem;
    const unsigned program = Link(_vertex.c_str(), _fragment.c_str(), problem);
    if (program != 0)
        glDeleteProgram(program);
    while (!problem.empty() && (problem.back() == '\n' || problem.back() == ' '))
        problem.pop_back();
    return problem;
}

void GlRenderer::SetTarget(RenderTexture* _target)
{
    FlushClear();
    Renderer::SetTarget(_target);
    ++m_viewVersion;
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
        {
            Log::Error("Renderer: a render texture could not be made a frame buffer");
            buffer->complete = false;
        }
        _target->gpu.resource = std::move(buffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GlFrameBuffer*>(_target->gpu.resource.get())->frameBuffer);
    glViewport(0, 0, _target->Width(), _target->Height());
}

void GlRenderer::SetCamera(const Camera& _camera)
{
    Renderer::SetCamera(_camera);
    ++m_viewVersion;
    if (_camera.clearColor)
    {
        // A later colour clear of the same target wins over an earlier one still waiting.
        const Color& c = _camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        m_pendingClear |= GL_COLOR_BUFFER_BIT;
    }
    // The stencil, which nothing uses, is cleared with the depth: the software rasteriser then fills the
    // buffer they share instead of keeping the stencil's bits of every pixel.
    if (_camera.clearDepth)
        m_pendingClear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
}

void GlRenderer::SetBlend(bool _enabled, BlendMode _mode)
{
    if (m_state.blend != (_enabled ? 1 : 0))
    {
        if (_enabled)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        m_state.blend = _enabled ? 1 : 0;
    }
    if (!_enabled || m_state.blendMode == static_cast<int>(_mode))
        return;
    // The target's alpha gathers coverage the same way for both, so that read-back stays opaque.
    if (_mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_state.blendMode = static_cast<int>(_mode);
}

void GlRenderer::SetDepth(bool _test, bool _write)
{
    if (m_state.depthTest != (_test ? 1 : 0))
    {
        if (_test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        m_state.depthTest = _test ? 1 : 0;
    }
    if (m_state.depthWrite != (_write ? 1 : 0))
    {
        glDepthMask(_write ? GL_TRUE : GL_FALSE);
        m_state.depthWrite = _write ? 1 : 0;
    }
}

void GlRenderer::SetCull(bool _enabled)
{
    if (m_state.cull != (_enabled ? 1 : 0))
    {
        if (_enabled)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        m_state.cull = _enabled ? 1 : 0;
    }
    if (_enabled && m_state.frontFaceMirrored != (m_frontFaceMirrored ? 1 : 0))
    {
        glFrontFace(m_frontFaceMirrored ? GL_CW : GL_CCW);
        m_state.frontFaceMirrored = m_frontFaceMirrored ? 1 : 0;
    }
}

void GlRenderer::BindVertexArray(unsigned _vao)
{
    if (m_state.vao == _vao)
        return;
    glBindVertexArray(_vao);
    m_state.vao = _vao;
}

void GlRenderer::UseProgram(Program& _program)
{
    if (m_state.program == _program.id)
        return;
    glUseProgram(_program.id);
    m_state.program = _program.id;
}

unsigned GlRenderer::BindTexture(const std::shared_ptr<Texture>& _texture, int _unit)
{
    const std::shared_ptr<Texture>& texture = _texture != nullptr ? _texture : Texture::White();
    Refresh(texture->gpu);
    const bool fresh = texture->gpu.resource == nullptr;
    const bool stale = fresh || texture->gpu.version != texture->Version();
    // Rows changed since the card's copy (a glyph page given a few glyphs) go alone into that copy, while
    // no draw of this frame has read it: the draws of earlier frames are done with it by then. (A software
    // rasteriser that still counts one of them finishes it first: a wait, never a wrong pixel.)
    int firstRow = 0;
    int endRow = 0;
    const bool rowsOnly = stale && !fresh && !texture->isRenderTarget && !texture->mipmaps &&
                          static_cast<GlTexture*>(texture->gpu.resource.get())->readInFrame != m_frame &&
                          texture->ChangedRowsSince(texture->gpu.version, firstRow, endRow);
    // Other new pixels go into new storage: writing over the old in place makes a software rasteriser
    // first finish every draw that reads it, this frame's (and, as it counts them, the last frames')
    // included, while this thread waits. Those draws keep the old storage alive until they are done with it.
    if (fresh || (stale && !texture->isRenderTarget && !rowsOnly))
    {
        if (!fresh)
        {
            const unsigned old = static_cast<GlTexture*>(texture->gpu.resource.get())->id;
            for (unsigned& bound : m_state.textures)
                if (bound == old)
                    bound = ~0u;
        }
        // Made before the old one goes, so that it never takes the old one's name.
        texture->gpu.resource = std::make_unique<GlTexture>();
        texture->gpu.version = 0;
    }
    auto* gl = static_cast<GlTexture*>(texture->gpu.resource.get());
    gl->readInFrame = m_frame;
    const bool knownUnit = _unit >= 0 && _unit < 8;
    if (!stale && knownUnit && m_state.textures[_unit] == gl->id)
        return gl->id;
    if (m_state.activeUnit != _unit)
    {
        glActiveTexture(GL_TEXTURE0 + _unit);
        m_state.activeUnit = _unit;
    }
    glBindTexture(GL_TEXTURE_2D, gl->id);
    if (knownUnit)
        m_state.textures[_unit] = gl->id;
    if (!stale)
        return gl->id;
    const bool alpha = texture->Format() == TextureFormat::Alpha8;
    if (rowsOnly)
    {
        const std::size_t rowBytes = static_cast<std::size_t>(texture->Width()) * texture->BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture->Width(), endRow - firstRow,
                        alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->Pixels().data() + rowBytes * static_cast<std::size_t>(firstRow));
    }
    else
    {
        const void* pixels = texture->isRenderTarget ? nullptr : texture->Pixels().data();
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->Width(), texture->Height(), 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        const GLint filter = texture->linearFilter ? GL_LINEAR : GL_NEAREST;
        const bool mipmaps = texture->mipmaps && !texture->isRenderTarget;
        if (mipmaps)
            UploadSmallerLevels(*texture);
        glTexParameteri(
            GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
            mipmaps ? (texture->linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    texture->gpu.version = texture->Version();
    // The card has it now: a picture that can be read again needs no copy here.
    texture->LetGoOfPixels();
    return gl->id;
}

void GlRenderer::UploadSmallerLevels(const Texture& _texture)
{
    const bool alpha = _texture.Format() == TextureFormat::Alpha8;
    const int channels = alpha ? 1 : 4;
    std::vector<std::uint8_t> larger;
    std::vector<std::uint8_t> smaller;
    const std::uint8_t* source = _texture.Pixels().data();
    int width = _texture.Width();
    int height = _texture.Height();
    for (int level = 1; width > 1 || height > 1; ++level)
    {
        const int nextWidth = std::max(1, width / 2);
        const int nextHeight = std::max(1, height / 2);
        HalveLevel(source, width, height, channels, smaller, nextWidth, nextHeight);
        glTexImage2D(GL_TEXTURE_2D, level, alpha ? GL_R8 : GL_RGBA8, nextWidth, nextHeight, 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
        larger.swap(smaller);
        source = larger.data();
        width = nextWidth;
        height = nextHeight;
    }
}

GlRenderer::Program* GlRenderer::MeshProgram()
{
    if (m_meshProgram == nullptr && !m_meshProgramFailed)
    {
        m_meshProgram = BuildProgram(MESH_VERTEX, MESH_FRAGMENT);
        m_meshProgramFailed = m_meshProgram == nullptr;
        m_state.program = ~0u;
        NoteProgramBuilt("the built-in mesh shader");
    }
    return m_meshProgram.get();
}

GlRenderer::Program* GlRenderer::ProgramFor(const Material& _material, Pass _pass)
{
    if (_material.Shader() != ShaderKind::Custom)
        return MeshProgram();
    auto& programs = m_customPrograms[_pass == Pass::FullScreen ? 1 : 0];
    auto found = programs.find(_material.ShaderName());
    if (found == programs.end())
    {
        std::string problem;
        const auto source = ShaderLibrary::Load(_material.ShaderName(),
                                                _pass == Pass::FullScreen ? ShaderLibrary::FULL_SCREEN_VERTEX
                                                                          : ShaderLibrary::MESH_VERTEX,
                                                problem);
        std::unique_ptr<Program> program;
        if (source)
            program = BuildProgram(source->vertex.c_str(), source->fragment.c_str());
        if (program == nullptr)
            Log::Error("Renderer: the shader " + _material.ShaderName() + " of the material " +
                       _material.Name() + " cannot be used (" + (source ? "see above" : problem) +
                       "); the built-in one draws it");
        found = programs.emplace(_material.ShaderName(), std::move(program)).first;
        // Linking changed the program in use.
        m_state.program = ~0u;
        NoteProgramBuilt(_material.ShaderName());
    }
    return found->second != nullptr ? found->second.get() : MeshProgram();
}

GlRenderer::Program& GlRenderer::WithSwitches(Program& _program, const Material& _material,
                                              const MaterialPropertyBlock* _block)
{
    unsigned mask = 0;
    for (std::size_t i = 0; i < _program.switches.size(); ++i)
        if (Holds(_program, _program.switches[i], _material, _block))
            mask |= 1u << i;
    if (mask == 0)
        return Drawn(_program);
    auto found = _program.variants.find(mask);
    if (found == _program.variants.end())
    {
        const std::string fragment = SourceWithSwitches(_program, mask);
        std::unique_ptr<Program> variant = BuildProgram(_program.vertexSource.c_str(), fragment.c_str());
        if (variant == nullptr)
            Log::Error("Renderer: a shader of " + _material.Name() +
                       " cannot be built with its switches; it draws every term");
        else
            // A variant is chosen by the values it was made for, never by its own.
            variant->switches.clear();
        found = _program.variants.emplace(mask, std::move(variant)).first;
        m_state.program = ~0u;
        NoteProgramBuilt("a variant for " + _material.Name());
    }
    if (found->second == nullptr)
        return Drawn(_program);
    if (!_program.drawn && _program.id != 0)
    {
        glDeleteProgram(_program.id);
        _program.id = 0;
        m_state.program = ~0u;
    }
    return *found->second;
}

GlRenderer::Program& GlRenderer::Drawn(Program& _program)
{
    _program.drawn = true;
    if (_program.id != 0)
        return _program;
    // Let go while only its variants drew: built again from the same sources, its values sent anew.
    _program.id = Link(_program.vertexSource.c_str(), _program.fragmentSource.c_str());
    m_state.program = ~0u;
    NoteProgramBuilt("a program let go");
    if (_program.id == 0)
        return _program;
    _program.properties.clear();
    _program.viewVersion = 0;
    _program.sentLit = -1;
    _program.sentTime = UNSENT;
    _program.sentTarget = glm::vec2(-1.0f);
    for (glm::vec3& light : _program.sentLight)
        light = glm::vec3(UNSENT);
    _program.Introspect();
    return _program;
}

void GlRenderer::ApplyMaterial(Program& _program, const Material& _material,
                               const MaterialPropertyBlock* _block)
{
    for (Program::Uniform& uniform : _program.properties)
    {
        if (uniform.type == GL_SAMPLER_2D)
        {
            const unsigned id = BindTexture(TextureValue(uniform, _material, _block), uniform.unit);
            uniform.sentTexture = id;
            continue;
        }
        const glm::vec4 value = PropertyValue(uniform, _material, _block);
        if (value == uniform.sent)
            continue;
        uniform.sent = value;
        switch (uniform.type)
        {
        case GL_FLOAT:
            glUniform1f(uniform.location, value.x);
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(uniform.location, static_cast<GLint>(value.x));
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(uniform.location, value.x, value.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(uniform.location, value.x, value.y, value.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4fv(uniform.location, 1, glm::value_ptr(value));
            break;
        default:
            break;
        }
    }
    const glm::vec2 target(static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight()));
    if (_program.targetSize >= 0 && target != _program.sentTarget)
    {
        glUniform2f(_program.targetSize, target.x, target.y);
        _program.sentTarget = target;
    }
    const float time = ShaderTime();
    if (_program.time >= 0 && time != _program.sentTime)
    {
        glUniform1f(_program.time, time);
        _program.sentTime = time;
    }
    const int lit = _material.Shader() == ShaderKind::Unlit ? 0 : 1;
    if (_program.lit >= 0 && lit != _program.sentLit)
    {
        glUniform1i(_program.lit, lit);
        _program.sentLit = lit;
    }
    const glm::vec3 light[3] = {
        m_light.direction, glm::vec3(m_light.color.r, m_light.color.g, m_light.color.b) * m_light.intensity,
        glm::vec3(m_light.ambient.r, m_light.ambient.g, m_light.ambient.b)};
    const GLint lightLocations[3] = {_program.lightDirection, _program.lightColor, _program.ambient};
    for (int i = 0; i < 3; ++i)
        if (lightLocations[i] >= 0 && light[i] != _program.sentLight[i])
        {
            glUniform3fv(lightLocations[i], 1, glm::value_ptr(light[i]));
            _program.sentLight[i] = light[i];
        }
}

void GlRenderer::UploadMesh(const Mesh& _mesh)
{
    Refresh(_mesh.gpu);
    if (_mesh.gpu.resource == nullptr)
    {
        _mesh.gpu.resource = std::make_unique<GlMesh>();
        _mesh.gpu.version = 0;
        auto* gl = static_cast<GlMesh*>(_mesh.gpu.resource.get());
        // A new array may reuse the name of one deleted since: bind it whatever the cache says.
        glBindVertexArray(gl->vao);
        m_state.vao = gl->vao;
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
    BindVertexArray(gl->vao);
    if (_mesh.gpu.version != _mesh.Version())
    {
        const GLenum usage = _mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
        SendBuffer(GL_ARRAY_BUFFER, gl->vertexCapacity, _mesh.Vertices().data(),
                   _mesh.Vertices().size() * sizeof(Vertex), usage, _mesh.dynamic);
        SendBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->indexCapacity, _mesh.Indices().data(),
                   _mesh.Indices().size() * sizeof(std::uint32_t), usage, _mesh.dynamic);
        _mesh.gpu.version = _mesh.Version();
    }
}

void GlRenderer::DrawMesh(const Mesh& _mesh, const Material& _material, const glm::mat4& _model,
                          const MaterialPropertyBlock* _block)
{
    Renderer::DrawMesh(_mesh, _material, _model, _block);
    if (_mesh.Indices().empty() || Collapsed(_model) || OutsideView(_mesh, _model))
        return;
    Program* const built = ProgramFor(_material, Pass::Mesh);
    if (built == nullptr)
        return;
    Program& program = WithSwitches(*built, _material, _block);
    FlushClear();
    UploadMesh(_mesh);
    UseProgram(program);
    SetDepth(_material.depthTest, !_material.transparent);
    SetCull(!_material.doubleSided);
    SetBlend(_material.transparent, _material.blend);
    if (program.viewVersion != m_viewVersion)
    {
        const glm::mat4& viewProjection = ViewProjection();
        if (program.viewProjection >= 0)
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        if (program.cameraPosition >= 0)
            glUniform3fv(program.cameraPosition, 1, glm::value_ptr(m_camera.position));
        program.viewVersion = m_viewVersion;
    }
    if (program.model >= 0)
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(_model));
    if (program.normalMatrix >= 0)
    {
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(_model)));
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    }
    ApplyMaterial(program, _material, _block);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
}

const glm::mat4& GlRenderer::ViewProjection()
{
    if (m_viewProjectionVersion != m_viewVersion)
    {
        const float aspect = TargetHeight() > 0
                                 ? static_cast<float>(TargetWidth()) / static_cast<float>(TargetHeight())
                                 : 1.0f;
        m_viewProjection = m_camera.ProjectionMatrix(aspect) * m_camera.ViewMatrix();
        m_viewProjectionVersion = m_viewVersion;
    }
    return m_viewProjection;
}

bool GlRenderer::Collapsed(const glm::mat4& _model)
{
    return _model[0] == glm::vec4(0.0f) && _model[1] == glm::vec4(0.0f) && _model[2] == glm::vec4(0.0f);
}

bool GlRenderer::OutsideView(const Mesh& _mesh, const glm::mat4& _model)
{
    const std::optional<Bounds>& bounds = _mesh.GetBounds();
    if (!bounds)
        return false;
    const glm::mat4 clip = ViewProjection() * _model;
    // One bit per side of the view (left, right, bottom, top, near, far) that every corner of the box
    // lies beyond; a box wholly beyond one side has nothing to draw. A hair of margin keeps anything
    // touching a side, whatever the rounding of the vertex stage.
    unsigned beyond = 0x3f;
    for (int i = 0; i < 8 && beyond != 0; ++i)
    {
        const glm::vec3 sign((i & 1) != 0 ? 1.0f : -1.0f, (i & 2) != 0 ? 1.0f : -1.0f,
                             (i & 4) != 0 ? 1.0f : -1.0f);
        const glm::vec4 p = clip * glm::vec4(bounds->center + bounds->extents * sign, 1.0f);
        const float w = p.w + 1e-4f * std::abs(p.w) + 1e-6f;
        beyond &= (p.x < -w ? 1u : 0u) | (p.x > w ? 2u : 0u) | (p.y < -w ? 4u : 0u) | (p.y > w ? 8u : 0u) |
                  (p.z < -w ? 16u : 0u) | (p.z > w ? 32u : 0u);
    }
    return beyond != 0;
}

void GlRenderer::DrawScreenMesh(const Mesh& _mesh, const Material& _material,
                                const MaterialPropertyBlock* _block)
{
    Renderer::DrawScreenMesh(_mesh, _material, _block);
    if (_mesh.Indices().empty())
        return;
    Program* const built = ProgramFor(_material, Pass::Mesh);
    if (built == nullptr)
        return;
    Program& program = WithSwitches(*built, _material, _block);
    FlushClear();
    UploadMesh(_mesh);
    UseProgram(program);
    SetDepth(false, false);
    SetCull(false);
    SetBlend(_material.transparent, _material.blend);
    // Pixels to the target; the next camera-space draw sets its own view again.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(TargetWidth()), 0.0f,
                                        static_cast<float>(TargetHeight()), -1.0f, 1.0f);
    if (program.viewProjection >= 0)
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(pixels));
    program.viewVersion = 0;
    if (program.model >= 0)
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(glm::mat4(1.0f)));
    if (program.normalMatrix >= 0)
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1.0f)));
    ApplyMaterial(program, _material, _block);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::DrawFullScreen(const Material& _material, const MaterialPropertyBlock* _block)
{
    Renderer::DrawFullScreen(_material, _block);
    if (_material.Shader() != ShaderKind::Custom)
    {
        Log::Error("Renderer: " + _material.Name() + " has no shader for a pass over the whole target");
        return;
    }
    Program* const built = ProgramFor(_material, Pass::FullScreen);
    if (built == nullptr || built == m_meshProgram.get())
        return;
    Program& program = WithSwitches(*built, _material, _block);
    // An opaque pass that writes every pixel of the target leaves nothing of a colour clear.
    if (!_material.transparent && !program.discards)
        m_pendingClear &= ~static_cast<unsigned>(GL_COLOR_BUFFER_BIT);
    const StillUse still = PrepareStillPass(program, _material, _block);
    if (still == StillUse::Copy)
    {
        // Put back as it was drawn; the window's depth clear still waits for the next draw.
        CopyStillPass(false);
        return;
    }
    FlushClear();
    UseProgram(program);
    BindVertexArray(m_emptyVao);
    SetDepth(false, false);
    SetCull(false);
    SetBlend(_material.transparent, _material.blend);
    ApplyMaterial(program, _material, _block);
    // One triangle past the corners covers the target; the vertex stage places it from its index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (still == StillUse::DrawAndKeep)
        CopyStillPass(true);
}

GlRenderer::StillUse GlRenderer::PrepareStillPass(Program& _program, const Material& _material,
                                                  const MaterialPropertyBlock* _block)
{
    // Only what the material's values decide can be kept: no clock, no light, no camera, no texture.
    if (m_target != nullptr || _material.transparent || _program.discards || _program.time >= 0 ||
        _program.lightDirection >= 0 || _program.lightColor >= 0 || _program.ambient >= 0 ||
        _program.cameraPosition >= 0 || m_width <= 0 || m_height <= 0 || m_still.broken)
        return StillUse::Draw;
    std::vector<glm::vec4>& values = m_still.scratch;
    values.clear();
    for (const Program::Uniform& uniform : _program.properties)
    {
        if (uniform.type == GL_SAMPLER_2D)
            return StillUse::Draw;
        values.push_back(PropertyValue(uniform, _material, _block));
    }
    StillPass& still = m_still;
    if (still.program == _program.id && still.width == m_width && still.height == m_height &&
        still.values == values)
        return still.kept ? StillUse::Copy : StillUse::DrawAndKeep;
    still.program = _program.id;
    still.width = m_width;
    still.height = m_height;
    still.values.swap(values);
    still.kept = false;
    return StillUse::Draw;
}

void GlRenderer::CopyStillPass(bool _keep)
{
    StillPass& still = m_still;
    if (_keep)
    {
        if (still.texture == 0)
        {
            glGenTextures(1, &still.texture);
            glGenFramebuffers(1, &still.frameBuffer);
        }
        if (m_state.activeUnit != 0)
        {
            glActiveTexture(GL_TEXTURE0);
            m_state.activeUnit = 0;
        }
        glBindTexture(GL_TEXTURE_2D, still.texture);
        m_state.textures[0] = still.texture;
        // Laid out as the window's pixels (blue first), so that a copy either way is a copy of memory.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, still.frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, still.texture, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete)
        {
            Log::Error("Renderer: the backdrop's picture cannot be kept; it is drawn every frame");
            still.broken = true;
            return;
        }
    }
    // The window's rows run the other way round from a texture's in some drivers: both copies turn the
    // picture over, so it comes back as it was, and the software renderer copies its rows as they are.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _keep ? 0 : still.frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _keep ? still.frameBuffer : 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, m_height, m_width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    still.kept = true;
}

void GlRenderer::DrawUi(const UiDrawList& _list)
{
    Renderer::DrawUi(_list);
    if (_list.Indices().empty())
        return;
    FlushClear();
    Program& program = *m_uiProgram;
    UseProgram(program);
    SetDepth(false, false);
    SetCull(false);
    SetBlend(true, BlendMode::Alpha);
    const glm::vec2 target(static_cast<float>(TargetWidth()), static_cast<float>(TargetHeight()));
    if (target != program.sentTarget)
    {
        glUniform2f(program.targetSize, target.x, target.y);
        program.sentTarget = target;
    }
    BindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    SendBuffer(GL_ARRAY_BUFFER, m_uiVertexCapacity, _list.Vertices().data(),
               _list.Vertices().size() * sizeof(UiVertex), GL_STREAM_DRAW, true);
    SendBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIndexCapacity, _list.Indices().data(),
               _list.Indices().size() * sizeof(std::uint32_t), GL_STREAM_DRAW, true);
    int sentAlphaOnly = -1;
    for (const UiDrawCommand& command : _list.Commands())
    {
        BindTexture(command.texture, 0);
        const int wantAlphaOnly =
            command.texture && command.texture->Format() == TextureFormat::Alpha8 ? 1 : 0;
        if (wantAlphaOnly != sentAlphaOnly)
        {
            glUniform1i(program.alphaOnly, wantAlphaOnly);
            sentAlphaOnly = wantAlphaOnly;
        }
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.firstIndex) * sizeof(std::uint32_t)));
    }
}

void GlRenderer::CopyTarget(const RenderTexture* _source, RenderTexture* _destination)
{
    Renderer::CopyTarget(_source, _destination);
    FlushClear();
    GLuint read = 0;
    if (_source != nullptr)
    {
        Refresh(_source->gpu);
        const auto* buffer = static_cast<const GlFrameBuffer*>(_source->gpu.resource.get());
        // A target never drawn into holds nothing to copy.
        if (buffer == nullptr)
            return;
        read = buffer->frameBuffer;
    }
    const int sourceWidth = _source != nullptr ? _source->Width() : m_width;
    const int sourceHeight = _source != nullptr ? _source->Height() : m_height;
    const int width = _destination != nullptr ? _destination->Width() : m_width;
    const int height = _destination != nullptr ? _destination->Height() : m_height;
    RenderTexture* previous = m_target;
    SetTarget(_destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBlitFramebuffer(0, 0, sourceWidth, sourceHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SetTarget(previous);
}

void GlRenderer::EndFrame()
{
    // The present that follows flushes the frame: once is enough.
    FlushClear();
    ++m_frame;
    RestCompilerWhenQuiet();
}

void GlRenderer::NoteProgramBuilt(std::string_view _what)
{
    m_framesSinceBuild = 0;
    ++m_programsBuilt;
    if (m_preparationOver)
        Log::Warning("Renderer: a shader program (" + std::string(_what) +
                     ") was built at its first draw, after the loading screen: that frame waited for it");
}

void GlRenderer::Prepare(const Material& _material, bool _fullScreen)
{
    Program* program = ProgramFor(_material, _fullScreen ? Pass::FullScreen : Pass::Mesh);
    if (program == nullptr)
        return;
    // Kept whole beside its variant: a draw whose values hold no switch would otherwise build it again.
    Drawn(*program);
    WithSwitches(*program, _material, nullptr);
}

void GlRenderer::RestCompilerWhenQuiet()
{
    if (m_framesSinceBuild < 0 || ++m_framesSinceBuild < COMPILER_REST_FRAMES)
        return;
    m_framesSinceBuild = -1;
    if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
        return;
    glReleaseShaderCompiler();
    // What the compiler let go lies between the pictures and buffers still held: hand those pages back,
    // after this frame is shown.
    HeapTrimmer::Request();
}

void GlRenderer::Finish()
{
    glFinish();
}

bool GlRenderer::ReadPixels(Image& _image)
{
    const int width = TargetWidth();
    const int height = TargetHeight();
    if (width <= 0 || height <= 0)
        return false;
    // A target the driver could not make holds no pixels of what was drawn.
    if (m_target != nullptr && m_target->gpu.resource != nullptr &&
        !static_cast<const GlFrameBuffer*>(m_target->gpu.resource.get())->complete)
        return false;
    FlushClear();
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
