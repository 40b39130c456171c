#include "game/content/ShaderCompileCheck.h"

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/ShaderLibrary.h"

#include <string>

namespace Brindell::Zintar2::Content
{

void ShaderCompileCheck::Run(ContentReport& _report)
{
    Engine::OffscreenRenderer surface;
    bool opened = false;
    {
        Engine::LogCapture quiet;
        opened = surface.Open("content check", 16, 16);
    }
    if (!opened)
    {
        Engine::Log::Warning("content: the shaders were not compiled: no OpenGL context could be made (" +
                             surface.Failure() + ")");
        return;
    }
    for (const std::string& name : Engine::ShaderLibrary::Names())
    {
        // A shader without its own vertex stage is drawn as a mesh or over the whole target: it must
        // build with one of the two shared stages; the other may not fit its inputs.
        std::string problem;
        bool built = false;
        for (const std::string_view vertex :
             {Engine::ShaderLibrary::MESH_VERTEX, Engine::ShaderLibrary::FULL_SCREEN_VERTEX})
        {
            std::string missing;
            const auto source = Engine::ShaderLibrary::Load(name, vertex, missing);
            if (!source)
                break; // a missing or older stage is the other shader check's problem
            const std::string refused = Engine::GlRenderer::ShaderProblem(source->vertex, source->fragment);
            if (refused.empty())
            {
                built = true;
                break;
            }
            if (problem.empty())
                problem = refused;
        }
        if (!built && !problem.empty())
            _report.problems.push_back({"shaders/" + name + ".frag", "", problem});
    }
}

} // namespace Brindell::Zintar2::Content
