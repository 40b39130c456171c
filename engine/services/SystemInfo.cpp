/*
 * Answers questions about the machine from three sources: uname for the system, SDL for the
 * processor count and /proc/cpuinfo for the processor's details. Graphics values are only stored
 * here, and keep their defaults until SetGraphicsDevice replaces them.
 */
#include "engine/services/SystemInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cmath>
#include <fstream>

namespace Engine::Services
{
namespace
{
struct Graphics
{
    std::string name = "unknown";
    std::string version = "unknown";
    int memory = 0;
};

Graphics& Device()
{
    static Graphics graphics;
    return graphics;
}

// The value of the first "name : value" line of /proc/cpuinfo with that name.
std::string CpuInfo(const std::string& _name)
{
    // If the file cannot be opened, the first getline fails and the result is empty, which callers
    // turn into "unknown" or 0.
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line))
    {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        // Names are padded before the colon: "cpu MHz", two tabs and ": 2400.000" give the key
        // "cpu MHz" and the value "2400.000".
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.pop_back();
        if (key != _name)
            continue;
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.erase(value.begin());
        // Returns at the first match, so on a machine with several processors the first one listed
        // answers.
        return value;
    }
    return {};
}
} // namespace

std::string SystemInfo::OperatingSystem()
{
    utsname names{};
    if (uname(&names) != 0)
        return SDL_GetPlatform();
    return std::string(names.sysname) + " " + names.release;
}

int SystemInfo::ProcessorCount()
{
    return SDL_GetCPUCount();
}

std::string SystemInfo::ProcessorType()
{
    const std::string model = CpuInfo("model name");
    return model.empty() ? "unknown" : model;
}

int SystemInfo::ProcessorFrequency()
{
    const std::string megahertz = CpuInfo("cpu MHz");
    if (megahertz.empty())
        return 0;
    char* end = nullptr;
    const double value = std::strtod(megahertz.c_str(), &end);
    // strtod leaves end at the start when it finds no number. Text such as "2399.6" is rounded to
    // 2400; zero, negative and non-finite values give 0.
    return end != megahertz.c_str() && std::isfinite(value) && value > 0.0
               ? static_cast<int>(std::lround(value))
               : 0;
}

std::string SystemInfo::GraphicsDeviceName()
{
    return Device().name;
}

std::string SystemInfo::GraphicsDeviceVersion()
{
    return Device().version;
}

int SystemInfo::GraphicsMemorySize()
{
    return Device().memory;
}

void SystemInfo::SetGraphicsDevice(std::string _name, std::string _version, int _memoryMegabytes)
{
    Device() = Graphics{std::move(_name), std::move(_version), _memoryMegabytes};
}

} // namespace Engine::Services
