/*
 * Checks that pools hand out, take back and reuse instances, and that lists, dictionaries, handles
 * and leases return to their pool. Instance() gives one shared pool per item type, so counts carry
 * over between tests; a test needs its own pool, its own item type or a comparison with an earlier
 * count.
 */
#include "brindell/Collections/Runtime-Pooling/PoolDictionary.h"
#include "brindell/Collections/Runtime-Pooling/PoolHandle.h"
#include "brindell/Collections/Runtime-Pooling/PoolList.h"

#include <gtest/gtest.h>

using namespace Brindell::Collections::Pooling;

namespace
{
struct Widget
{
    int value = 0;
};
// Kept apart from Widget so that the exact counts on its shared pool start from zero.
struct Counted
{
    int value = 0;
};
} // namespace

TEST(Pools, ListsComeBackEmptyKeepTheirStorageAndMayBeFreedTwice)
{
    DisposableList<int>* list = PoolList<int>::Reserve();
    list->assign({1, 2, 3, 4, 5, 6, 7, 8});
    const std::size_t capacity = list->capacity();
    const int reserved = PoolList<int>::Instance().ReservedCount();
    PoolList<int>::Free(list);
    // The second free is ignored; otherwise the count would fall by two and the list could be
    // handed out twice.
    PoolList<int>::Free(list);
    EXPECT_EQ(PoolList<int>::Instance().ReservedCount(), reserved - 1);

    DisposableList<int>* again = PoolList<int>::Reserve();
    EXPECT_EQ(again, list) << "the oldest free list is reused";
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), capacity);
    again->Dispose();

    std::vector<int> stranger = {1};
    const int available = PoolList<int>::Instance().AvailableCount();
    // A list the pool did not hand out is neither queued nor emptied.
    PoolList<int>::Free(&stranger);
    PoolListExtensions::ExFreeFromPool(&stranger);
    EXPECT_EQ(PoolList<int>::Instance().AvailableCount(), available);
    EXPECT_EQ(stranger.size(), 1u);
}

TEST(Pools, ALimitedPoolDoesNotTrackOrReuseWhatGoesPastItsLimit)
{
    Pool<Widget> pool(nullptr, 2);
    Widget* first = pool.ReserveInstance();
    pool.ReserveInstance();
    bool created = false;
    // The limit of 2 does not refuse a third request: an instance is created, but counted apart
    // from the reserved ones.
    Widget* third = pool.ReserveInstance(created);
    EXPECT_TRUE(created);
    EXPECT_EQ(pool.ReservedCount(), 2);
    EXPECT_EQ(pool.AllocatedNotPooledCount(), 1);

    pool.FreeInstance(third, true);
    EXPECT_EQ(pool.AllocatedNotPooledCount(), 0);
    EXPECT_EQ(pool.AvailableCount(), 0) << "an untracked instance is dropped, not queued";

    pool.FreeInstance(first, true);
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.ReserveInstance(created), first);
    EXPECT_FALSE(created);
    // The total counts creations, so it includes the dropped third instance but not the reuse of
    // the first.
    EXPECT_EQ(pool.TotalAllocatedCount(), 3);

    Widget stranger;
    pool.FreeInstance(&stranger, true);
    EXPECT_EQ(pool.AvailableCount(), 0);
}

TEST(Pools, SizesAreEnsuredCountedAndResetByClear)
{
    Pool<Counted>& pool = Pool<Counted>::Instance();
    pool.EnsurePoolSize(5);
    EXPECT_EQ(pool.TotalAllocatedCount(), 5);
    EXPECT_EQ(pool.AvailableCount(), 5);
    // The size is a minimum for the total, not an amount to add, so asking for 3 when 5 exist
    // changes nothing.
    pool.EnsurePoolSize(3);
    EXPECT_EQ(pool.TotalAllocatedCount(), 5);

    Counted* kept = Pool<Counted>::Reserve();
    kept->value = 7;
    pool.Clear();
    // After Clear, Instance() returns a different pool, so it has to be asked again; the earlier
    // reference serves only for comparing addresses.
    Pool<Counted>& fresh = Pool<Counted>::Instance();
    EXPECT_NE(&fresh, &pool);
    EXPECT_EQ(fresh.TotalAllocatedCount(), 0);
    EXPECT_EQ(fresh.AvailableCount(), 0);
    EXPECT_EQ(kept->value, 7) << "an instance still held survives the clear";
    Pool<Counted>::Free(kept); // unknown to the new pool: ignored
    EXPECT_EQ(fresh.AvailableCount(), 0);
}

TEST(Pools, HandlesAndDictionariesGoBackWhenDisposed)
{
    {
        // The handle gives its widget back at the end of the scope, moving it from reserved to
        // available.
        PoolHandle<Widget> handle = PoolHandle<Widget>::Reserve();
        handle.Value()->value = 3;
        EXPECT_EQ(Pool<Widget>::Instance().ReservedCount(), 1);
    }
    EXPECT_EQ(Pool<Widget>::Instance().ReservedCount(), 0);
    EXPECT_EQ(Pool<Widget>::Instance().AvailableCount(), 1);

    DisposableDictionary<std::string, int>* dictionary = PoolDictionary<std::string, int>::Reserve();
    (*dictionary)["a"] = 1;
    // Dispose both empties the dictionary and returns it, so the next Reserve gets the same object
    // without "a".
    dictionary->Dispose();
    DisposableDictionary<std::string, int>* again = PoolDictionary<std::string, int>::Reserve();
    EXPECT_EQ(again, dictionary);
    EXPECT_TRUE(again->empty());
    PoolDictionary<std::string, int>::Free(again);

    {
        // A lease reserves on construction and frees on destruction, so no explicit Free is
        // needed.
        PoolList<float>::Lease lease;
        lease->push_back(1.0f);
        EXPECT_TRUE(PoolList<float>::Instance().IsReserved(lease.Get()));
    }
    EXPECT_EQ(PoolList<float>::Instance().ReservedCount(), 0);
}
