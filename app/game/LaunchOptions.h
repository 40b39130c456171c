// The flags of the zintar2 executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zintar2Game
{

// The largest window side a desktop makes (SDL refuses more).
constexpr int MAX_WINDOW_SIDE = 16384;

struct LaunchOptions
{
    bool headless = false;
    int frames = -1; // -1: until the player quits
    std::string dataDir;
    std::string contentDir;
    std::string scriptFile;
    std::string screenshotFile;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool help = false;
    // The level to play at once (its id); empty: the main menu, from which the player chooses.
    std::string levelId;
    std::optional<int> seed;
    // A screen of the game's services opened over the first one ("settings", "credits", "rating"...).
    std::string screen;
    // Time moves one frame per frame even in the window (always so headless).
    bool steppedClock = false;
    // The auto-player answers every room by itself.
    bool autoplay = false;
    // --developer turns developer mode on (true), --no-developer off (false); it is stored.
    std::optional<bool> developerMode;
};

// Parses argv; on a bad flag returns nothing and sets _error.
std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& _words, std::string& _error);

const char* LaunchUsage();

} // namespace Zintar2Game
