// The exception type that carries a failed check's operands; kept for callers that want to raise
// one themselves; no check raises it.
#pragma once

#include <any>
#include <stdexcept>
#include <string>

namespace Brindell::DebugTools
{

class AssertException : public std::runtime_error
{
public:
    AssertException(std::any _value, std::any _expectedValue, const std::string& _message)
        : std::runtime_error(_message), value(std::move(_value)), expectedValue(std::move(_expectedValue))
    {
    }

    std::any value;
    std::any expectedValue;
};

} // namespace Brindell::DebugTools
