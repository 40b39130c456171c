// The menu's transitions in the window, caught mid-way on a stepped clock as a player sees them: a row
// that goes leaves nothing of itself over the one that comes.
#include "engine/render/Image.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// A profile that has won the first two levels, as the main button alone wins them: the level select then
// shows the collections button.
void WinTheFirstTwoLevels(const std::filesystem::path& _dataDir)
{
    const auto script = _dataDir / "win.txt";
    std::ostringstream presses;
    for (int press = 0; press < 24; ++press)
        presses << 0.5 + 2.0 * press << " key return\n";
    ZtTest::WriteFile(script, presses.str());
    const auto run = ZtTest::RunGame({"--headless", "--autoplay", "--frames", "1500", "--data-dir",
                                      _dataDir.string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.out.find("menu: selected WorldBasics-3"), std::string::npos) << run.out;
}

// Pixels as bright as white text in the part of the picture between those fractions of its width and height.
int WhitePixels(const Engine::Image& _image, float _left, float _right, float _top, float _bottom)
{
    int count = 0;
    for (int y = static_cast<int>(_top * _image.Height()); y < static_cast<int>(_bottom * _image.Height());
         ++y)
        for (int x = static_cast<int>(_left * _image.Width()); x < static_cast<int>(_right * _image.Width());
             ++x)
        {
            const std::uint32_t rgba = _image.At(x, y);
            if (((rgba >> 24) & 0xFF) >= 200 && ((rgba >> 16) & 0xFF) >= 200 && ((rgba >> 8) & 0xFF) >= 200)
                ++count;
        }
    return count;
}
} // namespace

TEST(MenuTransitionScreen, TheCollectionLeftBehindTakesItsPricesWithIt)
{
    ZtTest::TempDir folder;
    WinTheFirstTwoLevels(folder.Path());
    // Play, the collections button beside the settings, then Down for the backgrounds: the characters'
    // row goes back into the distance as the backgrounds come from behind the camera. The picture is the
    // frame when the backgrounds have come to rest, before the switch has ended.
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script, "1 key return\n3 press 125 670\n3.05 release 125 670\n6 key down\n6.8 quit\n");
    const auto shot = folder.Path() / "switch.png";
    const auto run =
        ZtTest::RunGame({"--stepped-clock", "--size", "1280x720", "--data-dir", folder.Path().string(),
                         "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.out.find("menu: section collections"), std::string::npos) << run.out;
    Engine::Image image;
    ASSERT_TRUE(Engine::Image::LoadPng(shot.string(), image));
    // Above the backgrounds, right of the selection frame, there is only the backdrop: the characters'
    // prices once hung there, small and white, over the row that had taken their place.
    EXPECT_EQ(WhitePixels(image, 0.6f, 1.0f, 0.26f, 0.305f), 0);
}
