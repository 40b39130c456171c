// Gives its scene object an id and tags and registers it process-wide, so code finds objects by id
// or by tag filter. An object that becomes active by any other means than Activate hides itself.
#pragma once

#include "brindell/Collections/Runtime/InsertionOrderedMap.h"
#include "brindell/Collections/Runtime/Tags/ITaggable.h"
#include "brindell/Collections/Runtime/Tags/TagList.h"
#include "engine/scene/ClonableComponent.h"

#include <string>
#include <vector>

namespace Brindell::Collections
{

class GameObjectIdentifier : public Engine::ClonableComponent<GameObjectIdentifier>, public Tags::ITaggable
{
  public:
    GameObjectIdentifier() = default;
    GameObjectIdentifier(std::string _id, Tags::TagList _tags) : id(std::move(_id)), tags(std::move(_tags)) {}
    GameObjectIdentifier(const GameObjectIdentifier& _other)
        : ClonableComponent(_other), ITaggable(_other), id(_other.id), tags(_other.tags)
    {
    }

    // Empty: the object's name and its index among its siblings ("Door0").
    const std::string& Id() const override;
    bool IsEnabled() const override { return true; }
    std::span<const Tags::Tag> GetTags() const override { return tags.Tags(); }
    const Tags::TagList& Tags() const { return tags; }

    virtual void Deactivate();
    virtual void Activate();

    // Appends every registered identifier the filter accepts, in registry order.
    static void FillWithFilter(std::string_view _filter,
                               std::vector<GameObjectIdentifier*>& _matchingIdentifiers);
    // Appends every registered identifier with that id (ordinal).
    static void FillWithId(std::string_view _id, std::vector<GameObjectIdentifier*>& _matchingIdentifiers);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static InsertionOrderedMap<GameObjectIdentifier*, bool>& RegisteredIdentifiers();

    mutable std::string id;
    Tags::TagList tags;
    bool activated = false;
};

} // namespace Brindell::Collections
