// Tuning of the tagged logger, shipped with the game.
#pragma once

#include "brindell/Productivity/Runtime/ScopedSettings/ScopedSettings.h"

namespace Brindell::DebugTools
{

class LogRSettings : public Productivity::ScopedSettings<LogRSettings>
{
  public:
    std::string SettingsPath() const override { return "Brindell/LogR"; }
    SettingsScope Scope() const override { return SettingsScope::GameProject; }
    void Reset() override { cacheSize = 1024; }
    void Transfer(Engine::AssetFields& _fields) { _fields.Field("cacheSize", cacheSize); }

    int cacheSize = 1024;
};

} // namespace Brindell::DebugTools
