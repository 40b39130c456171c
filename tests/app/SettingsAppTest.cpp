// The settings screen in the real game, driven by the keys: a choice made there is found again by the next
// run.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using ZtTest::RunGame;

TEST(SettingsApp, TheKeysTurnTheMusicOffAndTheNextRunKeepsIt)
{
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "keys.txt";
    // Down twice reaches the music switch; Return flips it; Escape closes the screen.
    ZtTest::WriteFile(script, "1.0 key down\n1.2 key down\n1.4 key return\n1.8 key escape\n");
    const auto run = RunGame({"--headless", "--frames", "90", "--data-dir", folder.Path().string(),
                              "--screen", "settings", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto values = [&]
    {
        const nlohmann::json file =
            nlohmann::json::parse(ZtTest::ReadFile(folder.Path() / "preferences.json"), nullptr, false);
        return file.is_object() ? file.value("values", nlohmann::json::object()) : nlohmann::json::object();
    };
    EXPECT_EQ(values().value("mutedMusic", nlohmann::json()), nlohmann::json({{"int", 1}}))
        << values().dump();
    EXPECT_FALSE(values().contains("mutedSounds")) << "only the music was touched";

    const auto again = RunGame({"--headless", "--frames", "5", "--data-dir", folder.Path().string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(values().value("mutedMusic", nlohmann::json()), nlohmann::json({{"int", 1}}))
        << values().dump();
}

TEST(SettingsApp, AnUnknownScreenNameIsSaidAndTheGameGoesOn)
{
    ZtTest::TempDir folder;
    const auto run = RunGame(
        {"--headless", "--frames", "20", "--data-dir", folder.Path().string(), "--screen", "nowhere"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("no screen named \"nowhere\""), std::string::npos) << run.err;
}
