// The settings screen in the real game, driven by the keys: a choice made there is found again by the next
// run.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using ZtTest::RunGame;

// Two runs of the game share one data folder, and the test reads the preferences file after each.
// The first run is driven by a key script, the second gets no script, so a value still there after
// it has outlived the run that wrote it.
TEST(SettingsApp, TheKeysTurnTheMusicOffAndTheNextRunKeepsIt)
{
    ZtTest::TempDir folder;
    // The script lives in the same temporary folder the game uses as its data folder, so both go
    // away together.
    const auto script = folder.Path() / "keys.txt";
    // Down twice reaches the music switch; Return flips it; Escape closes the screen.
    ZtTest::WriteFile(script, "1.0 key down\n1.2 key down\n1.4 key return\n1.8 key escape\n");
    const auto run = RunGame({"--headless", "--frames", "90", "--data-dir", folder.Path().string(),
                              "--screen", "settings", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A lambda and not a stored value: each call reads the file afresh, so the checks after the
    // second run see what that run left behind.
    const auto values = [&]
    {
        // With the last argument false, a text that does not parse gives a discarded value instead
        // of an exception. That value is no object, so the lambda answers an empty object and the
        // check below fails with a readable message.
        const nlohmann::json file =
            nlohmann::json::parse(ZtTest::ReadFile(folder.Path() / "preferences.json"), nullptr, false);
        return file.is_object() ? file.value("values", nlohmann::json::object()) : nlohmann::json::object();
    };
    // A missing entry comes back as null, which differs from {"int": 1}; an unwritten switch
    // therefore fails here just as a wrong one does. Numbers are stored wrapped in an object that
    // names their type.
    EXPECT_EQ(values().value("mutedMusic", nlohmann::json()), nlohmann::json({{"int", 1}}))
        << values().dump();
    EXPECT_FALSE(values().contains("mutedSounds")) << "only the music was touched";

    // Only the data folder is carried over. A start that wrote default values over the file would
    // show up in the check below.
    const auto again = RunGame({"--headless", "--frames", "5", "--data-dir", folder.Path().string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(values().value("mutedMusic", nlohmann::json()), nlohmann::json({{"int", 1}}))
        << values().dump();
}

// A wrong screen name is no reason to stop: the run must end with status 0 and still name the
// screen on the error output.
TEST(SettingsApp, AnUnknownScreenNameIsSaidAndTheGameGoesOn)
{
    ZtTest::TempDir folder;
    const auto run = RunGame(
        {"--headless", "--frames", "20", "--data-dir", folder.Path().string(), "--screen", "nowhere"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("no screen named \"nowhere\""), std::string::npos) << run.err;
}

// Each row plays five taps on one window corner and then reads from the preferences whether the
// shortcut was switched on. The rows vary one thing at a time around the first: tap length, window
// shape, pace and developer mode.
TEST(SettingsApp, FiveQuickTapsOnTheHiddenCornerOpenTheDeveloperMenuInDeveloperModeOnly)
{
    struct Case
    {
        const char* name;
        bool developer;
        const char* size;
        // In both window shapes the point lies ten pixels in from the right and bottom edges: 1280
        // - 1270 and 720 - 710, or 720 - 710 and 1280 - 1270. It must change along with the size.
        int cornerX;
        int cornerY;    // from the top: the corner lies at the bottom right
        // Five taps have four gaps: 0.15 spreads the presses over 0.6 seconds and must still open
        // the menu, while 0.6 spreads them over 2.4 seconds and must not.
        double apart;   // seconds between taps
        double holding; // seconds between a press and its release: 0 is both in one frame
        bool opens;
    };
    for (const Case& c : {
             Case{"taps quicker than a frame", true, "1280x720", 1270, 710, 0.1, 0.0, true},
             Case{"taps a few frames long", true, "1280x720", 1270, 710, 0.15, 0.05, true},
             Case{"in a portrait window", true, "720x1280", 710, 1270, 0.1, 0.0, true},
             Case{"too slow for a burst", true, "1280x720", 1270, 710, 0.6, 0.05, false},
             Case{"without developer mode", false, "1280x720", 1270, 710, 0.1, 0.0, false},
         })
    {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so that a shortcut stored by one row cannot make a later
        // row look switched on.
        ZtTest::TempDir folder;
        const auto script = folder.Path() / "taps.txt";
        std::string taps;
        for (int tap = 0; tap < 5; ++tap)
        {
            // The first press comes one second in; with 0.1 between taps the presses fall at 1.0,
            // 1.1, 1.2, 1.3 and 1.4.
            const double at = 1.0 + tap * c.apart;
            const std::string corner =
                " " + std::to_string(c.cornerX) + " " + std::to_string(c.cornerY) + "\n";
            // The press line is written before its release, which keeps their order when holding
            // is 0 and both carry the same time.
            taps +=
                std::to_string(at) + " press" + corner + std::to_string(at + c.holding) + " release" + corner;
        }
        ZtTest::WriteFile(script, taps);
        // The mode is passed outright in both directions, so the result does not hang on the
        // game's default.
        const auto run = RunGame({c.developer ? "--developer" : "--no-developer", "--headless", "--size",
                                  c.size, "--frames", "300", "--data-dir", folder.Path().string(), "--screen",
                                  "settings", "--script", script.string()});
        // A failed assertion here leaves the whole test, so the rows after it are not run.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json file =
            nlohmann::json::parse(ZtTest::ReadFile(folder.Path() / "preferences.json"), nullptr, false);
        const nlohmann::json values =
            file.is_object() ? file.value("values", nlohmann::json::object()) : nlohmann::json::object();
        // An absent entry counts as 0: the rows that must not open pass whether nothing or a 0 was
        // stored, while the others need a stored 1.
        EXPECT_EQ(values.value("DEBUG_SHORTCUT_ACTIVATED", nlohmann::json({{"int", 0}})),
                  nlohmann::json({{"int", c.opens ? 1 : 0}}))
            << values.dump();
    }
}

// No screen is named on the command line here, unlike in the tests above: the settings have to be
// reached by a press on the landing itself.
TEST(SettingsApp, ANewPlayerReachesTheSettingsFromTheLandingBeforeAnythingIsPlayed)
{
    // The menu's own settings button waits for the second level; the landing's gear, bottom left, does
    // not. Through it the music goes off, and Escape leaves the player on the landing, tutorial unstarted.
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "gear.txt";
    ZtTest::WriteFile(script, "1.0 press 50 670\n1.1 release 50 670\n1.6 key down\n1.8 key down\n2.0 key "
                              "return\n2.4 key escape\n");
    const auto run = RunGame(
        {"--headless", "--frames", "200", "--data-dir", folder.Path().string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json file =
        nlohmann::json::parse(ZtTest::ReadFile(folder.Path() / "preferences.json"), nullptr, false);
    // This has to stop the test, because asking a value that is no object for a member throws.
    ASSERT_TRUE(file.is_object()) << "no preferences written";
    EXPECT_EQ(file.value("values", nlohmann::json::object()).value("mutedMusic", nlohmann::json()),
              nlohmann::json({{"int", 1}}));
    // The output would carry this line had a level been started on the way.
    EXPECT_EQ(run.out.find("play: level"), std::string::npos) << run.out;
}
