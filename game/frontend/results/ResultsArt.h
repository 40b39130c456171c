// The pictures of the result screens, read once from the content's "Sprites/Results" folder (drawn by
// content/tools/sprites_results.py). A missing picture is logged once and drawn as a plain shape.
#pragma once

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Brindell::Zintar2::FrontEnd
{

class ResultsArt
{
  public:
    ResultsArt() = delete;

    static constexpr const char* FOLDER = "Sprites/Results";

    // The picture, or none (logged once) when the content lacks it.
    static std::optional<Engine::UI::Sprite> Get(const std::string& _name);
    // The same without the log: for names that may belong to another set of pictures.
    static std::optional<Engine::UI::Sprite> Find(const std::string& _name);
    // The picture of a twist, by its modifier id; the twisted-level picture for an unknown one.
    static std::optional<Engine::UI::Sprite> TwistIcon(const std::string& _modifierId);
    // Forgets what was read (another content folder).
    static void Clear();
};

} // namespace Brindell::Zintar2::FrontEnd
