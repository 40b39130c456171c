#include "engine/render/Image.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace
{
// Sets an environment variable (or removes it) for one scope.
class ScopedEnv
{
public:
    ScopedEnv(const char* _name, const char* _value) : m_name(_name)
    {
        if (const char* old = std::getenv(_name))
            m_old = old;
        if (_value != nullptr)
            ::setenv(_name, _value, 1);
        else
            ::unsetenv(_name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};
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
