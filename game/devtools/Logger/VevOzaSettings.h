// Tuning of the log spy, shipped with the game.
#pragma once

#include "brindell/Productivity/Runtime/ScopedSettings/ScopedSettings.h"

namespace Brindell::DebugTools
{

class VevOzaSettings : public Productivity::ScopedSettings<VevOzaSettings>
{
  public:
    std::string SettingsPath() const override { return "Brindell/VevOza"; }
    SettingsScope Scope() const override { return SettingsScope::GameProject; }
    // Repeats the values of the member initialisers below, so a new instance and a reset one
    // agree; change both places together.
    void Reset() override
    {
        enableVevOza = true;
        maxSameOccurrence = 150;
    }
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("enableVevOza", enableVevOza);
        _fields.Field("maxSameOccurrence", maxSameOccurrence);
    }

    bool enableVevOza = true;
    // An exclusive bound: HandleLog lists an occurrence only while its number is below it, so a
    // value of 1 lists nothing.
    int maxSameOccurrence = 150;
};

} // namespace Brindell::DebugTools
