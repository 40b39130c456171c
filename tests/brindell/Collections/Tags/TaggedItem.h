// A tagged item for filter tests: an id, an enabled flag and tags.
#pragma once

#include "brindell/Collections/Runtime/Tags/ITaggable.h"

#include <string>
#include <vector>

namespace ZtTest
{

class TaggedItem : public Brindell::Collections::Tags::ITaggable
{
  public:
    TaggedItem(std::string _id, std::vector<std::string> _tags, bool _enabled = true)
        : m_id(std::move(_id)), m_enabled(_enabled)
    {
        // The order and any duplicates are kept, which tests with two "weight" tags on one item
        // depend on.
        for (const auto& text : _tags)
            m_tags.emplace_back(text);
    }
    const std::string& Id() const override { return m_id; }
    bool IsEnabled() const override { return m_enabled; }
    // The span looks into m_tags, so it is valid only while the item lives. The tags are filled in
    // the constructor and not changed afterwards.
    std::span<const Brindell::Collections::Tags::Tag> GetTags() const override { return m_tags; }

  private:
    std::string m_id;
    bool m_enabled;
    std::vector<Brindell::Collections::Tags::Tag> m_tags;
};

} // namespace ZtTest
