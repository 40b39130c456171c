// Marathon and super marathon levels.
#include "game/levels/modifiers/MarathonModifier.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/CompositeFormat.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/IPlayedLevel.h"
#include "game/levels/modifiers/TimerType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Scales a whole level by one factor: the room count, the star thresholds and the level timer are
// each multiplied by RoomCountFactor(), which reads a parameter and falls back to the virtual
// default of the class. The base figures are read from the level definition on every call and
// never changed, so nothing is scaled twice. The tutorial text is filled from the same scaled
// figures, which keeps it in step with the rules.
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
    // Refilled on each call because the default comes from a virtual method: 2 here, 3 for a super
    // marathon. The returned pointer is valid only while this modifier lives.
    defaults = {{ROOM_COUNT_PARAMETER, {Collections::SerializableUnion(DefaultRoomCountFactor()), false}}};
    return &defaults;
}

int MarathonModifier::RoomCountFactor() const
{
    return IntParameter(ROOM_COUNT_PARAMETER, DefaultRoomCountFactor());
}

int MarathonModifier::LevelRoomCount() const
{
    // A level of 10 rooms with factor 2 gives 20; without a level definition the count is 0.
    return LevelDefinition() != nullptr ? LevelDefinition()->RoomCount() * RoomCountFactor() : 0;
}

std::vector<int> MarathonModifier::StarThresholds() const
{
    // Works on a copy, so the definition keeps its own thresholds: {5, 10, 15} with factor 3
    // returns {15, 30, 45}.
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

void MarathonModifier::InitPlayTimeForLevel(IPlayedLevel&, float& _playTime, float&)
{
    // Multiplies whatever is already there: 60 becomes 120 with factor 2, and 0 stays 0.
    _playTime = _playTime * static_cast<float>(RoomCountFactor());
}

std::string MarathonModifier::GetTutorialDescription(IPlayedLevel&, bool _useShortDescription) const
{
    const std::vector<int> stars = StarThresholds();
    // A missing threshold reads as 0, so the text can be filled even when the level defines fewer
    // than three.
    const auto star = [&](std::size_t _index)
    { return std::to_string(_index < stars.size() ? stars[_index] : 0); };
    return Internationalization::I18n::Tr(_useShortDescription ? TutorialShortDescriptionI18nKey()
                                                               : TutorialDescriptionI18nKey(),
                                          {"ROOM_COUNT", std::to_string(LevelRoomCount()), "STAR1", star(0),
                                           "STAR2", star(1), "STAR3", star(2)});
}

} // namespace Brindell::Zintar2::Levels::Modifiers
