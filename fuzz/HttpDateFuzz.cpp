// Feeds arbitrary bytes to the reader of a server's Date header, and checks that a date it accepts is a
// real one that reads back the same.
#include "brindell/Productivity/Runtime/InternetChecker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    using Brindell::Productivity::InternetChecker;
    const std::string_view header(reinterpret_cast<const char*>(_data), _size);
    if (const auto date = InternetChecker::ParseHttpDate(header))
    {
        if (!date->IsValid() || Engine::DateTime::FromUnixSeconds(date->ToUnixSeconds()) != *date)
            std::abort();
        (void)date->ToString();
    }
    if (const auto local = InternetChecker::ParseServerDate(header))
        (void)local->ToString();
    return 0;
}
