// The tool reports the desktop build's platform.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(PlatformTool, ThisDesktopIsStandaloneLinuxWithoutSubCategory)
{
    const auto result = ZtTest::RunTool({"platform"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "platform: Linux (linux)\ngroup: Standalone\nsub-category: none\n");
}
