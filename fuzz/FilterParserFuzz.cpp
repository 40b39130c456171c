// Feeds arbitrary bytes to the tag-filter parser, then weighs, draws and tests with what it built.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Brindell::Collections::Tags;

namespace
{
// Parses the input as a filter and, if that succeeds, runs the filter over a small fixed set of
// taggable items. Names after "@" are resolved through a lookup installed on the first call, which
// hands out trees that live as long as the process. Input that doesn't parse ends the call early.
class Item : public ITaggable
{
  public:
    Item(std::string _id, std::vector<Tag> _tags, bool _enabled)
        : m_id(std::move(_id)), m_tags(std::move(_tags)), m_enabled(_enabled)
    {
    }
    const std::string& Id() const override { return m_id; }
    bool IsEnabled() const override { return m_enabled; }
    std::span<const Tag> GetTags() const override { return m_tags; }

  private:
    std::string m_id;
    std::vector<Tag> m_tags;
    bool m_enabled;
};

// Named filters that refer to each other, so that "@" leaves in the input meet real trees and cycles.
std::vector<std::unique_ptr<TagFilter>>& NamedTrees()
{
    // Parsing these texts must not resolve their "@" names: the lookup calls this function, and
    // re-entering it while the static is being initialised is undefined behaviour.
    static std::vector<std::unique_ptr<TagFilter>> trees = []
    {
        std::vector<std::unique_ptr<TagFilter>> made;
        for (const char* text : {"a || [2]b", "@b && !c", "@a || @c", "weight"})
            made.push_back(TagFilterParser::Parse(text));
        return made;
    }();
    return trees;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const bool ready = []
    {
        TagFilterLeaf::SetNamedFilterLookup(
            [](const std::string& _id) -> TagFilter*
            {
                // Only the single letters a to d name a tree, by position: "c" gives index 2, "@a
                // || @c", which refers to itself. The upper letter must match the number of texts
                // in NamedTrees.
                if (_id.size() != 1 || _id[0] < 'a' || _id[0] > 'd')
                    return nullptr;
                return NamedTrees()[static_cast<std::size_t>(_id[0] - 'a')].get();
            });
        return true;
    }();
    (void)ready;

    const std::string text(reinterpret_cast<const char*>(_data), _size);
    std::string error;
    const std::unique_ptr<TagFilter> filter = TagFilterParser::TryParse(text, error);
    if (!filter)
        return 0;
    (void)filter->ToString();

    // The items vary on purpose: one is disabled, one has an empty id and no tags, one has an
    // upper-case tag, and the weights are both numeric and not.
    static const std::vector<Item> items = {
        {"a", {"a", "weight=2"}, true},      {"b", {"b", "c=1"}, true}, {"c", {"c"}, false}, {"", {}, true},
        {"d", {"A", "b", "weight=x"}, true},
    };
    std::vector<float> weights;
    filter->Filter(items, &weights);
    (void)filter->Pick(items,
                       Brindell::Maths::Randomization::SeededRandomizer(static_cast<std::int32_t>(_size)));
    (void)filter->IsMatching(items[0]);
    (void)filter->IsMatching(Tag("b"));
    return 0;
}
