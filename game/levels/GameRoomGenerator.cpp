// The room generator's draws. The order of every draw from the run generator is fixed (one child per room;
// two per resolved sequence; per weighted attempt a float, then the resolution, then one child per check),
// because recorded seeds must keep giving the same rooms.
#include "game/levels/GameRoomGenerator.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"

namespace Brindell::Zintar2::Levels::Generation
{

using Brindell::DebugTools::Assert;
using Definitions::WeightedSequenceWithLength;

// The room count is not copied here: LevelRoomCount asks its modifier again at each call, so the
// level's end can move while the run is under way.
GameRoomGenerator::GameRoomGenerator(const Definitions::LevelDefinition& _definition, int _seed,
                                     Modifiers::ILevelRoomCountModifier& _levelRoomCountModifier,
                                     Modifiers::IRemainingRoomCountModifier& _remainingRoomCountModifier,
                                     Modifiers::IRoomDescriptionModifier& _roomDescriptionModifier)
    : levelDefinition(&_definition), randomizer(_seed, 0), levelRoomCountModifier(&_levelRoomCountModifier),
      remainingRoomCountModifier(&_remainingRoomCountModifier),
      roomDescriptionModifier(&_roomDescriptionModifier)
{
    // A missing count is only logged. The cursor starts at -1, so with a count of 0 the first
    // HasReachEndOfLevel tests 0 >= 0 and ends the level.
    if (LevelRoomCount() <= 0)
        Engine::Log::Error(levelDefinition->BuildDetailedMessage(
            "GameRoomGenerator: the level has no room count ({0}): it ends before its first room",
            {LevelRoomCount()}));
}

int GameRoomGenerator::LevelRoomCount() const
{
    return levelRoomCountModifier->LevelRoomCount();
}

bool GameRoomGenerator::HasReachEndOfLevel()
{
    // The test looks one room ahead. In a level of 10 rooms the last has index 9, and 9 + 1 >= 10
    // ends the level; at index 8 it answers false and leaves the cursor alone.
    if (CurrentRoom() + 1 >= LevelRoomCount() || failedToDraw)
    {
        // Moving the cursor to 10 in that example is what makes HasNextRoomDescription false and
        // NextRoomDescription return none. Each further call past the end moves it one more, so
        // ask once per room.
        cursor.SetCurrentRoom(CurrentRoom() + 1);
        return true;
    }
    return false;
}

std::shared_ptr<const RoomDescription> GameRoomGenerator::NextRoomDescription()
{
    if (CurrentRoom() >= LevelRoomCount() || failedToDraw)
        return nullptr;
    // The cursor moves before the modifier is called, so the modifier sees the index of the room
    // it is making: 0 for the first.
    cursor.SetCurrentRoom(CurrentRoom() + 1);
    // This child must be drawn before the modifier runs. The modifier receives this generator and
    // can call DrawSequence, which takes further draws, and swapping the two would change the
    // rooms of a recorded seed.
    const Maths::Randomization::SeededRandomizer child = randomizer.CreateChild(-1);
    std::shared_ptr<const RoomDescription> room =
        roomDescriptionModifier->GetNextRoomDescription(*this, cursor, child);
    // Kept so that TooMuchNothingInARow can compare the next sequence's opening with the room just
    // handed out.
    lastRoom = room;
    return room;
}

const std::string& GameRoomGenerator::CurrentSequenceId() const
{
    static const std::string none;
    // The addresses are only compared, and lastDrawnSequence is never read through. A sequence
    // that did not come from the latest DrawSequence fails the comparison and gets the empty id,
    // which is static so that the returned reference stays valid.
    return cursor.currentSequence != nullptr && cursor.currentSequence.get() == lastDrawnSequence
               ? lastDrawnSequenceId
               : none;
}

std::shared_ptr<RoomSequence> GameRoomGenerator::ResolveSequence(const std::string& _sequenceId)
{
    const Definitions::SequenceDefinition* definition =
        Collections::Definitions::GameConfig::GetDefinitionFromId<Definitions::SequenceDefinition>(
            Definitions::DatabaseIds::SEQUENCES, _sequenceId);
    if (definition == nullptr)
    {
        Engine::Log::Error(levelDefinition->BuildDetailedMessage(
            "GameRoomGenerator.DrawSequence: sequence {0} is not in {1}",
            {_sequenceId, Definitions::DatabaseIds::SEQUENCES}));
        return nullptr;
    }
    // The first child goes to the provider and the second, below, to the rooms. An unknown id has
    // returned before either is drawn, and a definition that gives no generator uses up just the
    // first, so moving these calls shifts all later draws.
    const Maths::Randomization::SeededRandomizer providerRandomizer = randomizer.CreateChild(-1);
    const int remaining = remainingRoomCountModifier->RemainingRoomCount();
    const std::shared_ptr<IRoomSequenceGenerator> generator =
        definition->GetRoomSequenceGenerator(providerRandomizer, remaining);
    if (generator == nullptr)
        return nullptr;
    // Left for DrawSequence, which copies it into lastDrawnSequenceId once the sequence is
    // accepted.
    resolvedSequenceId = _sequenceId;
    return generator->GenerateRoomSequence(randomizer.CreateChild(-1));
}

std::shared_ptr<RoomSequence> GameRoomGenerator::DrawSequence()
{
    std::shared_ptr<RoomSequence> sequence;
    const std::vector<std::string>& startSequences = levelDefinition->StartSequences();
    // A start sequence that cannot be resolved is logged and skipped: the next one, or the mix, plays.
    while (sequence == nullptr && cursor.startSequenceIndex < static_cast<int>(startSequences.size()))
    {
        const std::string& id = startSequences[static_cast<std::size_t>(cursor.startSequenceIndex)];
        // The index moves on before the id is resolved, so a start sequence that fails is not
        // tried again at the next call.
        cursor.startSequenceIndex += 1;
        sequence = ResolveSequence(id);
    }
    if (sequence == nullptr)
    {
        std::vector<WeightedSequenceWithLength>& allSequences = roomDescriptionModifier->AllSequences();
        // A mix of one entry is resolved directly, without a float draw, a length test or the two
        // in-a-row checks, since there is no other entry to turn to.
        if (allSequences.size() == 1)
            sequence = ResolveSequence(allSequences.front().sequenceId);
        else
            sequence = DrawWeightedSequence();
    }
    if (!Assert::IsNotNull(sequence, "Sequence must not be null"))
    {
        // The failure is permanent: from now on HasReachEndOfLevel answers true and
        // NextRoomDescription returns none.
        failedToDraw = true;
        return nullptr;
    }
    lastDrawnSequence = sequence.get();
    lastDrawnSequenceId = resolvedSequenceId;
    const int remaining = remainingRoomCountModifier->RemainingRoomCount();
    // The endless count is a marker, not a quantity, and must stay untouched: one subtraction
    // would turn it into an ordinary count. Otherwise 10 remaining rooms less a sequence of 3
    // leave 7 for the next draw.
    if (remaining != ENDLESS_ROOM_COUNT)
        remainingRoomCountModifier->SetRemainingRoomCount(remaining - sequence->Length());
    return sequence;
}

std::shared_ptr<RoomSequence> GameRoomGenerator::DrawWeightedSequence()
{
    std::vector<WeightedSequenceWithLength>& allSequences = roomDescriptionModifier->AllSequences();
    const int remaining = remainingRoomCountModifier->RemainingRoomCount();
    // This is the modifier's own list, held by reference, so entries too long for the remaining
    // rooms are gone for later draws too. An endless level removes none, as no int exceeds its
    // count.
    std::erase_if(allSequences, [remaining](const WeightedSequenceWithLength& _entry)
                  { return _entry.minLength > remaining; });

    const auto totalWeight = [&allSequences]
    {
        float total = 0.0f;
        for (const WeightedSequenceWithLength& entry : allSequences)
            total = total + entry.weight;
        return total;
    };
    float total = totalWeight();
    std::shared_ptr<RoomSequence> candidate;
    for (int attempt = 0;; ++attempt)
    {
        // Tested at each attempt because dropping entries below can bring the total to zero.
        // Written as a negation so that a total that is not a number stops here too.
        if (!(total > 0.0f))
        {
            Engine::Log::Error(levelDefinition->BuildDetailedMessage(
                "GameRoomGenerator.DrawSequence: no sequence with a weight fits in the {0} remaining rooms",
                {remaining}));
            return nullptr;
        }
        if (attempt >= MAX_DRAW_ATTEMPTS)
        {
            // Content that rejects every opening would loop for ever: the last candidate plays anyway.
            Engine::Log::Error(levelDefinition->BuildDetailedMessage(
                "GameRoomGenerator.DrawSequence: no acceptable sequence after {0} draws, {1}",
                {MAX_DRAW_ATTEMPTS, candidate != nullptr ? "the last one drawn plays" : "the level ends"}));
            return candidate;
        }
        // The draw walks the weights, taking off each one it passes. With weights 2, 3 and 5 and a
        // draw of 4, the first leaves 2, which is below 3, so the second entry is chosen. An entry
        // of weight 0 is passed over.
        float draw = randomizer.Range(0.0f, total);
        for (std::size_t index = 0; index < allSequences.size(); ++index)
        {
            if (draw < allSequences[index].weight)
            {
                std::shared_ptr<RoomSequence> resolved = ResolveSequence(allSequences[index].sequenceId);
                if (resolved == nullptr)
                {
                    // An entry that can never be built is dropped for the rest of the run.
                    allSequences.erase(allSequences.begin() + static_cast<std::ptrdiff_t>(index));
                    // The next draw must span just the entries still listed. The break below is
                    // needed as well, since the erase has shifted the later entries down.
                    total = totalWeight();
                }
                else
                    candidate = std::move(resolved);
                break;
            }
            draw = draw - allSequences[index].weight;
        }
        // The order of the two checks is part of the seed's contract: each draws a child, and the
        // second runs only when the first accepts. A rejected entry keeps its weight and may be
        // drawn again.
        if (candidate != nullptr && !TooMuchImpossibleInARow(candidate) && !TooMuchNothingInARow(candidate))
            return candidate;
    }
}

std::shared_ptr<const RoomDescription> GameRoomGenerator::FirstFutureRoom(const RoomSequence& _candidate)
{
    // Drawn before the empty test, so a sequence without rooms costs the run generator the same
    // one draw.
    const Maths::Randomization::SeededRandomizer child = randomizer.CreateChild(-1);
    if (_candidate.Length() == 0)
        return nullptr;
    IRoomGenerator* first = _candidate.RoomAt(0);
    return first != nullptr ? first->GetFutureRoom(child) : nullptr;
}

bool GameRoomGenerator::TooMuchImpossibleInARow(const std::shared_ptr<RoomSequence>& _candidate)
{
    if (_candidate == nullptr)
        return false;
    const std::shared_ptr<const RoomDescription> future = FirstFutureRoom(*_candidate);
    // The count moves with each candidate judged, rejected ones included. With a maximum of 4,
    // three impossible openings pass and the fourth is refused, as are those after it until a
    // possible opening sets the count back to 0. Start sequences and a mix of one entry do not
    // touch it.
    impossibleRoomCountInARow =
        future != nullptr && future->IsImpossible() ? impossibleRoomCountInARow + 1 : 0;
    return impossibleRoomCountInARow >= impossibleRoomCountMax;
}

bool GameRoomGenerator::TooMuchNothingInARow(const std::shared_ptr<RoomSequence>& _candidate)
{
    // Before the first room there is nothing to compare with, and no child is drawn.
    if (_candidate == nullptr || lastRoom == nullptr)
        return false;
    const std::shared_ptr<const RoomDescription> future = FirstFutureRoom(*_candidate);
    return future != nullptr && future->IsNothingRule() && lastRoom->IsNothingRule();
}

} // namespace Brindell::Zintar2::Levels::Generation
