// A completion callback that its owner can cancel: a request's answer reaches the owner only while
// the operation is not cancelled, so only the latest of several requests is heard.
#pragma once

#include <functional>
#include <utility>

namespace Brindell::Productivity
{

template <class... Args> class CancelableOperation
{
  public:
    explicit CancelableOperation(std::function<void(Args...)> _callback) : callback(std::move(_callback)) {}

    bool IsDone() const { return isDone; }
    void OnOperationCompleteCallback(Args... _params)
    {
        if (!callback)
            return;
        isDone = true;
        callback(_params...);
    }
    void Cancel() { callback = nullptr; }

  private:
    std::function<void(Args...)> callback;
    bool isDone = false;
};

} // namespace Brindell::Productivity
