#include "engine/render/Image.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace
{
using ScopedEnv = ZtTest::ScopedEnvironment;
} // namespace

TEST(WindowGame, WithoutADisplayTheWindowRefusesWithAClearMessage)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const auto result = ZtTest::RunGame({"--frames", "2"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("no window could be opened"), std::string::npos) << result.err;
}

TEST(WindowGame, ScreenshotOfTheLastFrameIsAPngOfTheWindowSize)
{
    ZtTest::TempDir folder;
    const auto path = (folder.Path() / "frame.png").string();
    const auto result = ZtTest::RunGame({"--frames", "3", "--size", "320x200", "--screenshot", path});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Engine::Image image;
    ASSERT_TRUE(Engine::Image::LoadPng(path, image));
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 200);
}

TEST(WindowGame, HeadlessScreenshotIsRefusedRatherThanFaked)
{
    ZtTest::TempDir folder;
    const auto result = ZtTest::RunGame({"--headless", "--frames", "1", "--screenshot", (folder.Path() / "x.png").string()});
    EXPECT_EQ(result.exitCode, 1);
}
