// A small HTTP server on 127.0.0.1 that a test starts and stops itself, for code that makes requests.
// It listens on a free port chosen by the system and serves what the test's handlers answer.
#pragma once

#include "tests/support/TestSupport.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

namespace ZtTest
{

class LoopbackServer
{
  public:
    enum class Scheme
    {
        Http,
        // https with the tests' own certificate (tests/fixtures/tls), which only TestAuthority() vouches for.
        Https,
    };

    explicit LoopbackServer(Scheme _scheme = Scheme::Http)
        : m_scheme(_scheme),
          m_server(_scheme == Scheme::Https
                       ? std::make_unique<httplib::SSLServer>(TlsFixture("server.pem").c_str(),
                                                              TlsFixture("server.key").c_str())
                       : std::make_unique<httplib::Server>())
    {
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The PEM file of the authority behind the https server's certificate.
    static std::string TestAuthority() { return TlsFixture("authority.pem"); }

    // Register handlers with Get(...) first, then Start.
    httplib::Server& Server() { return *m_server; }

    // False when no port could be bound (or the certificate could not be read).
    bool Start()
    {
        if (!m_server->is_valid())
            return false;
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            return false;
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running())
            std::this_thread::yield();
        return true;
    }
    void Stop()
    {
        if (m_thread.joinable())
        {
            m_server->stop();
            m_thread.join();
        }
    }
    int Port() const { return m_port; }
    std::string Url(const std::string& _path = "/") const
    {
        return std::string(m_scheme == Scheme::Https ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(m_port) + _path;
    }

  private:
    static std::string TlsFixture(const char* _name) { return (FixturesDir() / "tls" / _name).string(); }

    Scheme m_scheme;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
};

// A port on 127.0.0.1 that nothing listens on: one the system hands out, bound and released at once.
inline int ClosedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// A listener on 127.0.0.1 that accepts each connection and closes it at once, without an answer.
class ClosingServer
{
  public:
    ClosingServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_socket, 8) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread(
            [this]
            {
                for (;;)
                {
                    const int client = ::accept(m_socket, nullptr, nullptr);
                    if (client < 0)
                        return;
                    ::close(client);
                }
            });
    }
    ~ClosingServer()
    {
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ClosingServer(const ClosingServer&) = delete;
    ClosingServer& operator=(const ClosingServer&) = delete;

    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

  private:
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace ZtTest
