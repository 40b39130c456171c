// Emptiness tests over any collection with a count.
#pragma once

#include <iterator>

namespace Brindell::Collections
{

struct CollectionExtensions
{
    template <class C> static bool ExIsEmpty(const C& _collection) { return std::size(_collection) == 0; }
    template <class C> static bool ExIsNotEmpty(const C& _collection) { return std::size(_collection) > 0; }
};

} // namespace Brindell::Collections
