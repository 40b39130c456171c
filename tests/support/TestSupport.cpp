/*
 * Gives the tests temporary folders, scoped environment variables, file access and child
 * processes. RunTool and RunGame find their program through EnvOr and hand it to RunProgram, which
 * sends the output to files in a TempDir, waits for the child and reads them back. StartLongGame
 * forks in a similar way but returns at once with the process id, so ending the game is left to
 * the caller.
 */
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ZtTest
{

// create_directory returns false for a folder that already exists, so a name clash leads to
// another random name instead of a shared folder. After 100 failed attempts the process aborts, so
// no object exists without its own folder.
TempDir::TempDir()
{
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        auto candidate = base / ("zt-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error))
        {
            m_path = candidate;
            return;
        }
    }
    std::abort();
}

// The overload with an error code keeps a failed removal from throwing out of the destructor.
TempDir::~TempDir()
{
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

// Only the pointer to the name is kept, so the name must outlive the object; a string literal
// does. The old value is copied before setenv, which may invalidate what getenv returned.
ScopedEnvironment::ScopedEnvironment(const char* _name, const char* _value) : m_name(_name)
{
    if (const char* old = std::getenv(_name))
        m_old = old;
    if (_value != nullptr)
        ::setenv(_name, _value, 1);
    else
        ::unsetenv(_name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    // An empty optional means the variable did not exist before, which differs from one that was
    // set to an empty text.
    if (m_old)
        ::setenv(m_name, m_old->c_str(), 1);
    else
        ::unsetenv(m_name);
}

// A variable that is set but empty counts as set: the result is then empty, not the fallback.
std::string EnvOr(const char* _name, const std::string& _fallback)
{
    const char* value = std::getenv(_name);
    return value != nullptr ? std::string(value) : _fallback;
}

std::filesystem::path ContentDir()
{
    return EnvOr("ZT_CONTENT_DIR", ZT_TEST_CONTENT_DIR);
}
std::filesystem::path FixturesDir()
{
    return EnvOr("ZT_FIXTURES_DIR", ZT_TEST_FIXTURES_DIR);
}
std::filesystem::path GoldenDir()
{
    return EnvOr("ZT_GOLDEN_DIR", ZT_TEST_GOLDEN_DIR);
}
std::string ToolPath()
{
    return EnvOr("ZT_TOOL", ZT_TEST_TOOL);
}
std::string GamePath()
{
    return EnvOr("ZT_GAME", ZT_TEST_GAME);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& _path)
{
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& _path, const std::string& _text)
{
    std::filesystem::create_directories(_path.parent_path());
    std::ofstream out(_path, std::ios::binary | std::ios::trunc);
    out << _text;
}

CommandResult RunProgram(const std::string& _program, const std::vector<std::string>& _arguments)
{
    TempDir scratch;
    const auto outPath = scratch.Path() / "out";
    const auto errPath = scratch.Path() / "err";
    CommandResult result;
    // Everything the child needs is made before the fork: a test may run server threads, and a child of
    // a threaded process that allocates before exec can wait for ever on a lock one of them held.
    std::vector<char*> argv;
    // These pointers borrow the caller's strings, which stay alive because this function waits for
    // the child. The casts only satisfy execv's signature.
    argv.push_back(const_cast<char*>(_program.c_str()));
    for (const std::string& argument : _arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // When either output file fails to open there is no fork, and -1 takes the same path as a
    // failed fork.
    const pid_t child = out >= 0 && err >= 0 ? ::fork() : -1;
    if (child == 0)
    {
        if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
            ::_exit(126);
        ::execv(_program.c_str(), argv.data());
        ::_exit(127);
    }
    for (const int descriptor : {out, err})
        if (descriptor >= 0)
            ::close(descriptor);
    if (child < 0)
    {
        result.exitCode = 126;
        result.err = "the program could not be started";
        return result;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A normal exit keeps its code, with 127 also standing for a failed exec. Death by a signal
    // becomes 128 plus its number, so signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The files must be read before the return, which removes the scratch folder.
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

pid_t StartLongGame(const std::filesystem::path& _dataDir)
{
    const std::string path = GamePath();
    const std::string data = _dataDir.string();
    // Opened before the fork: the child of a threaded test allocates nothing before exec.
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t game = quiet >= 0 ? ::fork() : -1;
    if (game == 0)
    {
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(path.c_str(), path.c_str(), "--headless", "--frames", "100000000", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (quiet >= 0)
        ::close(quiet);
    // A failed exec does not show here: the process id is still returned and the child ends with
    // 127.
    return game;
}

CommandResult RunTool(const std::vector<std::string>& _arguments)
{
    return RunProgram(ToolPath(), _arguments);
}

CommandResult RunGame(const std::vector<std::string>& _arguments)
{
    return RunProgram(GamePath(), _arguments);
}

} // namespace ZtTest
