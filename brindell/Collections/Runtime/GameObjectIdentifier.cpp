// The registry of identified scene objects.
#include "brindell/Collections/Runtime/GameObjectIdentifier.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/GameObjects/Runtime-Extensions/GameObjectExtensions.h"

namespace Brindell::Collections
{

// Keeps one shared registry of identifiers, which Awake enters and OnDestroy leaves, and which the
// two fill methods search by filter or by id. The registry is created on first use, so it exists
// whenever an Awake needs it. Deactivating an object does not remove it, so it can still be found
// and activated again.
InsertionOrderedMap<GameObjectIdentifier*, bool>& GameObjectIdentifier::RegisteredIdentifiers()
{
    static InsertionOrderedMap<GameObjectIdentifier*, bool> registered;
    return registered;
}

const std::string& GameObjectIdentifier::Id() const
{
    // Built once from name and sibling index, such as "Door" at 2 giving "Door2", then kept even
    // if the object is renamed or moved.
    if (id.empty())
        id = GetGameObject().GetName() + std::to_string(GetTransform().GetSiblingIndex());
    return id;
}

void GameObjectIdentifier::Deactivate()
{
    activated = false;
    GameObjects::GameObjectExtensions::ExDeactivate(GetGameObject());
}

void GameObjectIdentifier::Activate()
{
    // Set before the object is switched on, so an Awake that runs during activation does not
    // deactivate it again.
    activated = true;
    GameObjects::GameObjectExtensions::ExActivate(GetGameObject());
}

void GameObjectIdentifier::Awake()
{
    RegisteredIdentifiers().insert_or_assign(this, true);
    if (!activated)
        Deactivate();
}

void GameObjectIdentifier::OnDestroy()
{
    RegisteredIdentifiers().erase(this);
}

void GameObjectIdentifier::FillWithFilter(std::string_view _filter,
                                          std::vector<GameObjectIdentifier*>& _matchingIdentifiers)
{
    const auto filter = Tags::TagFilterParser::Parse(_filter);
    if (!filter)
        return;
    std::vector<GameObjectIdentifier*> registered;
    // Copies the keys into the list form that is passed to the filter.
    for (const auto& [identifier, present] : RegisteredIdentifiers())
        registered.push_back(identifier);
    filter->FilterAndFill(registered, _matchingIdentifiers);
}

void GameObjectIdentifier::FillWithId(std::string_view _id,
                                      std::vector<GameObjectIdentifier*>& _matchingIdentifiers)
{
    for (const auto& [identifier, present] : RegisteredIdentifiers())
    {
        // Ids need not be unique: every match is appended, and earlier content of the result list
        // stays.
        if (identifier->Id() == _id)
            _matchingIdentifiers.push_back(identifier);
    }
}

} // namespace Brindell::Collections
