// HTTP GET requests on libcurl, each on a worker thread, completed on the main thread through the
// main-thread queue: the completion runs when the frame loop drains it, never on the worker.
// Redirects are not followed unless asked for, and certificate checks are always on.
#pragma once

#include "engine/http/HttpResponse.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

struct HttpGetOptions
{
    // The whole request, connection included.
    double timeoutSeconds = 5.0;
    // 0 refuses every redirect: a 3xx answer ends as a connection error REDIRECT_LIMIT_EXCEEDED, with its
    // status and headers kept.
    int redirectLimit = 0;
    // A longer body is cut here; nothing the game fetches comes near it.
    std::size_t maxBodyBytes = 1 << 20;
    // A PEM file of the certificate authorities trusted for https, in place of the system's bundle;
    // empty keeps the system's. Certificates are checked either way.
    std::string trustedCertificates;
};

class Http
{
  public:
    Http() = delete;

    static constexpr std::string_view REDIRECT_LIMIT_EXCEEDED = "Redirect limit exceeded";

    using Completion = std::function<void(const HttpResponse&)>;

    // Starts a GET of an http:// or https:// address. False, with nothing started and no completion,
    // when the request cannot be created (another scheme, an empty address, libcurl refusing it).
    static bool Get(std::string _url, const HttpGetOptions& _options, Completion _onComplete);
    // True for an address Get can ask: http:// or https:// followed by something.
    static bool IsHttpAddress(std::string_view _url);
    // Runs one GET on the calling thread; for tools and for the workers themselves.
    static HttpResponse Perform(const std::string& _url, const HttpGetOptions& _options);
    // Requests whose worker has not finished yet (their completion may still be waiting in the queue).
    static std::size_t InFlightCount();
    // Blocks until every worker has finished; their completions are in the main-thread queue by then.
    static void WaitForAll();
};

} // namespace Engine
