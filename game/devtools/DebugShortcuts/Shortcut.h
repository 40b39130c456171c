// A developer command: a name, an optional keyboard chord, the platform groups it is offered on
// and a repeat rule for a held chord.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"
#include "engine/backend/InputEvent.h"
#include "game/devtools/DebugShortcuts/DebugGamepadKey.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindell::DebugTools
{

class Shortcut
{
  public:
    Shortcut(std::optional<std::string> _category, std::string _name, std::function<void()> _action,
             std::function<void(float)> _actionFloat = nullptr,
             std::function<void(glm::vec2)> _actionVector2 = nullptr,
             Platforms::PlatformGroup _allowedPlatformGroups = Platforms::PlatformGroup::None,
             float _delayBetweenActions = 0.0f, std::vector<Engine::Key> _keyCodes = {});

    std::vector<Engine::Key> keyCodes;
    std::vector<DebugGamepadKey> gamepadKeyCodes;
    std::string name;
    Platforms::PlatformGroup allowedPlatformGroups;
    std::function<void()> action;
    std::function<void(float)> actionFloat;
    std::function<void(glm::vec2)> actionVector2;
    std::optional<std::string> category;
    float delayBetweenActions;
    float lastCalledAt = -1.0f;
    int lastCallTriedAtFrame = -1;

    bool HasNoParamCallback() const { return static_cast<bool>(action); }
    // The group has no flag outside the allowed ones: the group None accepts every shortcut.
    bool IsValidForPlatformGroup(Platforms::PlatformGroup _group) const;
    bool ValidForCurrentPlatform() const;
    // "[Tab + F5]"; "[]" for an empty chord.
    std::string ShortCutKeyCodes() const;
    std::string ToString() const { return name + " :\t\t" + ShortCutKeyCodes(); }

    // Runs the callbacks when the repeat rule allows; the attempt's frame is kept either way.
    void TryCallAction(glm::vec2 _value);
    bool IsDelayConditionOk() const;
};

// The group of the platform the game runs on.
Platforms::PlatformGroup CurrentPlatformGroup();

// The name of a key as chord labels write it.
std::string ExKeyName(Engine::Key _key);

} // namespace Brindell::DebugTools
