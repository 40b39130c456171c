/*
 * Turns the short picture names used by the result screens into names of the game's sprite library
 * and fetches the sprites. A name first goes through LibraryName, then the library is asked
 * whether it has the picture before it is fetched, so a miss comes back as an empty optional. Get
 * adds one warning per missing name on top of that silent lookup, and TwistIcon chains the two to
 * fall back on a general badge. The remembered misses are the one piece of state that changes
 * here.
 */
#include "game/frontend/results/ResultsArt.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"

#include <set>
#include <utility>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// The screens' names of the library's shared pictures.
constexpr std::pair<std::string_view, std::string_view> SHARED[] = {
    {"disc", "circle"},         {"rays", "gold_rays"},
    {"twist_twist", "twist"},   {"star", "star"},
    {"diamond", "diamond"},     {"gold_cube", "gold_cube"},
    {"icon_next", "icon_next"}, {"icon_back", "icon_back"},
    {"icon_play", "icon_play"}, {"icon_retry", "icon_retry"},
    {"panel", "panel"},         {"button", "button"},
};
// The screens' own pictures, "results_" and their name in the library.
constexpr std::string_view OWN[] = {"glow", "ring",         "thin_ring",      "sparkle",      "gift",
                                    "cube", "padlock_open", "padlock_closed", "square_frame", "star_outline"};

// Written out by hand from the two tables above: the second names of SHARED, then the names of OWN
// with "results_" in front, 12 + 10 = 22 entries. A picture added to either table has to be added
// here too, or LibraryNames will not report it.
constexpr std::string_view LIBRARY_NAMES[] = {"circle",
                                              "gold_rays",
                                              "twist",
                                              "star",
                                              "diamond",
                                              "gold_cube",
                                              "icon_next",
                                              "icon_back",
                                              "icon_play",
                                              "icon_retry",
                                              "panel",
                                              "button",
                                              "results_glow",
                                              "results_ring",
                                              "results_thin_ring",
                                              "results_sparkle",
                                              "results_gift",
                                              "results_cube",
                                              "results_padlock_open",
                                              "results_padlock_closed",
                                              "results_square_frame",
                                              "results_star_outline"};

// Built on first use and kept until the program ends, so a screen that is built again does not
// repeat its warnings.
std::set<std::string>& Logged()
{
    static std::set<std::string> logged;
    return logged;
}
} // namespace

// Looks in SHARED, then in OWN, and hands back an unlisted name unchanged. So "disc" gives
// "circle", "glow" gives "results_glow", and a name such as "gold_rays" that is already the
// library's passes straight through.
std::string ResultsArt::LibraryName(std::string_view _name)
{
    for (const auto& [name, library] : SHARED)
        if (name == _name)
            return std::string(library);
    for (std::string_view own : OWN)
        if (own == _name)
            return "results_" + std::string(own);
    return std::string(_name);
}

std::span<const std::string_view> ResultsArt::LibraryNames()
{
    return LIBRARY_NAMES;
}

std::optional<Engine::UI::Sprite> ResultsArt::Find(const std::string& _name)
{
    if (_name.empty())
        return std::nullopt;
    const std::string name = LibraryName(_name);
    if (!Engine::UI::SpriteLibrary::Has(name))
        return std::nullopt;
    return Engine::UI::SpriteLibrary::Get(name);
}

// An empty name means that no picture is wanted and is not logged.
std::optional<Engine::UI::Sprite> ResultsArt::Get(const std::string& _name)
{
    std::optional<Engine::UI::Sprite> sprite = Find(_name);
    // The name is inserted only after a miss, and insert reports true just the first time, which
    // limits the warning to one. The set holds the name as asked for, while the message shows the
    // library's name.
    if (!sprite && !_name.empty() && Logged().insert(_name).second)
        Engine::Log::Warning("ResultsArt: the sprite library has no \"" + LibraryName(_name) +
                             "\"; a plain shape is drawn instead");
    return sprite;
}

// The first lookup is silent because an id without a badge of its own is expected. The fallback
// goes through Get, so a missing "twist" picture is still logged.
std::optional<Engine::UI::Sprite> ResultsArt::TwistIcon(const std::string& _modifierId)
{
    if (std::optional<Engine::UI::Sprite> icon = Find("twist_" + _modifierId))
        return icon;
    return Get("twist_twist");
}

} // namespace Brindell::Zintar2::FrontEnd
