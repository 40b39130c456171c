// Time attack.
#include "game/levels/modifiers/TimeAttackModifier.h"

#include "engine/core/Log.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/modifiers/IPlayedLevel.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"
#include "game/levels/modifiers/TimerType.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/CompositeFormat.h"
#include <typeindex>

namespace Brindell::Zintar2::Levels::Modifiers
{
namespace
{
// Its level timer must win over any room timer, and be set before modifiers that scale it.
const ModifierTypePriorityAttribute::Declare timeAttackDeclarations{
    std::type_index(typeid(TimeAttackModifier)), {{ITimeModifier::Type(), ModifierPriority::high}}};
} // namespace

std::unique_ptr<Definitions::AbstractLevelModifierDefinition> TimeAttackModifier::Clone() const
{
    return std::make_unique<TimeAttackModifier>(*this);
}

// Gives the factor that turns a track's time into seconds of play. A missing configuration and a
// missing setting both end at 1, which leaves the track's time unscaled.
float TimeAttackModifier::TimeAttackRoomTime()
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetFloatValue(Settings::RemoteParameters::AverageTimeByRoom, 1.0f)
                               : 1.0f;
}

bool TimeAttackModifier::CanContinue(IPlayedLevel& _gameManager)
{
    // The comparison is strict: with 60 of 60 spent the answer is already no. A budget of 0
    // refuses from the start, since 0 is not less than 0.
    return _gameManager.TimeSpent() < _gameManager.PlayTime();
}

Game::TimerType TimeAttackModifier::HandledTimerType() const
{
    return Game::TimerType::level;
}

// The budget is the product of two settings: a track time of 90 with a room time of 0.8 gives 72.
// The level's room count does not enter into it here.
void TimeAttackModifier::InitPlayTimeForLevel(IPlayedLevel&, float& _playTime, float& _playTimeForWidth)
{
    const Definitions::TrackDefinition* track = FrontEnd::LevelSelection::SelectedTrack();
    // Both pointers are tested before the other branch uses them, one for GetTime and one for the
    // difficulty.
    if (track == nullptr || LevelDefinition() == nullptr)
    {
        // Without a chosen track there is no budget to give: the level times out at once rather than never.
        Engine::Log::Error(
            BuildDetailedMessage("TimeAttackModifier: no track is selected to give the level its time"));
        _playTime = 0.0f;
    }
    else
        _playTime = track->GetTime(LevelDefinition()->difficulty) * TimeAttackRoomTime();
    // Stands after the branches so that the caller gets a value even when no track was found.
    _playTimeForWidth = 1.5f;
}

std::string TimeAttackModifier::GetTutorialDescription(IPlayedLevel& _gameManager,
                                                       bool _useShortDescription) const
{
    // The arguments alternate between a placeholder's name and its value, so they must be added in
    // pairs. F0 drops the decimals, so 72.4 shows as 72. The time is read from the manager, so the
    // text is right only once the level's play time has been set.
    return Internationalization::I18n::Tr(_useShortDescription ? TutorialShortDescriptionI18nKey()
                                                               : TutorialDescriptionI18nKey(),
                                          {"TIME", Engine::FormatArg(_gameManager.PlayTime()).ToText("F0"),
                                           "STEPS", std::to_string(_gameManager.LevelRoomCount())});
}

} // namespace Brindell::Zintar2::Levels::Modifiers
