// Classifies providers by the rooms they build rather than by a hand-kept list, so a provider whose
// rooms change moves to the right needed by itself.
#include "game/content/ProviderConcepts.h"

#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Brindell::Zintar2::Content
{
namespace
{
using Levels::Generation::Token;

// Indexed by the enum's value, so the order must follow ProviderConcept: entry 3 is "nothing"
// because Nothing is 3. A new concept needs its name at the same place and a larger COUNT.
constexpr std::array<std::string_view, ProviderConcepts::COUNT> NAMES = {
    "directions", "not",  "colors",       "nothing",   "impossible",   "misleadingInk", "andOr",
    "then",       "lies", "missingDoors", "axisWords", "rainbowDoors", "oneRule",       "showcase"};

// The devices that no rule word shows (an impossible room looks like a plain nothing room, a lie or an ink
// may be drawn away on some seeds): they belong to the provider's family as a whole.
std::optional<ProviderConcept> FamilyConcept(std::string_view _providerId)
{
    // The family is what stands before the first dot. An id with no dot is its own family, since
    // find then gives npos and substr takes the whole text.
    const std::string_view family = _providerId.substr(0, _providerId.find('.'));
    if (family == "OmniRule")
        return ProviderConcept::OneRule;
    if (family == "Rainbow")
        return ProviderConcept::RainbowDoors;
    if (family == "Geometrist")
        return ProviderConcept::AxisWords;
    if (family == "MissingDoor")
        return ProviderConcept::MissingDoors;
    if (family == "Liar")
        return ProviderConcept::Lies;
    if (family == "ColorTokens")
        return ProviderConcept::MisleadingInk;
    if (family == "Impossible")
        return ProviderConcept::Impossible;
    return std::nullopt;
}

// Finds the highest concept one room needs from its rule words, its lie flag and its four doors.
// The enum's numbers follow the teaching order, so the maximum is the latest taught: a rule with
// not (1), red (2) and then (7) needs Then, whatever the order of its words.
ProviderConcept RoomConcept(const Levels::Generation::RoomDescription& _room)
{
    ProviderConcept needed = ProviderConcept::Directions;
    const auto atLeast = [&](ProviderConcept _other) { needed = std::max(needed, _other); };
    for (const Token token : _room.Rule().Tokens())
    {
        switch (token)
        {
        case Token::not_:
            atLeast(ProviderConcept::Not);
            break;
        case Token::red:
        case Token::blue:
        case Token::yellow:
        case Token::green:
        case Token::white:
            atLeast(ProviderConcept::Colors);
            break;
        case Token::nothing:
            atLeast(ProviderConcept::Nothing);
            break;
        case Token::and_:
        case Token::or_:
            atLeast(ProviderConcept::AndOr);
            break;
        case Token::then:
            atLeast(ProviderConcept::Then);
            break;
        case Token::horizontal:
        case Token::vertical:
            atLeast(ProviderConcept::AxisWords);
            break;
        case Token::rainbow:
            atLeast(ProviderConcept::RainbowDoors);
            break;
        default:
            break;
        }
    }
    if (_room.IsALie())
        atLeast(ProviderConcept::Lies);
    // Doors count even when the rule names no colour: one blue door among white ones is enough for
    // Colors, while four white doors add nothing.
    for (const Token direction : {Token::up, Token::right, Token::down, Token::left})
    {
        const Token door = _room.GetColorForDirection(direction);
        if (door == Token::transparent)
            atLeast(ProviderConcept::MissingDoors);
        else if (door == Token::rainbow)
            atLeast(ProviderConcept::RainbowDoors);
        else if (door != Token::white)
            atLeast(ProviderConcept::Colors);
    }
    return needed;
}

ProviderConcept Classify(std::string_view _providerId,
                         Levels::Generation::RoomSequenceProviderDelegate _provider)
{
    // Tested before the family, because OmniRule.Test would otherwise count as OneRule.
    if (ProviderConcepts::IsShowcase(_providerId))
        return ProviderConcept::Showcase;
    // The family sets the floor and the rooms can only raise it: a Liar provider starts at Lies
    // (8), and one missing door in a sampled room takes it to MissingDoors (9).
    ProviderConcept needed = FamilyConcept(_providerId).value_or(ProviderConcept::Directions);
    constexpr int SEEDS = 8;
    for (std::int32_t seed = 0; seed < SEEDS; ++seed)
    {
        const auto sequence = _provider()->GenerateRoomSequence(Maths::Randomization::SeededRandomizer(seed));
        // Each room gets its own seed, counted up from the sequence's: sequence seed 3 gives room
        // seeds 4, 5, 6 and so on.
        std::int32_t roomSeed = seed;
        for (const auto& roomGenerator : *sequence)
        {
            ++roomSeed;
            const auto room = roomGenerator->GetRoom(Maths::Randomization::SeededRandomizer(roomSeed));
            if (room != nullptr)
                needed = std::max(needed, RoomConcept(*room));
        }
    }
    return needed;
}
} // namespace

std::optional<ProviderConcept> ProviderConcepts::Of(std::string_view _providerId)
{
    // Classifying builds rooms for several seeds, so each answer is kept until the program ends.
    // The transparent std::less<> lets find take the string_view without making a string. An
    // unknown id is not stored and is looked up again at the next call.
    static std::map<std::string, ProviderConcept, std::less<>> cache;
    if (const auto found = cache.find(_providerId); found != cache.end())
        return found->second;
    const auto provider = Levels::Generation::RoomSequenceProviders::TryGetProvider(_providerId);
    if (provider == nullptr)
        return std::nullopt;
    const ProviderConcept needed = Classify(_providerId, provider);
    cache.emplace(std::string(_providerId), needed);
    return needed;
}

bool ProviderConcepts::IsShowcase(std::string_view _providerId)
{
    // With position 0, rfind can only match at the very start, so it works as a prefix test.
    return _providerId == "OmniRule.Test" || _providerId.rfind("ScreenshotsSequences.", 0) == 0;
}

std::string_view ProviderConcepts::Name(ProviderConcept _concept)
{
    // A negative value becomes a huge index in this cast, so one comparison turns away values
    // outside the enum on either side.
    const auto index = static_cast<std::size_t>(_concept);
    return index < NAMES.size() ? NAMES[index] : std::string_view{};
}

std::optional<ProviderConcept> ProviderConcepts::FromName(std::string_view _name)
{
    // The match is exact, including case: "colors" gives Colors, "Colors" gives none.
    for (std::size_t index = 0; index < NAMES.size(); ++index)
        if (NAMES[index] == _name)
            return static_cast<ProviderConcept>(index);
    return std::nullopt;
}

} // namespace Brindell::Zintar2::Content
