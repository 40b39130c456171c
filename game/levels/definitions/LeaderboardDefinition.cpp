// Leaderboard definitions.
#include "game/levels/definitions/LeaderboardDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Passes the two overridable properties through plain local values, because content stores one
// value for every platform.
void LeaderboardDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    bool available = isAvailable.DefaultValue();
    std::string id = storeId.DefaultValue();
    _fields.Field("isAvailable", available);
    _fields.Field("storeId", id);
    _fields.Field("recurrence", recurrence);
    // Writing stores the defaults and leaves both properties untouched; reading replaces them
    // whole.
    if (_fields.IsReading())
    {
        isAvailable = Platforms::OverridableBoolProperty(available);
        storeId = Platforms::OverridableStringProperty(id);
    }
}

} // namespace Brindell::Zintar2::Definitions
