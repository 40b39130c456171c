// Turns the device indexes of per-device statistics into device identifiers and back, so that two
// copies of a profile can be merged without counting a device twice.
#pragma once

#include <string>

namespace Brindell::Zintar2::SaveSystem
{

class IDeviceGUIDProvider
{
  public:
    virtual ~IDeviceGUIDProvider() = default;

    // This device's identifier.
    virtual std::string DeviceGUID() = 0;
    virtual int DeviceGUIDIndex() = 0;
    // The identifier's position in the known devices, appended when it is new.
    virtual int GetDeviceGUIDIndex(const std::string& _identifier) = 0;
    // Empty for an index that names no known device.
    virtual std::string GetDeviceGUIDFromIndex(int _index) const = 0;
};

} // namespace Brindell::Zintar2::SaveSystem
