// The cloud copy of the profile. This game keeps no cloud store: the facade says it is not supported,
// and nothing ever leaves the device.
#pragma once

#include "game/profile/PlayerState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::SaveSystem
{

class CloudSave
{
  public:
    CloudSave() = delete;

    static constexpr std::string_view PREFNAME_CLOUD_SAVE_ENABLED = "cloudSaveEnabled";
    static constexpr bool PREFDEFAULT_CLOUD_SAVE_ENABLED = true;

    static bool IsSupported() { return false; }
    // The settings screen's switch, kept in the stored preferences.
    static bool IsEnabled();
    static void SetEnabled(bool _enabled);

    // Encodes the profile (an encoding error is logged) and sends nothing: always false.
    static bool SaveToCloud(const PlayerState& _state);
    static std::unique_ptr<PlayerState> LoadFromCloud() { return nullptr; }
    static bool NativeSaveToCloud(std::string_view) { return false; }
    static std::optional<std::string> NativeLoadFromCloud() { return std::nullopt; }
};

} // namespace Brindell::Zintar2::SaveSystem
