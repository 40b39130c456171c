// GET requests on libcurl worker threads. The workers are joined before the process ends, so none
// outlives the queue it posts its completion to.
#include "engine/http/Http.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine
{
namespace
{
struct Worker
{
    std::thread thread;
    // Shared with the thread, which sets it as its last step; a join after that returns almost at
    // once.
    std::shared_ptr<std::atomic<bool>> done;
};

// Owns the worker threads until they are joined. A std::thread destroyed while joinable ends the
// program, so entries leave the list only by way of a join.
class WorkerRegistry
{
  public:
    ~WorkerRegistry() { JoinAll(); }

    void Add(std::thread _thread, std::shared_ptr<std::atomic<bool>> _done)
    {
        std::lock_guard lock(m_mutex);
        // Reaping on each Add keeps finished threads from piling up when nobody asks for the
        // count.
        ReapFinished();
        m_workers.push_back(Worker{std::move(_thread), std::move(_done)});
    }
    std::size_t Count()
    {
        std::lock_guard lock(m_mutex);
        ReapFinished();
        return m_workers.size();
    }
    void JoinAll()
    {
        // The list is swapped out so that the joins run without the mutex, and Add and Count stay
        // usable meanwhile. A worker added after the swap is not waited for.
        std::list<Worker> workers;
        {
            std::lock_guard lock(m_mutex);
            workers.swap(m_workers);
        }
        for (Worker& worker : workers)
            if (worker.thread.joinable())
                worker.thread.join();
    }

  private:
    // The caller must hold m_mutex. Joins only workers whose flag is set, so it does not wait for
    // a transfer.
    void ReapFinished()
    {
        for (auto it = m_workers.begin(); it != m_workers.end();)
        {
            if (it->done->load())
            {
                it->thread.join();
                it = m_workers.erase(it);
            }
            else
                ++it;
        }
    }

    std::mutex m_mutex;
    std::list<Worker> m_workers;
};

WorkerRegistry& Workers()
{
    // The queue is touched first so that it is built before, and so destroyed after, the registry.
    MainThreadQueue::PendingCount();
    static WorkerRegistry registry;
    return registry;
}

void InitializeCurl()
{
    static std::once_flag once;
    // Perform and Get may be called from several threads at once; call_once makes the later ones
    // wait until libcurl is ready.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasHttpScheme(std::string_view _url)
{
    const auto startsWith = [_url](std::string_view _prefix)
    {
        return _url.size() > _prefix.size() &&
               std::equal(_prefix.begin(), _prefix.end(), _url.begin(),
                          [](char _a, char _b)
                          { return _a == std::tolower(static_cast<unsigned char>(_b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

struct Transfer
{
    HttpResponse response;
    std::size_t maxBodyBytes = 0;
};

// Stores what fits under maxBodyBytes but reports the whole piece as taken, because libcurl aborts
// a transfer whose callback returns less. With a limit of 10 and 8 bytes stored, a piece of 5 adds
// 2 and answers 5; the rest of the body is still received and dropped.
std::size_t OnBody(char* _data, std::size_t _size, std::size_t _count, void* _user)
{
    auto* transfer = static_cast<Transfer*>(_user);
    const std::size_t length = _size * _count;
    const std::size_t room =
        transfer->maxBodyBytes - std::min(transfer->maxBodyBytes, transfer->response.body.size());
    transfer->response.body.append(_data, std::min(length, room));
    return length;
}

std::string TrimmedHeader(std::string_view _text)
{
    while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.front())))
        _text.remove_prefix(1);
    while (!_text.empty() && std::isspace(static_cast<unsigned char>(_text.back())))
        _text.remove_suffix(1);
    return std::string(_text);
}

// libcurl hands over one header line per call. The status line clears what an earlier response
// left, so after redirects only the last response's headers remain. The split is at the first
// colon, which keeps the colons of a value such as an address; the blank closing line has none and
// is skipped.
std::size_t OnHeader(char* _data, std::size_t _size, std::size_t _count, void* _user)
{
    auto* transfer = static_cast<Transfer*>(_user);
    const std::size_t length = _size * _count;
    const std::string_view line(_data, length);
    if (line.starts_with("HTTP/"))
        transfer->response.headers.clear(); // a new response (after an interim 1xx or a followed redirect)
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0)
        transfer->response.headers.emplace_back(TrimmedHeader(line.substr(0, colon)),
                                                TrimmedHeader(line.substr(colon + 1)));
    return length;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Answers a handle ready to perform, or null when any option is refused. The handle keeps the
// address of _transfer, which must stay in place until the transfer ends; libcurl copies the
// strings, so _url need not.
CurlHandle CreateHandle(const std::string& _url, const HttpGetOptions& _options, Transfer& _transfer)
{
    InitializeCurl();
    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return curl;
    // Rounded up and at least 1, because libcurl takes 0 as no time limit: 0.0004 seconds becomes
    // 1 ms, not an endless wait.
    const long timeoutMs = static_cast<long>(std::max(1.0, std::ceil(_options.timeoutSeconds * 1000.0)));
    bool ok = curl_easy_setopt(curl.get(), CURLOPT_URL, _url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Limits redirect targets too, since HasHttpScheme sees only the first address.
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, _options.redirectLimit > 0 ? 1L : 0L) ==
                   CURLE_OK;
    if (_options.redirectLimit > 0)
        ok = ok && curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS,
                                    static_cast<long>(_options.redirectLimit)) == CURLE_OK;
    if (!_options.trustedCertificates.empty())
        ok = ok &&
             curl_easy_setopt(curl.get(), CURLOPT_CAINFO, _options.trustedCertificates.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &_transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &_transfer) == CURLE_OK;
    if (!ok)
        curl.reset();
    return curl;
}

HttpResponse RunTransfer(CURL* _curl, Transfer& _transfer, const HttpGetOptions& _options)
{
    // libcurl writes into this during curl_easy_perform, so it must live at least that long.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(_curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode code = curl_easy_perform(_curl);
    HttpResponse& response = _transfer.response;
    // Read before the result is judged, so a transfer that fails after its status line still
    // reports the status.
    curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (code != CURLE_OK)
    {
        response.result = HttpResult::ConnectionError;
        response.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        // Replaces libcurl's own wording, so that callers meet the same text whether the limit is
        // 0 or higher.
        if (code == CURLE_TOO_MANY_REDIRECTS)
            response.error = std::string(Http::REDIRECT_LIMIT_EXCEEDED);
    }
    else if (response.statusCode >= 300 && response.statusCode < 400 && _options.redirectLimit <= 0 &&
             response.GetHeader("Location"))
    {
        // With following switched off libcurl counts a 3xx answer as a success, so it is turned
        // into an error here. One without a Location header, such as a usual 304, stays a success.
        response.result = HttpResult::ConnectionError;
        response.error = std::string(Http::REDIRECT_LIMIT_EXCEEDED);
    }
    else if (response.statusCode >= 400)
    {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP status " + std::to_string(response.statusCode);
    }
    else
        response.result = HttpResult::Success;
    // response is a reference, so without the move the body and headers would be copied. _transfer
    // is left emptied.
    return std::move(response);
}
} // namespace

HttpResponse Http::Perform(const std::string& _url, const HttpGetOptions& _options)
{
    Transfer transfer;
    transfer.maxBodyBytes = _options.maxBodyBytes;
    if (!HasHttpScheme(_url))
    {
        transfer.response.error = "not an http or https address";
        return transfer.response;
    }
    CurlHandle curl = CreateHandle(_url, _options, transfer);
    if (!curl)
    {
        transfer.response.error = "the request could not be created";
        return transfer.response;
    }
    return RunTransfer(curl.get(), transfer, _options);
}

bool Http::IsHttpAddress(std::string_view _url)
{
    return HasHttpScheme(_url);
}

// Checks and builds the request on the calling thread, so a refusal is known at once, then hands
// handle, transfer and completion to a new worker.
bool Http::Get(std::string _url, const HttpGetOptions& _options, Completion _onComplete)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->maxBodyBytes = _options.maxBodyBytes;
    if (!HasHttpScheme(_url))
    {
        Log::Warning("Http.Get: not an http or https address: " + _url);
        return false;
    }
    CurlHandle curl = CreateHandle(_url, _options, *transfer);
    if (!curl)
    {
        Log::Warning("Http.Get: the request could not be created for " + _url);
        return false;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Fetched before the thread starts, so that the queue and the registry exist before the worker
    // can post.
    WorkerRegistry& workers = Workers();
    // The handle points into the Transfer; moving the unique_ptr into the closure leaves that
    // object at its address.
    std::thread worker(
        [curl = std::move(curl), transfer = std::move(transfer), options = _options,
         onComplete = std::move(_onComplete), done]() mutable
        {
            // Held by shared_ptr so that copies of the posted closure share one response.
            auto response = std::make_shared<HttpResponse>(RunTransfer(curl.get(), *transfer, options));
            curl.reset();
            MainThreadQueue::Post(
                [response, onComplete = std::move(onComplete)]
                {
                    if (onComplete)
                        onComplete(*response);
                });
            // Set after the post, so a request that no longer counts as in flight already has its
            // completion in the queue.
            done->store(true);
        });
    // A quick worker may be done by now; it is then joined by the next Add, Count or JoinAll.
    workers.Add(std::move(worker), std::move(done));
    return true;
}

std::size_t Http::InFlightCount()
{
    return Workers().Count();
}

void Http::WaitForAll()
{
    // Returns with the completions posted but not run by this call; the main thread still has to
    // drain its queue.
    Workers().JoinAll();
}

} // namespace Engine
