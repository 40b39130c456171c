/*
 * Passes a link on only after its scheme is accepted, then to an installed handler or, without
 * one, to SDL. The result tells whether the link was taken.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace Engine::Services
{
namespace
{
UrlOpener::Handler& CurrentHandler()
{
    static UrlOpener::Handler handler;
    return handler;
}
} // namespace

bool UrlOpener::IsOpenableScheme(std::string_view _url)
{
    std::string lower(_url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return (lower.starts_with("https://") && _url.size() > 8) ||
           (lower.starts_with("http://") && _url.size() > 7) ||
           (lower.starts_with("mailto:") && _url.size() > 7);
}

bool UrlOpener::Open(const std::string& _url)
{
    if (!IsOpenableScheme(_url))
    {
        Log::Warning("UrlOpener.Open: only web pages and mail links are opened, not \"" + _url + "\"");
        return false;
    }
    // Runs after the scheme check, so a recording handler does not see refused links.
    if (const Handler& handler = CurrentHandler())
        return handler(_url);
    if (SDL_OpenURL(_url.c_str()) != 0)
    {
        Log::Warning(std::string("UrlOpener.Open: the system could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(Handler _handler)
{
    CurrentHandler() = std::move(_handler);
}

} // namespace Engine::Services
