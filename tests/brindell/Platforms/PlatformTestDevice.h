// Puts the platform layer on a pretend device for one test and restores the real one afterwards.
#pragma once

#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"
#include "brindell/Platforms/Runtime/RuntimePlatformSubCategoryExtensions.h"

#include <string>

namespace ZtTest
{

// Works through static platform calls, so the pretend answers hold for the whole process while the
// object lives. Keep one alive at a time: the destructor goes back to the production override
// value, not to whatever was set before.
class PretendDevice
{
  public:
    explicit PretendDevice(Brindell::Platforms::Platform _platform, std::string _model = "",
                           Brindell::Platforms::DisplayMetrics _metrics = {}, std::string _override = "none")
    {
        using namespace Brindell::Platforms;
        PlatformEnvironment::Answers answers;
        answers.runningPlatform = [_platform] { return _platform; };
        // Reads the member at call time, so a test may change model after construction and count
        // the reads that follow.
        answers.deviceModel = [this]
        {
            ++modelReads;
            return model;
        };
        answers.displayMetrics = [_metrics]() -> std::optional<DisplayMetrics> { return _metrics; };
        answers.moveTaskToBack = [this] { ++tasksMovedToBack; };
        answers.systemMemoryMegabytes = [this] { return memoryMegabytes; };
        model = std::move(_model);
        PlatformEnvironment::Override(std::move(answers));
        PlatformOverride::LoadOverride(_override);
        // Comes after the new answers are in place, so that the next detection is made from them
        // and not from a remembered result.
        RuntimePlatformSubCategoryExtensions::ForgetDetections();
        PlatformOverrideFallbacks::SetInstance({});
    }
    ~PretendDevice()
    {
        using namespace Brindell::Platforms;
        PlatformEnvironment::ClearOverride();
        PlatformOverride::LoadOverride(PlatformOverride::PLATFORM_OVERRIDE_PROD_VALUE);
        RuntimePlatformSubCategoryExtensions::ForgetDetections();
        PlatformOverrideFallbacks::SetInstance({});
    }
    // The installed answers hold this object's address, so a copy would leave them pointing at the
    // first one.
    PretendDevice(const PretendDevice&) = delete;
    PretendDevice& operator=(const PretendDevice&) = delete;

    std::string model;
    int modelReads = 0;
    int tasksMovedToBack = 0;
    int memoryMegabytes = 4096;
};

} // namespace ZtTest
