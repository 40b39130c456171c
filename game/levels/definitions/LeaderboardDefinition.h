// One leaderboard of the games service: whether it exists on the running platform, its id there and how
// often it starts over.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "game/levels/definitions/LeaderboardTimeSpan.h"

#include <string>

namespace Brindell::Zintar2::Definitions
{

class LeaderboardDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    bool IsAvailable() const { return isAvailable.Value(); }
    const std::string& StoreId() const { return storeId.Value(); }
    App::LeaderboardTimeSpan Recurrence() const { return recurrence; }

    // The values for every platform; per-platform overrides are not authored yet.
    void Transfer(Engine::AssetFields& _fields);

    mutable Platforms::OverridableBoolProperty isAvailable{true};
    mutable Platforms::OverridableStringProperty storeId;
    App::LeaderboardTimeSpan recurrence = App::LeaderboardTimeSpan::AllTime;
};

} // namespace Brindell::Zintar2::Definitions
