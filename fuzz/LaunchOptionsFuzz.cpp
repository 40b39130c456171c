// Feeds arbitrary bytes to the game's reader of its command line, the words separated by NUL bytes, and
// checks that a refusal says why and that what it accepts lies in range.
#include "app/game/LaunchOptions.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const bool quiet = []
    {
        Engine::Log::SetEchoEnabled(false);
        return true;
    }();
    (void)quiet;
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < _size; ++i)
    {
        if (_data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(_data[i]));
    }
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
