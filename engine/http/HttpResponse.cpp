// Header lookup of a finished response.
#include "engine/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Engine
{

std::optional<std::string> HttpResponse::GetHeader(std::string_view _name) const
{
    // Names must match in full: std::ranges::equal also fails on differing lengths, so "Content"
    // does not find "Content-Type".
    const auto sameName = [_name](const std::string& _candidate)
    {
        return std::ranges::equal(_candidate, _name,
                                  [](char _a, char _b) {
                                      // std::tolower is defined only for unsigned char values and
                                      // EOF, so a byte above 127 must not reach it as a negative
                                      // char.
                                      return std::tolower(static_cast<unsigned char>(_a)) ==
                                             std::tolower(static_cast<unsigned char>(_b));
                                  });
    };
    for (const auto& [name, value] : headers)
        if (sameName(name))
            return value;
    return std::nullopt;
}

} // namespace Engine
