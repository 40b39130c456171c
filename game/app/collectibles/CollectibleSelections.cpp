/*
 * Walks through the collectible kinds one by one and mends the profile's choice for each from the
 * content database. Within a kind the order matters: starting collectibles are unlocked first,
 * then the present choice is tested, and only a failed test leads to a search for a replacement.
 */
#include "game/app/collectibles/CollectibleSelections.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectibleTypeExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/profile/PlayerState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

using Collections::Definitions::GameConfig;
using Definitions::CollectibleDefinition;
using Definitions::CollectibleType;

int CollectibleSelections::Repair(SaveSystem::PlayerState& _profile)
{
    int changed = 0;
    for (const CollectibleType type : Definitions::CollectibleTypeExtensions::AllValues)
    {
        const std::string typeName(Definitions::CollectibleTypeExtensions::ExGetName(type).value_or(""));
        std::vector<CollectibleDefinition*> onSale;
        GameConfig::FillWithDefinitionsFromFilter<CollectibleDefinition>(
            Definitions::DatabaseIds::COLLECTIBLES, onSale, "status=ok && type=" + typeName);
        // The order decides which default wins; the stable sort leaves equal entries in the order
        // the database gave them.
        std::stable_sort(onSale.begin(), onSale.end(),
                         [](const CollectibleDefinition* _a, const CollectibleDefinition* _b)
                         { return _a->CompareTo(*_b) < 0; });
        // A kind with nothing usable in the content keeps its choice untouched.
        if (onSale.empty())
            continue;
        // Unlocking comes before the test below, so that a new profile already owns something to
        // fall back on.
        for (const CollectibleDefinition* collectible : onSale)
            if (collectible->UnlockedAtStart())
                _profile.TryUnlockCollectible(collectible->Id());

        const auto enabled = _profile.EnabledCollectibles().find(type);
        const std::string chosen = enabled != _profile.EnabledCollectibles().end() ? enabled->second : "";
        bool valid = false;
        // The choice must be both in the filtered list and owned; an owned collectible whose
        // status is no longer ok fails here.
        for (const CollectibleDefinition* collectible : onSale)
            if (collectible->Id() == chosen)
                valid = _profile.IsOwningCollectible(chosen);
        if (valid)
            continue;
        // The default: the first owned from the start, else the first owned at all.
        const CollectibleDefinition* fallback = nullptr;
        // The first match in sorted order is kept. With A bought and B owned from the start, B
        // wins even if A sorts first; A is taken only when the list has no owned starting
        // collectible.
        for (const CollectibleDefinition* collectible : onSale)
            if (fallback == nullptr && collectible->UnlockedAtStart() &&
                _profile.IsOwningCollectible(collectible->Id()))
                fallback = collectible;
        for (const CollectibleDefinition* collectible : onSale)
            if (fallback == nullptr && _profile.IsOwningCollectible(collectible->Id()))
                fallback = collectible;
        // With nothing owned there is nothing to choose, so the old entry stays and isn't counted.
        if (fallback == nullptr)
            continue;
        // A kind that never had a choice gets its default without a warning.
        if (!chosen.empty())
            Engine::Log::Warning("CollectibleSelections.Repair: the chosen " + typeName + " " + chosen +
                                 " is not a collectible the player can use; " + fallback->Id() +
                                 " is used instead");
        _profile.TrySetCollectibleEnabled(type, fallback->Id(), true);
        ++changed;
    }
    return changed;
}

} // namespace Brindell::Zintar2::App
