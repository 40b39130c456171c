/*
 * Checks that the static Device queries answer from the running application's backend, with a
 * positive density even when the screen reports 0, and that overridden locales take precedence.
 */
#include "engine/device/Device.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(DeviceInfo, ReadsTheRunningBackendAndNeverReportsZeroDensity)
{
    ScreenInfo screen;
    screen.width = 1080;
    screen.height = 1920;
    screen.dpi = 0.0f;
    Application application(std::make_unique<HeadlessBackend>(screen));
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_GT(Device::Dpi(), 0.0f);
    EXPECT_EQ(Device::SystemLanguage(), "en");

    Device::OverridePreferredLocales({"fa-IR", "en-US"});
    EXPECT_EQ(Device::SystemLanguage(), "fa");
    // The overrides are static and would otherwise outlive this test.
    Device::ClearOverrides();
}
