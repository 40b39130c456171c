// Gamepad controls a developer shortcut may name, and how they meet a control path.
#pragma once

#include <string>
#include <string_view>

namespace Brindell::DebugTools
{

enum class DebugGamepadKey
{
    start,
    select,
    leftStickPress,
    rightStickPress,
    leftShoulder,
    rightShoulder,
    buttonSouth,
    buttonEast,
    buttonWest,
    buttonNorth,
    leftTrigger,
    rightTrigger,
    dpad__up,
    dpad__down,
    dpad__left,
    dpad__right,
    leftStick,
    leftStick__up,
    leftStick__down,
    leftStick__left,
    leftStick__right,
    rightStick,
    rightStick__up,
    rightStick__down,
    rightStick__left,
    rightStick__right,
};

class DebugGamepadKeyExtensions
{
  public:
    static std::string_view ExName(DebugGamepadKey _key);
    // The name with "__" read as "/" (dpad__up gives dpad/up).
    static const std::string& ExToPathPart(DebugGamepadKey _key);
    // True when the control path ends with the key's path part.
    static bool ExMatchesControlPath(DebugGamepadKey _key, std::string_view _controlPath);
};

} // namespace Brindell::DebugTools
