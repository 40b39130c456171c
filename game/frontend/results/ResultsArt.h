// The pictures of the result screens by the names their builders use, found in the game's sprite library:
// the shared ones (the star, the diamond, the gold cube, the rays, the icons, the twists' badges) and
// the screens' own (drawn by content/tools/sprites_results.py as "results_..."). A name the library
// cannot give is logged once and drawn as a plain shape.
#pragma once

#include "engine/ui/Sprite.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::FrontEnd
{

class ResultsArt
{
  public:
    ResultsArt() = delete;

    // The picture, or none (logged once) when the library lacks it.
    static std::optional<Engine::UI::Sprite> Get(const std::string& _name);
    // The same without the log: for names that come from the content.
    static std::optional<Engine::UI::Sprite> Find(const std::string& _name);
    // The badge of a twist, by its modifier id; the twisted-level picture for an unknown one.
    static std::optional<Engine::UI::Sprite> TwistIcon(const std::string& _modifierId);
    // The library's name of a picture the screens name.
    static std::string LibraryName(std::string_view _name);
    // Every library picture the screens draw, for the content check.
    static std::span<const std::string_view> LibraryNames();
};

} // namespace Brindell::Zintar2::FrontEnd
