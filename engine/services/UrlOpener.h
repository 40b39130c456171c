// Opens a web page or a mail link with the system's own handler (browser, mail program). Only https:,
// http: and mailto: links are handed over; anything else is refused and logged. Tests put a recording
// handler in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Services
{

class UrlOpener
{
  public:
    UrlOpener() = delete;

    using Handler = std::function<bool(const std::string& _url)>;

    // False when the link was refused or the system could not open it.
    static bool Open(const std::string& _url);
    static bool IsOpenableScheme(std::string_view _url);
    // Null puts the system's handler back.
    static void SetHandler(Handler _handler);
};

} // namespace Engine::Services
