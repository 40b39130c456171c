// Measures how long a stretch of code takes: made at its start, disposed (or destroyed) at its end, when
// it logs "<name> - Execution Time: <ms> ms" once.
#pragma once

#include <chrono>
#include <string>

namespace Brindell::Zintar2::App
{

class DisposableLogTime
{
  public:
    explicit DisposableLogTime(std::string _name = {});
    ~DisposableLogTime() { Dispose(); }
    DisposableLogTime(const DisposableLogTime&) = delete;
    DisposableLogTime& operator=(const DisposableLogTime&) = delete;

    void Dispose();
    // The message for a name and whole milliseconds.
    static std::string Message(const std::string& _name, long long _milliseconds);

  private:
    std::chrono::steady_clock::time_point watch;
    bool disposedValue = false;
    std::string name;
};

} // namespace Brindell::Zintar2::App
