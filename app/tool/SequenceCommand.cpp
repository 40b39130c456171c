// "sequence": the rooms one provider builds for a seed, one line each, after its declared length.
#include "RuleText.h"
#include "ToolCommand.h"

#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"

#include <cstdint>

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;

// Bad usage and unknown ids are reported before anything is generated. For the same provider and
// seed, the rows can be compared line by line between runs.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto id = _args.Value("--provider");
    const auto seedText = _args.Value("--seed");
    if (!id || !seedText)
    {
        _err << "sequence: --provider ID and --seed S are required\n";
        return USAGE_ERROR;
    }
    const auto seed = RuleText::ParseInt32("sequence: --seed", *seedText, _err);
    if (!seed)
        return USAGE_ERROR;
    const RoomSequenceProviderDelegate provider = RoomSequenceProviders::TryGetProvider(*id);
    if (provider == nullptr)
    {
        _err << "sequence: unknown provider id: " << *id << "\n";
        return 1;
    }
    // Calling the provider gives a generator, which builds the sequence from the seed itself. The
    // sequence holds room generators, and the rooms are made one at a time in the loop.
    const std::shared_ptr<IRoomSequenceGenerator> generator = provider();
    const std::shared_ptr<RoomSequence> sequence = generator->GenerateRoomSequence(SeededRandomizer(*seed));
    // This is the length the generator declares, not a count of the rows that follow, so the two
    // can be compared.
    _out << "length " << generator->Length() << "\n";
    // Seed 7 gives the rooms seeds 8, 9, 10 and so on; seed 2147483647 gives the first room
    // -2147483648. The sum is done unsigned because signed overflow would be undefined.
    int index = 0;
    for (const auto& roomGenerator : *sequence)
    {
        // Each room is fetched with the seed that follows the previous one, wrapping at 32 bits.
        const auto roomSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(*seed) + 1u +
                                                        static_cast<std::uint32_t>(index));
        // A fresh randomizer for each room means that the number of draws one room makes does not
        // shift the next.
        const auto room = roomGenerator->GetRoom(SeededRandomizer(roomSeed));
        _out << RuleText::RuleWords(*room) << " | " << RuleText::Doors(*room) << " | "
             << RuleText::Join(room->TokenColors(), ",") << " | "
             << RuleText::Seconds(room->GetRoomTime(1.0f)) << " | "
             << RuleText::AnswerList(room->GetSolutionDirections()) << "\n";
        ++index;
    }
    return 0;
}

const ToolRegistration registration{
    ToolCommand{"sequence", "print the rooms a provider builds for a seed", "--provider ID --seed S", Run}};
} // namespace
} // namespace Zintar2Tool
