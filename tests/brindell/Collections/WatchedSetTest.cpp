/*
 * Checks a set of pointers that reports additions, removals, clears and the updates of its items.
 * An Entry raises its own event through Touch, the set passes that on while it watches the entry,
 * and Observer writes everything into one list, so order and count are compared together. Entries
 * are declared before the set and so outlive it.
 */
#include "brindell/Collections/Runtime/WatchedSet.h"

#include <gtest/gtest.h>
#include <string>

using Brindell::Collections::IWatchedSetItem;
using Brindell::Collections::WatchedSet;

namespace
{
class Entry : public IWatchedSetItem<Entry>
{
  public:
    explicit Entry(std::string _key) : key(std::move(_key)) {}
    Engine::Event<Entry*>& OnUpdated() override { return updated; }
    void Touch() { updated.Raise(this); }
    // Equality goes by key, so two distinct entries can stand for each other in the set.
    bool operator==(const Entry& _other) const { return key == _other.key; }
    std::string key;

  private:
    Engine::Event<Entry*> updated;
};

// Records what a set tells its observers, as "+a", "-a", "~a" and "clear".
struct Observer
{
    // The handlers capture this, so the observer must stay at its address while the set raises
    // events.
    explicit Observer(WatchedSet<Entry>& _set)
    {
        _set.OnItemAdded.Subscribe([this](Entry* _e) { seen.push_back("+" + _e->key); });
        _set.OnItemRemoved.Subscribe([this](Entry* _e) { seen.push_back("-" + _e->key); });
        _set.OnItemUpdated.Subscribe([this](Entry* _e) { seen.push_back("~" + _e->key); });
        _set.OnCleared.Subscribe([this] { seen.push_back("clear"); });
    }
    std::vector<std::string> seen;
};
} // namespace

TEST(WatchedSets, AddsRemovesAndClearsAreAnnouncedOnce)
{
    Entry a("a"), b("b"), c("c");
    WatchedSet<Entry> set;
    Observer observer(set);
    set.Add(&a);
    set.Add(&a);
    set.Add(nullptr);
    set.Add(&b);
    a.Touch();
    EXPECT_EQ(set.Count(), 2);
    EXPECT_FALSE(set.Remove(&c));
    EXPECT_TRUE(set.Remove(&a));
    a.Touch();
    set.Add(&c);
    set.Clear();
    b.Touch();
    c.Touch();
    // Clearing a set that is already empty is still announced, hence the second "clear". The
    // touches before it leave no trace, as clearing ended the watch on b and c.
    set.Clear();
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"+a", "+b", "~a", "-a", "+c", "clear", "clear"}));
    EXPECT_EQ(set.Count(), 0);
}

TEST(WatchedSets, ASetBuiltFromASequenceKeepsDuplicatesAndNulls)
{
    Entry a("a"), b("b");
    // Building from a sequence skips the checks of Add. The set watches a once per occurrence, so
    // one Touch is reported twice; removing a drops its first occurrence and one of the two
    // watches, and the next Touch is reported once. The null can be found by Contains but not
    // removed.
    WatchedSet<Entry> set(std::vector<Entry*>{&a, &b, &a, nullptr});
    Observer observer(set);
    EXPECT_EQ(set.Count(), 4);
    EXPECT_TRUE(set.Contains(nullptr));
    set.Add(nullptr);
    EXPECT_FALSE(set.Remove(nullptr));
    a.Touch();
    EXPECT_TRUE(set.Remove(&a));
    a.Touch();
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"~a", "~a", "-a", "~a"}));
    std::vector<std::string> order;
    for (Entry* entry : set)
        order.push_back(entry == nullptr ? "null" : entry->key);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "null"}));
}

TEST(WatchedSets, RemovingAnEqualObjectLeavesTheHeldItemWatched)
{
    Entry held("k"), twin("k");
    WatchedSet<Entry> set;
    Observer observer(set);
    set.Add(&held);
    set.Add(&twin);
    EXPECT_EQ(set.Count(), 1);
    // The twin is equal to the held entry, so the removal succeeds, but the held one is still
    // watched and its Touch is reported. Ending the watch takes the held pointer itself.
    EXPECT_TRUE(set.Remove(&twin));
    held.Touch();
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"+k", "-k", "~k"}));
}
