/*
 * Reads the command line in one pass over its words into a LaunchOptions that starts from its
 * defaults. A flag either sets a field directly or takes the following word as its value; numbers
 * must read completely and pass a range check. The first problem ends the parse with a message and
 * no options, so a caller never sees a half-filled result. When a flag is repeated, the last one
 * wins.
 */
#include "LaunchOptions.h"

#include <charconv>

namespace Zintar2Game
{
namespace
{
// from_chars stops at the first character that is not a digit and still reports success, so the
// end pointer is compared too: "12a" is refused, although _value already holds 12. Numbers too
// large for an int are refused as well. Use _value only when this returns true.
bool ToInt(const std::string& _text, int& _value)
{
    auto [ptr, ec] = std::from_chars(_text.data(), _text.data() + _text.size(), _value);
    return !_text.empty() && ec == std::errc() && ptr == _text.data() + _text.size();
}
} // namespace

const char* LaunchUsage()
{
    return "usage: zintar2 [OPTIONS]\n"
           "  --headless            run without a window (stepped clock, no display, no network)\n"
           "  --frames N            run N frames, then exit\n"
           "  --data-dir DIR        keep the profile and preferences in DIR\n"
           "  --content DIR         read the authored content from DIR\n"
           "  --script FILE         feed scripted input from FILE\n"
           "  --screenshot FILE     save the last frame as a PNG\n"
           "  --fullscreen          start in full screen\n"
           "  --size WIDTHxHEIGHT   window size (default 1280x720)\n"
           "  --level ID            play that level at once (default: the main menu)\n"
           "  --seed N              the level's rooms from this seed\n"
           "  --screen NAME         open a screen over the first one: settings, credits, rating, consent,\n"
           "                        age, low-power, or daily-gift (with --level)\n"
           "  --stepped-clock       in the window too, time moves one frame per frame, the network is left\n"
           "                        alone and effects draw from a fixed seed, as headless (recorded runs)\n"
           "  --autoplay            the auto-player answers every room (to the first star)\n"
           "  --developer           turn developer mode on (kept): F1 opens the developer menu\n"
           "  --no-developer        turn developer mode off (kept)\n"
           "  --help                this text\n";
}

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& _words, std::string& _error)
{
    LaunchOptions options;
    for (std::size_t i = 0; i < _words.size(); ++i)
    {
        const std::string& word = _words[i];
        // Takes the next word as it stands, even one that begins with dashes. It advances the
        // loop's own index, so the value is not then read as a flag.
        auto next = [&](std::string& _into)
        {
            if (i + 1 >= _words.size())
            {
                _error = word + " needs a value";
                return false;
            }
            _into = _words[++i];
            return true;
        };
        std::string value;
        if (word == "--headless")
            options.headless = true;
        else if (word == "--developer")
            options.developerMode = true;
        else if (word == "--no-developer")
            options.developerMode = false;
        else if (word == "--fullscreen")
            options.fullscreen = true;
        else if (word == "--help" || word == "-h")
            options.help = true;
        else if (word == "--stepped-clock")
            options.steppedClock = true;
        else if (word == "--autoplay")
            options.autoplay = true;
        else if (word == "--frames")
        {
            if (!next(value))
                return std::nullopt;
            // Negative counts are refused, which keeps the default of -1 free to mean a run
            // without a limit. Zero is accepted.
            if (!ToInt(value, options.frames) || options.frames < 0)
            {
                _error = "--frames: not a frame count: " + value;
                return std::nullopt;
            }
        }
        else if (word == "--data-dir")
        {
            if (!next(options.dataDir))
                return std::nullopt;
        }
        else if (word == "--content")
        {
            if (!next(options.contentDir))
                return std::nullopt;
        }
        else if (word == "--screen")
        {
            if (!next(options.screen))
                return std::nullopt;
        }
        else if (word == "--level")
        {
            if (!next(options.levelId))
                return std::nullopt;
        }
        else if (word == "--seed")
        {
            // Read into a local first because options.seed is optional: it stays unset unless a
            // seed has passed both checks. Negative seeds other than -1 are accepted, while
            // 3000000000 does not fit a 32-bit int and is refused.
            int seed = 0;
            if (!next(value))
                return std::nullopt;
            if (!ToInt(value, seed))
            {
                _error = "--seed: not a seed: " + value;
                return std::nullopt;
            }
            // A seed of -1 makes the randomizer take its seed from the clock: no fixed run at all.
            if (seed == -1)
            {
                _error = "--seed: -1 is not a fixed seed (any other 32-bit number is)";
                return std::nullopt;
            }
            options.seed = seed;
        }
        else if (word == "--script")
        {
            if (!next(options.scriptFile))
                return std::nullopt;
        }
        else if (word == "--screenshot")
        {
            if (!next(options.screenshotFile))
                return std::nullopt;
        }
        else if (word == "--size")
        {
            if (!next(value))
                return std::nullopt;
            const auto x = value.find('x');
            // The test for a missing x must come first: npos + 1 wraps to 0, so a plain "720"
            // would otherwise read as 720x720. For "1280x720" the x is at 4, giving "1280" and
            // "720". A second x is left in the height text, which then fails to read.
            if (x == std::string::npos || !ToInt(value.substr(0, x), options.width) ||
                !ToInt(value.substr(x + 1), options.height) || options.width <= 0 || options.height <= 0)
            {
                _error = "--size: expected WIDTHxHEIGHT: " + value;
                return std::nullopt;
            }
            // No desktop makes windows larger than this.
            if (options.width > MAX_WINDOW_SIDE || options.height > MAX_WINDOW_SIDE)
            {
                _error = "--size: a window is at most " + std::to_string(MAX_WINDOW_SIDE) + "x" +
                         std::to_string(MAX_WINDOW_SIDE) + " pixels: " + value;
                return std::nullopt;
            }
        }
        else
        {
            _error = "unknown option: " + word;
            return std::nullopt;
        }
    }
    // Flags that conflict with each other are not checked here. Help is only recorded, so a bad
    // word after --help still makes the parse fail.
    return options;
}

} // namespace Zintar2Game
