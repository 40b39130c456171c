// What the machine is, for a feedback mail: the operating system, the processor and the graphics device.
// The graphics device is told by the renderer once its context exists; before that it is unknown.
#pragma once

#include <string>

namespace Engine::Services
{

class SystemInfo
{
  public:
    SystemInfo() = delete;

    // "Linux 6.1.0-18-amd64".
    static std::string OperatingSystem();
    static int ProcessorCount();
    // The processor's model name; "unknown" when the system does not say.
    static std::string ProcessorType();
    // Megahertz; 0 when unknown.
    static int ProcessorFrequency();

    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceVersion();
    // Megabytes; 0 when the driver does not say.
    static int GraphicsMemorySize();
    static void SetGraphicsDevice(std::string _name, std::string _version, int _memoryMegabytes);
};

} // namespace Engine::Services
