/*
 * Sends GET requests to a server on this machine and checks how each ending is reported: success,
 * a refused or followed redirect, an error status, a time-out, a closed port and an unusable
 * address. The callback of a finished request waits in MainThreadQueue until Drain runs it on the
 * calling thread. WaitForAll therefore comes before Drain; the other way round the queue could
 * still be empty. When Get returns false nothing was started, and no callback follows.
 */
#include "engine/http/Http.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace
{
using Engine::Http;
using Engine::HttpGetOptions;
using Engine::HttpResponse;
using Engine::HttpResult;

// Starts a GET, then drains the main-thread queue the way the frame loop does until it completes.
std::optional<HttpResponse> GetAndWait(const std::string& _url, const HttpGetOptions& _options,
                                       bool* _completedOnWorker = nullptr)
{
    // Stays empty if no callback came, so the tests assert on the result before they read its
    // fields.
    std::optional<HttpResponse> received;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The callback refers to locals of this function, so it has to run before the return;
    // WaitForAll and Drain below see to that.
    if (!Http::Get(_url, _options,
                   [&](const HttpResponse& _response)
                   {
                       if (_completedOnWorker != nullptr)
                           *_completedOnWorker = std::this_thread::get_id() != mainThread;
                       received = _response;
                   }))
        return std::nullopt;
    Http::WaitForAll();
    Engine::MainThreadQueue::Drain();
    return received;
}

class HttpGet : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The routes are added before Start, so no request can arrive ahead of its handler.
        server.Server().Get("/ok",
                            [](const httplib::Request&, httplib::Response& _response)
                            {
                                _response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
                                _response.set_content("hello", "text/plain");
                            });
        server.Server().Get("/moved", [](const httplib::Request&, httplib::Response& _response)
                            { _response.set_redirect("/ok", 302); });
        server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& _response)
                            { _response.status = 404; });
        server.Server().Get("/slow",
                            [](const httplib::Request&, httplib::Response& _response)
                            {
                                // Six times the 50 ms limit that the time-out test sets, so this
                                // answer comes too late for it.
                                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                _response.set_content("late", "text/plain");
                            });
        // A fatal failure in SetUp keeps the test body from running without a server.
        ASSERT_TRUE(server.Start());
    }

    ZtTest::LoopbackServer server;
};

TEST_F(HttpGet, CompletesOnTheMainThreadWithStatusHeadersAndBody)
{
    // Starts as true, so a callback that never wrote to it cannot pass for one on the main thread.
    bool onWorker = true;
    const auto response = GetAndWait(server.Url("/ok"), {}, &onWorker);
    ASSERT_TRUE(response);
    EXPECT_FALSE(onWorker);
    EXPECT_TRUE(response->Succeeded());
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->body, "hello");
    // The server sent "Date"; the lookup ignores case.
    EXPECT_EQ(response->GetHeader("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(response->GetHeader("X-Not-Sent"), std::nullopt);
}

TEST_F(HttpGet, NothingCompletesBeforeTheQueueIsDrained)
{
    bool completed = false;
    ASSERT_TRUE(Http::Get(server.Url("/ok"), {}, [&](const HttpResponse&) { completed = true; }));
    Http::WaitForAll();
    EXPECT_FALSE(completed);
    Engine::MainThreadQueue::Drain();
    EXPECT_TRUE(completed);
}

TEST_F(HttpGet, RefusedRedirectKeepsItsStatusAndHeaders)
{
    // The default options allow no redirect, so the first 302 is already over the limit. The
    // result is an error, yet the status and the Location header can still be read.
    const auto response = GetAndWait(server.Url("/moved"), {});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, HttpResult::ConnectionError);
    EXPECT_EQ(response->statusCode, 302);
    EXPECT_EQ(response->error, Http::REDIRECT_LIMIT_EXCEEDED);
    EXPECT_EQ(response->GetHeader("Location"), "/ok");
}

TEST_F(HttpGet, AllowedRedirectIsFollowed)
{
    HttpGetOptions options;
    // One hop is enough: /moved leads to /ok, which answers 200.
    options.redirectLimit = 1;
    const auto response = GetAndWait(server.Url("/moved"), options);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->Succeeded());
    EXPECT_EQ(response->body, "hello");
}

TEST_F(HttpGet, ErrorStatusIsAProtocolError)
{
    const auto response = GetAndWait(server.Url("/missing"), {});
    ASSERT_TRUE(response);
    // The server did answer, so this is kept apart from a ConnectionError.
    EXPECT_EQ(response->result, HttpResult::ProtocolError);
    EXPECT_EQ(response->statusCode, 404);
}

TEST_F(HttpGet, SlowServerEndsAtTheTimeOut)
{
    HttpGetOptions options;
    options.timeoutSeconds = 0.05;
    const auto response = GetAndWait(server.Url("/slow"), options);
    ASSERT_TRUE(response);
    // A time-out has no result of its own; it shares ConnectionError, with a text in `error`.
    EXPECT_EQ(response->result, HttpResult::ConnectionError);
    EXPECT_FALSE(response->error.empty());
}

TEST(HttpGetFailures, ClosedPortIsAConnectionError)
{
    const int port = ZtTest::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    const auto response = GetAndWait("http://127.0.0.1:" + std::to_string(port) + "/", {});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, HttpResult::ConnectionError);
    // Status 0 tells that no answer came at all, unlike the refused redirect, which has the same
    // result but status 302.
    EXPECT_EQ(response->statusCode, 0);
}

TEST(HttpGetFailures, AddressesThatAreNotHttpStartNothing)
{
    // Covers an empty address, two other schemes, a missing scheme and a missing host.
    for (const char* url : {"", "ftp://127.0.0.1/", "file:///etc/hostname", "127.0.0.1", "http://"})
    {
        bool completed = false;
        EXPECT_FALSE(Http::Get(url, {}, [&](const HttpResponse&) { completed = true; })) << url;
        // Drained even though Get refused, so that a callback queued by mistake would show.
        Engine::MainThreadQueue::Drain();
        EXPECT_FALSE(completed) << url;
    }
}

} // namespace
