/*
 * Fills the four text lines that describe the current list and item, and moves them in and out.
 * SetDefinitions stores what is shown and RefreshContent turns it into translation keys and values
 * according to the section; showing and hiding are separate calls that leave the text alone.
 * RefreshRanking later replaces the item number with the player's rank once the scores arrive.
 * That request can outlast the level it was made for or the label itself, so it is held as an
 * operation that can be cancelled.
 */
#include "game/frontend/ContextualLabel.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/definitions/LeaderboardDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"

#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// An empty key clears the line, so callers can blank it on purpose. The values alternate between a
// placeholder's name and its text, as in "NUMBER", "12".
void SetKey(Internationalization::UITranslate* _line, const std::string& _key,
            std::vector<std::string> _values = {})
{
    if (_line == nullptr)
        return;
    if (_key.empty())
        _line->Clear();
    else
        _line->UpdateKeyAndValues(_key, std::move(_values));
}

// These names end up in translation keys, so changing one breaks the lookup of its text. Any value
// other than Easy and Hard reads as Normal.
const char* DifficultyName(Levels::Generation::Difficulty _difficulty)
{
    switch (_difficulty)
    {
    case Levels::Generation::Difficulty::Easy:
        return "Easy";
    case Levels::Generation::Difficulty::Hard:
        return "Hard";
    default:
        return "Normal";
    }
}

// Today in the device's own time, as the player's language writes a short date.
std::string LocalShortDate()
{
    const Engine::DateTime today = Engine::Clock::LocalNow();
    return Engine::Culture::FormatShortDate(today.year, today.month, today.day,
                                            Internationalization::LanguageExtensions::ExGetRFC5646Code(
                                                Internationalization::I18n::CurrentLanguage()));
}
} // namespace

void ContextualLabel::OnDestroy()
{
    // The pending handler captures this object by raw pointer, so it must not run once the label
    // is gone.
    if (cancelableOperation != nullptr)
        cancelableOperation->Cancel();
    cancelableOperation.reset();
}

// All four fields are stored before the refresh, which reads only them. The definitions are kept
// as plain pointers and must stay alive while the label may refresh.
void ContextualLabel::SetDefinitions(const Collections::Definitions::GenericDefinition* _listDefinition,
                                     const Collections::Definitions::GenericDefinition* _itemDefinition,
                                     Section _section,
                                     const Collections::Definitions::GenericDefinition* _sublistDefinition)
{
    listDefinition = _listDefinition;
    itemDefinition = _itemDefinition;
    section = _section;
    sublistDefinition = _sublistDefinition;
    RefreshContent();
}

std::string ContextualLabel::ModifierIcons(const Definitions::LevelDefinition& _level)
{
    std::string icons;
    const std::string icon = Settings::GlobalSettings::GetSpriteString("TwistIcon", true);
    // The icon is repeated once per modifier: three modifiers give three icons in a row, none
    // gives an empty string.
    for (int i = 0; i < _level.ModifierCount(); ++i)
        icons += icon;
    return icons;
}

// A hard level gives "levels.level.difficulty.Hard".
std::string ContextualLabel::DifficultyKey(const Definitions::LevelDefinition& _level)
{
    return std::string("levels.level.difficulty.") + DifficultyName(_level.difficulty);
}

void ContextualLabel::ApplyThemeColors()
{
    // Without a current theme the texts keep the colours they have.
    if (!MaingroundManager::HasCurrentTheme())
        return;
    const Definitions::ThemeDefinition& theme = *MaingroundManager::currentTheme;
    if (listNameText != nullptr)
        listNameText->color = theme.SectionTextColor();
    if (listTitleText != nullptr)
        listTitleText->color = theme.SecondLineTextColor();
    if (itemNumberText != nullptr)
        itemNumberText->color = theme.ThirdLineTextColor();
    if (itemTitleText != nullptr)
        itemTitleText->color = theme.LastLineTextColor();
}

void ContextualLabel::RefreshContent()
{
    ApplyThemeColors();
    // Null both when there is no item and when the item is not a level; the cases below rely on
    // this.
    const auto* level = dynamic_cast<const Definitions::LevelDefinition*>(itemDefinition);
    switch (section)
    {
    case Section::levels:
    {
        SetKey(listName, MenuFilters::I18nKeyOf(listDefinition));
        // Only the list name has been updated at this point; the other three lines keep their
        // previous text.
        if (level == nullptr)
            return;
        // The world is asked for only when the level has a world tag, and a missing world or track
        // falls through to the sublist's title.
        const Definitions::WorldDefinition* world = level->HasWorldTag() ? level->World() : nullptr;
        const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
        // In this track the title line names the level itself instead of its sublist.
        if (track != nullptr && track->GameId() == "ChallengeTrack")
            SetKey(listTitle, level->I18nKey());
        else
            SetKey(listTitle, MenuFilters::I18nKeyOf(sublistDefinition));
        SetKey(itemNumber, "levels.level.name", {"NUMBER", std::to_string(level->GlobalOrderInTrack())});
        SetKey(itemTitle, DifficultyKey(*level), {"MODIFIERS", ModifierIcons(*level)});
        return;
    }
    case Section::daily:
        // Here the first line comes from the item, not from the list as in the level select.
        SetKey(listName, MenuFilters::I18nKeyOf(itemDefinition));
        SetKey(listTitle, MenuFilters::I18nKeyOf(sublistDefinition), {"DATE", LocalShortDate()});
        // If the item is not a level, the last line is left as it was, while the number line is
        // still cleared.
        if (level != nullptr)
            SetKey(itemTitle, DifficultyKey(*level), {"MODIFIERS", ModifierIcons(*level)});
        SetKey(itemNumber, "");
        return;
    case Section::collections:
        SetKey(listName, "collections.label");
        SetKey(listTitle, MenuFilters::I18nKeyOf(listDefinition));
        SetKey(itemNumber, "");
        SetKey(itemTitle, MenuFilters::I18nKeyOf(itemDefinition));
        return;
    // Other sections leave the texts untouched, though the theme colours have already been
    // applied.
    default:
        return;
    }
}

// Runs the action on the control of each line that the label includes, skipping lines whose
// control is not set.
void ContextualLabel::ForEachLine(Label _label, const std::function<void(MovableControl*)>& _action)
{
    const std::pair<Label, MovableControl*> lines[] = {{Label::listName, listNameControl},
                                                       {Label::listTitle, listTitleControl},
                                                       {Label::itemNumber, itemNumberControl},
                                                       {Label::itemTitle, itemTitleControl}};
    for (const auto& [line, control] : lines)
        if (control != nullptr && HasLine(_label, line))
            _action(control);
}

void ContextualLabel::Show(Label _label)
{
    // The whole set goes through movableControls instead of the four named lines, which is what
    // lets the lines come in one after another.
    if (_label == Label::all)
    {
        ShowAllLabels();
        return;
    }
    ForEachLine(_label, [](MovableControl* _control) { _control->Show(0.0f, false); });
}

void ContextualLabel::Hide(Label _label)
{
    if (_label == Label::all)
    {
        HideAllLabels();
        return;
    }
    ForEachLine(_label, [](MovableControl* _control) { _control->Hide(0.0f, false); });
}

void ContextualLabel::HideAllLabels()
{
    for (MovableControl* control : movableControls)
        if (control != nullptr)
            control->Hide(0.0f, false);
}

void ContextualLabel::ShowAllLabels()
{
    int shown = 0;
    for (MovableControl* control : movableControls)
    {
        // Lines already showing are skipped and do not use up a step. If the second of four is
        // showing, the other three get 0, 1 and 2 times STAGGER.
        if (control == nullptr || control->IsShown())
            continue;
        control->Show(static_cast<float>(shown) * STAGGER, false);
        ++shown;
    }
}

void ContextualLabel::OnSectionEnteredCallback(Section _section)
{
    if (_section == Section::levels)
        ShowAllLabels();
}

int ContextualLabel::TopPercent(int _playerRank, int _totalPlayers)
{
    // A board that reports no players cannot place the player: the rank is shown against the whole board.
    if (_totalPlayers <= 0)
        return 100;
    // Rounded up, so a good rank does not read as zero: 1st of 300 is 0.33 and gives 1, while 50th
    // of 200 gives 25.
    return static_cast<int>(
        std::ceil(static_cast<float>(_playerRank) / static_cast<float>(_totalPlayers) * 100.0f));
}

void ContextualLabel::RefreshRanking(const Definitions::LevelDefinition& _level)
{
    const Definitions::LeaderboardDefinition* leaderboard = _level.LeaderboardDefinition();
    if (leaderboard == nullptr)
    {
        Engine::Log::Error("ContextualLabel.RefreshRanking: This level should have a leaderboard definition");
        return;
    }
    // A new request replaces the earlier one, so that a late answer for another level does not
    // overwrite this one's number.
    if (cancelableOperation != nullptr)
        cancelableOperation->Cancel();
    cancelableOperation = std::make_shared<Productivity::CancelableOperation<bool, LeaderboardStatistics>>(
        [this](bool, LeaderboardStatistics _statistics)
        {
            // Without a positive rank the line keeps the level number that RefreshContent put
            // there.
            if (_statistics.playerRank > 0)
                SetKey(itemNumber, "levels.level.rank",
                       {"RANK", std::to_string(_statistics.playerRank), "TOP",
                        std::to_string(TopPercent(_statistics.playerRank, _statistics.totalPlayers))});
            cancelableOperation.reset();
        });
    // The answer holds only a weak reference, so the field stays the sole owner. Once it is reset
    // or replaced, a late answer finds nothing to lock and is dropped.
    std::weak_ptr<Productivity::CancelableOperation<bool, LeaderboardStatistics>> operation =
        cancelableOperation;
    ScoresAnswer answer = [operation](bool _success, LeaderboardStatistics _statistics)
    {
        // The locked pointer keeps the operation alive during the call, even though its handler
        // resets the field that owns it.
        if (auto live = operation.lock())
            live->OnOperationCompleteCallback(_success, _statistics);
    };
    // With no score source set, the request is answered at once as failed instead of being left
    // pending.
    if (getScores)
        getScores(leaderboard->StoreId(), static_cast<int>(leaderboard->Recurrence()), std::move(answer));
    else
        answer(false, {});
}

} // namespace Brindell::Zintar2::FrontEnd
