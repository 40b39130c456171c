// The parameter name table, built on first use.
#include "game/levels/settings/RemoteParametersExtensions.h"

namespace Brindell::Zintar2::Settings
{

// Maps the tunable parameters to their names and back through one static table. The macro turns
// the enumerator itself into the text, so renaming an enumerator also changes the name that
// content must use. An enumerator added to the enum needs a line here too, or both directions
// report it as absent.
const std::map<RemoteParameters, std::string>& RemoteParametersExtensions::names()
{
    static const std::map<RemoteParameters, std::string> table = {
#define ZT_NAME(member) {RemoteParameters::member, #member}
        ZT_NAME(InterstitialInterval),
        ZT_NAME(TimePerRoomFactor),
        ZT_NAME(AverageTimeByRoom),
        ZT_NAME(DiamondsMultiplicator),
        ZT_NAME(DiamondsPurchaseQuantity),
        ZT_NAME(ContinuesByLevel),
        ZT_NAME(AutomaticContinueMaxLevel),
        ZT_NAME(UnlimitedFreeContinuesMaxLevel),
        ZT_NAME(LevelDefinition_WorldBasics_1),
        ZT_NAME(NoDiamondDoublerMaxLevel),
        ZT_NAME(NextLevelAssistanceMode),
        ZT_NAME(DebugOverrideValues),
        ZT_NAME(TestVariantID),
        ZT_NAME(DiamondPurchaseCount),
        ZT_NAME(DiamondPurchaseCooldown),
        ZT_NAME(RatingMinimumSessionSeconds),
        ZT_NAME(RatingMinimumTotalPlaySeconds),
        ZT_NAME(RatingMinimumIntervalDays),
        ZT_NAME(ClassicTrackVariant),
#undef ZT_NAME
    };
    return table;
}

std::optional<std::string_view> RemoteParametersExtensions::ExToString(RemoteParameters _parameter)
{
    const auto found = names().find(_parameter);
    // A number without a row, such as the unused 13, gives no name instead of an error.
    if (found == names().end())
        return std::nullopt;
    // The view points into the static table, so it stays valid after the call.
    return std::string_view(found->second);
}

std::optional<RemoteParameters> RemoteParametersExtensions::TryFromName(std::string_view _name)
{
    // The map is keyed by value, so the search by name has to walk the rows.
    for (const auto& [parameter, name] : names())
        if (name == _name)
            return parameter;
    return std::nullopt;
}

} // namespace Brindell::Zintar2::Settings
