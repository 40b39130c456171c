// The repeat rule: a fresh press always runs; attempts on consecutive frames (a held chord) run
// again only after the delay, and a negative delay never repeats.
#include "game/devtools/DebugShortcuts/Shortcut.h"

#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "engine/core/Time.h"

namespace Brindell::DebugTools
{

Shortcut::Shortcut(std::optional<std::string> _category, std::string _name, std::function<void()> _action,
                   std::function<void(float)> _actionFloat, std::function<void(glm::vec2)> _actionVector2,
                   Platforms::PlatformGroup _allowedPlatformGroups, float _delayBetweenActions,
                   std::vector<Engine::Key> _keyCodes)
    : keyCodes(std::move(_keyCodes)), name(std::move(_name)), allowedPlatformGroups(_allowedPlatformGroups),
      action(std::move(_action)), actionFloat(std::move(_actionFloat)),
      actionVector2(std::move(_actionVector2)), category(std::move(_category)),
      delayBetweenActions(_delayBetweenActions)
{
}

bool Shortcut::IsValidForPlatformGroup(Platforms::PlatformGroup _group) const
{
    // Clears the allowed bits from the group and accepts it if nothing is left. With allowed bits
    // 3, group 2 gives 2 & ~3 = 0 and passes, while group 4 leaves 4 and is refused.
    return (static_cast<int>(_group) & ~static_cast<int>(allowedPlatformGroups)) == 0;
}

Platforms::PlatformGroup CurrentPlatformGroup()
{
    return Platforms::PlatformGroupExtensions::FromRuntimePlatform(
        Platforms::PlatformEnvironment::RunningPlatform());
}

bool Shortcut::ValidForCurrentPlatform() const
{
    return IsValidForPlatformGroup(CurrentPlatformGroup());
}

std::string ExKeyName(Engine::Key _key)
{
    switch (_key)
    {
    case Engine::Key::Up:
        return "UpArrow";
    case Engine::Key::Down:
        return "DownArrow";
    case Engine::Key::Left:
        return "LeftArrow";
    case Engine::Key::Right:
        return "RightArrow";
    case Engine::Key::Space:
        return "Space";
    case Engine::Key::Escape:
        return "Escape";
    case Engine::Key::Return:
        return "Return";
    case Engine::Key::Backspace:
        return "Backspace";
    case Engine::Key::Tab:
        return "Tab";
    case Engine::Key::F1:
        return "F1";
    case Engine::Key::F2:
        return "F2";
    case Engine::Key::F3:
        return "F3";
    case Engine::Key::F4:
        return "F4";
    case Engine::Key::F5:
        return "F5";
    case Engine::Key::F12:
        return "F12";
    case Engine::Key::Other:
        break;
    }
    // Keys outside the list are labelled "None"; a new key needs its own case to show up in chord
    // labels.
    return "None";
}

std::string Shortcut::ShortCutKeyCodes() const
{
    std::vector<std::string> names;
    for (Engine::Key key : keyCodes)
        names.push_back(ExKeyName(key));
    // Gamepad names are a fallback: one keyboard key is enough to leave them out of the label.
    if (keyCodes.empty())
        for (DebugGamepadKey key : gamepadKeyCodes)
            names.emplace_back(DebugGamepadKeyExtensions::ExName(key));
    std::string label;
    for (std::size_t i = 0; i < names.size(); ++i)
        label += (i == 0 ? "" : " + ") + names[i];
    return "[" + label + "]";
}

bool Shortcut::IsDelayConditionOk() const
{
    if (delayBetweenActions == 0.0f)
        return true;
    // An attempt that does not directly follow one on the previous frame counts as a fresh press
    // and skips the delay.
    if (lastCallTriedAtFrame != static_cast<int>(Engine::Time::frameCount) - 1)
        return true;
    // With a delay of 0.5 and a last call at 10.0 s, a held chord is refused at 10.3 and runs
    // again at 10.6. A negative delay fails the first test whatever the time.
    return delayBetweenActions > 0.0f &&
           static_cast<float>(Engine::Time::unscaledTime) - lastCalledAt > delayBetweenActions;
}

void Shortcut::TryCallAction(glm::vec2 _value)
{
    if (IsDelayConditionOk())
    {
        // The callbacks are not alternatives: each one that is set runs, the float one with the x
        // component.
        if (action)
            action();
        if (actionFloat)
            actionFloat(_value.x);
        if (actionVector2)
            actionVector2(_value);
        // Set only after a run, so refused attempts do not push the next repeat further away.
        lastCalledAt = static_cast<float>(Engine::Time::unscaledTime);
    }
    // Stored for refused attempts too; otherwise the next frame of a held chord would look like a
    // fresh press and bypass the delay.
    lastCallTriedAtFrame = static_cast<int>(Engine::Time::frameCount);
}

} // namespace Brindell::DebugTools
