// Helpers shared by the test binaries.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ZtTest
{

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir
{
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// Sets an environment variable (or removes it, for a null value) for one scope, then restores it.
class ScopedEnvironment
{
  public:
    ScopedEnvironment(const char* _name, const char* _value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct CommandResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs one of the built executables (ZT_TOOL, ZT_GAME) with arguments, capturing its output.
CommandResult RunProgram(const std::string& _program, const std::vector<std::string>& _arguments);
CommandResult RunTool(const std::vector<std::string>& _arguments);
CommandResult RunGame(const std::vector<std::string>& _arguments);
// A headless game on that data folder that runs until it is killed, its output thrown away; its process
// id, or -1.
pid_t StartLongGame(const std::filesystem::path& _dataDir);

std::string EnvOr(const char* _name, const std::string& _fallback);

// The tree's folders and the built programs (each overridable by the variable of the same name).
std::filesystem::path ContentDir();  // ZT_CONTENT_DIR
std::filesystem::path FixturesDir(); // ZT_FIXTURES_DIR
std::filesystem::path GoldenDir();   // ZT_GOLDEN_DIR
std::string ToolPath();              // ZT_TOOL
std::string GamePath();              // ZT_GAME
std::string ReadFile(const std::filesystem::path& _path);
void WriteFile(const std::filesystem::path& _path, const std::string& _text);

} // namespace ZtTest
