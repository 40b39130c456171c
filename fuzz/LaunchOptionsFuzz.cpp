// Feeds arbitrary bytes to the game's reader of its command line, the words separated by NUL bytes, and
// checks that a refusal says why and that what it accepts lies in range.
#include "app/game/LaunchOptions.h"
#include "fuzz/FuzzWords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    std::vector<std::string> words = FuzzWords(_data, _size);
    std::string error;
    const auto options = Zintar2Game::ParseLaunchOptions(words, error);
    if (!options)
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (options->frames < -1 || options->width < 1 || options->height < 1 ||
        options->width > Zintar2Game::MAX_WINDOW_SIDE || options->height > Zintar2Game::MAX_WINDOW_SIDE)
        std::abort();
    return 0;
}
