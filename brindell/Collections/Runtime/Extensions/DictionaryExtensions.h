// Folding a dictionary into one value and printing it for logs, in the dictionary's own order.
#pragma once

#include "brindell/Collections/Runtime/Extensions/ItemText.h"

#include <string>

namespace Brindell::Collections
{

struct DictionaryExtensions
{
    // _operation(pair, running value) for each pair in enumeration order.
    template <class D, class F, class R>
    static R ExReduce(const D& _dictionary, F _operation, R _startValue = R{})
    {
        R running = std::move(_startValue);
        for (const auto& pair : _dictionary)
            running = _operation(pair, running);
        return running;
    }

    // "[key]: value, \n" for every entry, the last one included.
    template <class D> static std::string ExToReadableString(const D& _dictionary)
    {
        std::string text;
        for (const auto& [key, value] : _dictionary)
            text.append("[").append(ItemText(key)).append("]: ").append(ItemText(value)).append(", \n");
        return text;
    }
};

} // namespace Brindell::Collections
