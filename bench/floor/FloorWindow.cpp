// The floors of this machine: a bare SDL2 window with an OpenGL 3.3 core context, the game's own window
// and context settings, paced at the game's 30 frames a second. Bare, it only clears and presents; with
// "fill" it also covers the screen once a frame with one quad sampling a mipmapped picture trilinearly
// (drawn a little smaller than it is, so that two of its levels blend), the least a frame of this game's
// full-screen picture costs. It writes its frame times to ZT_FRAME_TIMES in the game's format, so the
// benchmarks can set the game beside it.
//   bench_floor_window FRAMES [fill]
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr const char* FILL_VERTEX = R"(#version 330 core
out vec2 uv;
void main()
{
    // One triangle pair over the whole screen, from the vertex number alone.
    const vec2 corners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                    vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
    vec2 corner = corners[gl_VertexID];
    uv = corner * 1.3;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FILL_FRAGMENT = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main()
{
    colour = texture(picture, uv);
}
)";

GLuint Compile(GLenum _kind, const char* _source)
{
    const GLuint shader = glCreateShader(_kind);
    glShaderSource(shader, 1, &_source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0)
    {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
        std::fprintf(stderr, "bench_floor_window: %s\n", text);
    }
    return shader;
}

// The fill's program, its picture (1024 x 1024 with every level, a pattern that no level averages away)
// and an empty vertex array; all made before the first frame, as the game makes its own while loading.
struct Fill
{
    GLuint program = 0;
    GLuint texture = 0;
    GLuint vertices = 0;

    bool Make()
    {
        program = glCreateProgram();
        const GLuint vertex = Compile(GL_VERTEX_SHADER, FILL_VERTEX);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FILL_FRAGMENT);
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == 0)
            return false;
        constexpr int SIDE = 1024;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(SIDE) * SIDE * 4);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
            {
                unsigned char* pixel = &pixels[(static_cast<std::size_t>(y) * SIDE + x) * 4];
                pixel[0] = static_cast<unsigned char>((x * 7 + y * 3) & 0xff);
                pixel[1] = static_cast<unsigned char>(((x ^ y) * 5) & 0xff);
                pixel[2] = static_cast<unsigned char>(((x / 16 + y / 16) % 2) * 200 + 30);
                pixel[3] = 255;
            }
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SIDE, SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glGenVertexArrays(1, &vertices);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        return true;
    }

    void Draw() const
    {
        glUseProgram(program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vertices);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
};
} // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const bool filling = argc > 2 && std::strcmp(argv[2], "fill") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "bench_floor_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr)
    {
        std::fprintf(stderr, "bench_floor_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(0);
    Fill fill;
    if (filling && !fill.Make())
    {
        std::fprintf(stderr, "bench_floor_window: the fill's program did not link\n");
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    std::vector<float> milliseconds;
    long long firstFrame = 0;
    for (int frame = 0; frame < frames; ++frame)
    {
        const double start = now();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
        }
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.1f, 0.15f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (filling)
            fill.Draw();
        SDL_GL_SwapWindow(window);
        const double end = now();
        if (firstFrame == 0)
            firstFrame = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
        milliseconds.push_back(static_cast<float>((end - start) * 1000.0));
        const double wait = start + 1.0 / 30.0 - now();
        if (wait > 0.0)
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    if (const char* file = std::getenv("ZT_FRAME_TIMES"); file != nullptr && *file != '\0')
    {
        std::ofstream out(file, std::ios::trunc);
        out << "first-frame " << firstFrame << "\n";
        for (const float value : milliseconds)
            out << value << "\n";
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
