// Path parts are worked out once per key from the enumerator names.
#include "game/devtools/DebugShortcuts/DebugGamepadKey.h"

#include <array>

namespace Brindell::DebugTools
{

namespace
{
// Entries are looked up by enumerator value, so they must keep the exact order of DebugGamepadKey.
// A new key needs its name at the same place here and a larger size in both arrays.
constexpr std::array<std::string_view, 26> NAMES = {
    "start",
    "select",
    "leftStickPress",
    "rightStickPress",
    "leftShoulder",
    "rightShoulder",
    "buttonSouth",
    "buttonEast",
    "buttonWest",
    "buttonNorth",
    "leftTrigger",
    "rightTrigger",
    "dpad__up",
    "dpad__down",
    "dpad__left",
    "dpad__right",
    "leftStick",
    "leftStick__up",
    "leftStick__down",
    "leftStick__left",
    "leftStick__right",
    "rightStick",
    "rightStick__up",
    "rightStick__down",
    "rightStick__left",
    "rightStick__right",
};

std::array<std::string, 26> MakePathParts()
{
    std::array<std::string, 26> parts;
    for (std::size_t i = 0; i < NAMES.size(); ++i)
    {
        std::string part;
        const std::string_view name = NAMES[i];
        for (std::size_t c = 0; c < name.size(); ++c)
        {
            // In dpad__up the pair is found at index 4, becomes one slash, and the extra step
            // skips its second underscore. Near the end substr returns just the one character
            // left, so nothing is read past the name.
            if (name.substr(c, 2) == "__")
            {
                part += '/';
                ++c;
            }
            else
                part += name[c];
        }
        parts[i] = part;
    }
    return parts;
}
} // namespace

std::string_view DebugGamepadKeyExtensions::ExName(DebugGamepadKey _key)
{
    // A negative value turns into a huge index, so this one upper check catches values outside the
    // enum on both sides.
    const auto index = static_cast<std::size_t>(_key);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

const std::string& DebugGamepadKeyExtensions::ExToPathPart(DebugGamepadKey _key)
{
    // Both statics live until the program ends, so the returned reference stays valid for callers
    // to keep.
    static const std::array<std::string, 26> parts = MakePathParts();
    static const std::string none;
    const auto index = static_cast<std::size_t>(_key);
    return index < parts.size() ? parts[index] : none;
}

bool DebugGamepadKeyExtensions::ExMatchesControlPath(DebugGamepadKey _key, std::string_view _controlPath)
{
    const std::string& part = ExToPathPart(_key);
    // The length check comes first because the subtraction would wrap for a path shorter than the
    // part. A path ending in dpad/up matches dpad__up, while leftStick does not match one ending
    // in leftStick/up.
    return _controlPath.size() >= part.size() &&
           _controlPath.substr(_controlPath.size() - part.size()) == part;
}

} // namespace Brindell::DebugTools
