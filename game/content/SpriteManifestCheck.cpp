#include "game/content/SpriteManifestCheck.h"

#include "engine/ui/SpriteLibrary.h"

#include <string>

namespace Brindell::Zintar2::Content
{

void SpriteManifestCheck::Run(ContentReport& _report)
{
    for (std::string problem : Engine::UI::SpriteLibrary::ManifestProblems())
    {
        // The library's own prefix; the file is named in the message.
        if (problem.starts_with("Sprites: "))
            problem.erase(0, 9);
        _report.problems.push_back({"sprites/sprites.json", "", std::move(problem)});
    }
}

} // namespace Brindell::Zintar2::Content
