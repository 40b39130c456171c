#include "engine/render/Image.h"
#include "tests/support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using ScopedEnv = ZtTest::ScopedEnvironment;
} // namespace

TEST(WindowGame, WithoutADisplayTheWindowRefusesWithAClearMessage)
{
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Asked for a display driver, and with none asked for, where SDL would quietly draw off screen.
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)})
    {
        ScopedEnv chosen("SDL_VIDEODRIVER", driver);
        const auto result = ZtTest::RunGame({"--frames", "2"});
        EXPECT_EQ(result.exitCode, 1) << (driver != nullptr ? driver : "no driver");
        EXPECT_NE(result.err.find("no window could be opened: no display found"), std::string::npos)
            << result.err;
    }
    ScopedEnv chosen("SDL_VIDEODRIVER", nullptr);
    EXPECT_EQ(ZtTest::RunGame({"--headless", "--frames", "2"}).exitCode, 0);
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

TEST(WindowGame, TheDisplayStartsBeforeAnyOtherThreadRuns)
{
    // Starting the display may fork (the desktop's session bus): a thread running then, such as the content
    // read, can leave the child blocked on a lock and the window never opens.
    ZtTest::TempDir folder;
    const auto result = ZtTest::RunGame({"--frames", "2", "--data-dir", folder.Path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("other thread(s) run"), std::string::npos) << result.err;
}

TEST(WindowGame, TheWindowOpensOnTheLoadingScreenAndFadesIntoTheFirstScreen)
{
    // The loading screen's bar, three eighths along: its dark track, or gold once the load got past it.
    enum class Bar
    {
        Empty,
        Filled,
        Gone,
    };
    const auto barAt = [](const Engine::Image& _image)
    {
        const int y = _image.Height() / 2 + 40;
        const std::uint8_t* pixel =
            _image.Pixels().data() +
            (static_cast<std::size_t>(y) * _image.Width() + _image.Width() * 3 / 8) * 4;
        if (pixel[0] > 230 && pixel[1] > 190 && pixel[1] < 235 && pixel[2] < 120)
            return Bar::Filled;
        if (std::abs(pixel[0] - 43) < 6 && std::abs(pixel[1] - 46) < 6 && std::abs(pixel[2] - 61) < 6)
            return Bar::Empty;
        return Bar::Gone;
    };
    ZtTest::TempDir folder;
    const std::vector<std::pair<std::string, Bar>> frames = {
        {"1", Bar::Empty}, {"3", Bar::Filled}, {"30", Bar::Gone}};
    for (const auto& [count, bar] : frames)
    {
        const auto path = (folder.Path() / ("frame" + count + ".png")).string();
        const auto result =
            ZtTest::RunGame({"--frames", count, "--data-dir", folder.Path().string(), "--screenshot", path});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        Engine::Image image;
        ASSERT_TRUE(Engine::Image::LoadPng(path, image));
        EXPECT_EQ(barAt(image), bar) << "frame " << count;
    }
}

TEST(WindowGame, HeadlessScreenshotIsRefusedRatherThanFaked)
{
    ZtTest::TempDir folder;
    const auto result =
        ZtTest::RunGame({"--headless", "--frames", "1", "--screenshot", (folder.Path() / "x.png").string()});
    EXPECT_EQ(result.exitCode, 1);
}

TEST(RenderTextTool, DrawsATextIntoAPngThatIsNotBlank)
{
    ZtTest::TempDir folder;
    const auto path = (folder.Path() / "ja.png").string();
    const auto result =
        ZtTest::RunTool({"render-text", "--lang", "ja", "--text", "上にスワイプ", "--out", path});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("0 without a font"), std::string::npos) << result.out;
    Engine::Image image;
    ASSERT_TRUE(Engine::Image::LoadPng(path, image));
    int dark = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            dark += (image.At(x, y) >> 24) < 128 ? 1 : 0;
    EXPECT_GT(dark, 200) << "black ink on white";
}

TEST(RenderTextTool, RefusesMissingArgumentsAndReportsGlyphsWithoutAFont)
{
    EXPECT_EQ(ZtTest::RunTool({"render-text", "--text", "x"}).exitCode, 2);
    EXPECT_EQ(ZtTest::RunTool({"render-text", "--out", "x.png"}).exitCode, 2);
    EXPECT_EQ(ZtTest::RunTool({"render-text", "--text", "x", "--out", "x.png", "--font-size", "0"}).exitCode,
              2);
    ZtTest::TempDir folder;
    const auto result = ZtTest::RunTool(
        {"render-text", "--text", "a\xF3\xB0\x80\x80", "--out", (folder.Path() / "box.png").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("1 without a font"), std::string::npos) << result.out;
}

TEST(RenderTextTool, DrawsTheTranslationOfAKey)
{
    ZtTest::TempDir folder;
    const auto result = ZtTest::RunTool(
        {"render-text", "--lang", "fr", "--key", "token.red", "--out", (folder.Path() / "fr.png").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("5 glyphs"), std::string::npos) << "\"rouge\": " << result.out;
    EXPECT_EQ(
        ZtTest::RunTool({"render-text", "--lang", "xx", "--key", "token.right", "--out", "x.png"}).exitCode,
        1);
}

TEST(WindowGame, ARunOnASteppedClockDrawsTheSamePicturesEveryTime)
{
    // A recorded run replays: the level's rooms from its seed, time a frame per frame, and the effects
    // (particles, the auto-player's choices, the backdrop) from one fixed seed, so that two runs can be
    // compared pixel by pixel.
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script, "1.0 press 320 35\n1.1 release 320 35\n3.0 press 320 35\n3.1 release 320 35\n");
    std::vector<std::string> pictures;
    for (const char* run : {"first", "second"})
    {
        const auto shot = folder.Path() / (std::string(run) + ".png");
        const auto data = folder.Path() / run;
        const auto result =
            ZtTest::RunGame({"--stepped-clock", "--size", "640x360", "--level", "WorldTwists-8", "--seed",
                             "7", "--autoplay", "--frames", "240", "--data-dir", data.string(), "--script",
                             script.string(), "--screenshot", shot.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        pictures.push_back(ZtTest::ReadFile(shot));
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "two recorded runs drew different last frames";
}

TEST(WindowGame, WithoutASoundDeviceTheTerminalShowsOneClearWarningAndNoneOfTheSoundLibrarysOwn)
{
    // Held wherever no sound card answers (as on a build machine); with one, the game is heard and says
    // nothing about sound at all.
    ZtTest::TempDir folder;
    ZtTest::ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    ZtTest::ScopedEnvironment device("AUDIODEV", "zintar2-no-such-device");
    const auto result = ZtTest::RunGame({"--frames", "3", "--data-dir", folder.Path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("ALSA lib"), std::string::npos) << result.err;
    const std::size_t warning = result.err.find("audio: no sound device could be opened");
    ASSERT_NE(warning, std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("audio:", warning + 1), std::string::npos) << "one warning\n" << result.err;
}

TEST(WindowGame, NoShaderProgramIsBuiltAfterTheLoadingScreen)
{
    // A program built at its first draw holds that frame for tens of milliseconds: a whole level, its
    // continue offer (the solution arrows) and its end screens (the blurred backdrop) draw only what the
    // loading screen built.
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script,
                      "1.0 press 320 35\n1.1 release 320 35\n3.0 press 320 35\n3.1 release 320 35\n"
                      "36.0 press 320 35\n36.1 release 320 35\n");
    const auto result = ZtTest::RunGame({"--stepped-clock", "--size", "640x360", "--level", "WorldTwists-8",
                                         "--seed", "7", "--autoplay", "--frames", "1150", "--data-dir",
                                         (folder.Path() / "data").string(), "--script", script.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("play: continue offer 20"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("play: victory 20"), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find("was built at its first draw"), std::string::npos) << result.err;
}

TEST(WindowGame, AnAutoPlayedRunPlaysOnWhenAnotherWindowTakesTheFocus)
{
    // Unattended, nobody would hand the focus back: a window that opens beside it (a second run, a tool)
    // once stopped such a run on one room for good. Real windows on the display, where focus is given.
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display";
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script, "1.0 press 320 35\n1.1 release 320 35\n3.0 press 320 35\n3.1 release 320 35\n");
    ZtTest::CommandResult result;
    std::thread run(
        [&]
        {
            result = ZtTest::RunGame({"--stepped-clock", "--size", "640x360", "--level", "WorldTwists-8",
                                      "--seed", "7", "--autoplay", "--frames", "1150", "--data-dir",
                                      (folder.Path() / "data").string(), "--script", script.string()});
        });
    // While it plays, another window opens on the same display, takes the focus and closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto other = ZtTest::RunGame(
        {"--size", "320x200", "--frames", "20", "--data-dir", (folder.Path() / "other").string()});
    run.join();
    EXPECT_EQ(other.exitCode, 0) << other.err;
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("play: victory 20"), std::string::npos) << result.out;
}
