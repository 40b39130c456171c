// Feeds arbitrary bytes to the game's --script reader, and checks what it accepts: events in time order.
#include "app/game/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    std::string error;
    const auto events =
        Zintar2Game::ParseInputScript(std::string(reinterpret_cast<const char*>(_data), _size), error);
    if (!events)
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (std::size_t i = 1; i < events->size(); ++i)
        if ((*events)[i].time < (*events)[i - 1].time)
            std::abort();
    return 0;
}
