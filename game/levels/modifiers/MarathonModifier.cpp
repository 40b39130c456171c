// Marathon and super marathon levels.
#include "game/levels/modifiers/MarathonModifier.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/TimerType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

std::unique_ptr<Definitions::AbstractLevelModifierDefinition> MarathonModifier::Clone() const
{
    return std::make_unique<MarathonModifier>(*this);
}

std::unique_ptr<Definitions::AbstractLevelModifierDefinition> SuperMarathonModifier::Clone() const
{
    return std::make_unique<SuperMarathonModifier>(*this);
}

const Definitions::AbstractLevelModifierDefinition::DefaultParameterMap*
MarathonModifier::DefaultParameters() const
{
    defaults = {{ROOM_COUNT_PARAMETER, {Collections::SerializableUnion(DefaultRoomCountFactor()), false}}};
    return &defaults;
}

int MarathonModifier::RoomCountFactor() const
{
    return IntParameter(ROOM_COUNT_PARAMETER, DefaultRoomCountFactor());
}

int MarathonModifier::LevelRoomCount() const
{
    return LevelDefinition() != nullptr ? LevelDefinition()->RoomCount() * RoomCountFactor() : 0;
}

std::vector<int> MarathonModifier::StarThresholds() const
{
    std::vector<int> thresholds =
        LevelDefinition() != nullptr ? LevelDefinition()->StarThresholds() : std::vector<int>{};
    const int factor = RoomCountFactor();
    for (int& threshold : thresholds)
        threshold *= factor;
    return thresholds;
}

Game::TimerType MarathonModifier::HandledTimerType() const
{
    return Game::TimerType::none;
}

void MarathonModifier::InitPlayTimeForLevel(Game::GameManager&, float& _playTime, float&)
{
    _playTime = _playTime * static_cast<float>(RoomCountFactor());
}

} // namespace Brindell::Zintar2::Levels::Modifiers
