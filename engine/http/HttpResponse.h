// What a finished HTTP request reports: how it ended, the status code, the response headers and body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

enum class HttpResult
{
    Success,
    // No answer: no connection, a time-out, a broken transfer, a refused redirect.
    ConnectionError,
    // The server answered with a status of 400 or more.
    ProtocolError,
};

struct HttpResponse
{
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;
    // Empty on success; otherwise what went wrong, for the log and for callers that tell errors apart.
    std::string error;
    // In the order received, names as the server spelled them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool Succeeded() const { return result == HttpResult::Success; }
    // The first header of that name, compared without case; absent when the server sent none.
    std::optional<std::string> GetHeader(std::string_view _name) const;
};

} // namespace Engine
