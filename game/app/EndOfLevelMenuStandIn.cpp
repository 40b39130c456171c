/*
 * Turns the end-of-level steps into button visibility, a dimming veil and changes of the shared
 * level selection. Bind sends button clicks to the flow. A travel starts in GoToLevelSection,
 * which marks it; the Goto methods may then move the selection, and SetInputBlocked(false) ends
 * the travel by playing whatever level is selected. The steps that take a continuation call it
 * before they return, so state it may depend on is set first.
 */
#include "game/app/EndOfLevelMenuStandIn.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/EndOfLevelFlow.h"
#include "game/frontend/results/ScreenKit.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::App
{

using Brindell::Zintar2::Definitions::TrackDefinition;
using Brindell::Zintar2::FrontEnd::LevelSelection;
using Brindell::Zintar2::FrontEnd::ScreenButton;
using Kit = Brindell::Zintar2::FrontEnd::ScreenKit;

EndOfLevelMenuStandIn::EndOfLevelMenuStandIn(Engine::UI::UIElement& _backdropRoot,
                                             Engine::UI::UIElement& _root, Engine::UI::EventSystem& _events,
                                             std::function<void(const LevelDefinition&)> _play)
    : events(_events), play(std::move(_play))
{
    Engine::UI::UIElement& veil = Kit::Fill(_backdropRoot, "GameOverBackdrop");
    auto& image = veil.AddComponent<Engine::UI::Image>();
    image.color = {0.03f, 0.04f, 0.07f, 0.82f};
    image.raycastTarget = false;
    backdrop = &Kit::Group(veil, 0.0f);

    Engine::UI::UIElement& bar =
        Kit::Place(_root, "EndOfLevelButtons", {0.5f, 0.0f}, {0.0f, 140.0f}, {1400.0f, 150.0f});
    backButton = &Kit::Button(bar, "Back", {0.5f, 0.5f}, {-440.0f, 0.0f}, {380.0f, 110.0f},
                              "endlevel.back.button", Kit::ButtonStyle::Secondary, "icon_back");
    retryButton = &Kit::Button(bar, "Retry", {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 110.0f},
                               "endlevel.retry.button", Kit::ButtonStyle::Secondary, "icon_retry");
    nextButton = &Kit::Button(bar, "Next", {0.5f, 0.5f}, {440.0f, 0.0f}, {420.0f, 120.0f},
                              "endlevel.next.button", Kit::ButtonStyle::Primary, "icon_next");
    // Must follow the creation of all three buttons and the veil, since it dereferences each of
    // them.
    Clear();
}

void EndOfLevelMenuStandIn::Bind(Brindell::Zintar2::FrontEnd::EndOfLevelFlow& _flow,
                                 Brindell::Zintar2::FrontEnd::DailyRewardManager* _dailyGift)
{
    dailyGift = _dailyGift;
    auto* flow = &_flow;
    // The handlers keep raw pointers to this object and the flow, so both must be alive whenever a
    // button can be clicked. Each call of Bind adds another set of handlers.
    backButton->onClick.Subscribe(
        [this, flow]
        {
            // Set before the flow runs, because the flow's work can lead to SetInputBlocked, which
            // reads it.
            backTravel = true;
            flow->OnBackInGameButtonCallback();
        });
    retryButton->onClick.Subscribe([flow] { flow->OnRetryButtonCallback(); });
    nextButton->onClick.Subscribe(
        [this, flow]
        {
            backTravel = false;
            flow->OnNextButtonCallback();
        });
}

const EndOfLevelMenuStandIn::LevelDefinition*
EndOfLevelMenuStandIn::NextLevelInTrack(const LevelDefinition& _level)
{
    const auto* world = _level.World();
    const TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    if (track == nullptr)
        return nullptr;
    // Levels are matched by address, and the flag carries over from one world to the next: the
    // last level of a world is followed by the first level of the next non-empty one. The last
    // level of the track has none.
    bool found = false;
    for (const auto* trackWorld : track->WorldDefinitions())
        for (const LevelDefinition* level : trackWorld->LevelDefinitions())
        {
            if (found)
                return level;
            found = level == &_level;
        }
    return nullptr;
}

const EndOfLevelMenuStandIn::LevelDefinition*
EndOfLevelMenuStandIn::LevelAtGlobalIndex(const TrackDefinition& _track, int _globalIndex)
{
    for (const auto* world : _track.WorldDefinitions())
        for (const LevelDefinition* level : world->LevelDefinitions())
            if (level->GlobalOrderInTrack() == _globalIndex)
                return level;
    return nullptr;
}

EndOfLevelMenuStandIn::~EndOfLevelMenuStandIn()
{
    // A running fade would go on writing to the veil through its raw pointer.
    backdropTween.Kill();
}

void EndOfLevelMenuStandIn::Fade(Engine::UI::CanvasGroup* _group, float _alpha)
{
    if (_group == nullptr)
        return;
    // Two fades at once would both write the alpha. The new one starts from the value the old one
    // had reached, and ignoring the time scale lets it run while the game's time is stopped.
    backdropTween.Kill();
    backdropTween = Engine::Tweens::To<float>([_group] { return _group->alpha; },
                                              [_group](float _a) { _group->alpha = _a; }, _alpha, 0.3f)
                        .SetIgnoreTimeScale(true);
}

void EndOfLevelMenuStandIn::ChangeVeil(Brindell::Zintar2::FrontEnd::VeilKind _kind)
{
    using Brindell::Zintar2::FrontEnd::VeilKind;
    // Other kinds leave the veil as it is.
    if (_kind == VeilKind::GameOver)
        Fade(backdrop, 0.6f);
    else if (_kind == VeilKind::Normal)
        Fade(backdrop, 0.0f);
}

void EndOfLevelMenuStandIn::SetButtonShown(ScreenButton* _button, bool _shown)
{
    // Comes before Arrange, which picks the buttons to place by their active state.
    _button->Element().SetActive(_shown);
    _button->interactable = _shown;
    Arrange();
}

void EndOfLevelMenuStandIn::Arrange()
{
    // The buttons shown stand side by side in the middle, in reading order.
    const bool rightToLeft = Brindell::Internationalization::LanguageExtensions::ExIsRightToLeft(
        Brindell::Internationalization::I18n::CurrentLanguage());
    std::vector<ScreenButton*> shown;
    for (ScreenButton* button : {backButton, retryButton, nextButton})
        if (button->Element().ActiveSelf())
            shown.push_back(button);
    // Back and Retry, each 380 wide, give -40 + 420 + 420 = 800, so x starts at -400. Back is
    // centred at -400 + 190 = -210, x moves on to 20, and Retry lands at 210. Right to left, the
    // signs flip: Back at 210, Retry at -210. Starting at -GAP cancels the gap counted after the
    // last button; with no button shown, the loops do nothing.
    constexpr float GAP = 40.0f;
    float width = -GAP;
    for (ScreenButton* button : shown)
        width += button->Element().rect.sizeDelta.x + GAP;
    float x = -width * 0.5f;
    for (ScreenButton* button : shown)
    {
        const float half = button->Element().rect.sizeDelta.x * 0.5f;
        button->Element().rect.anchoredPosition.x = (rightToLeft ? -1.0f : 1.0f) * (x + half);
        x += half * 2.0f + GAP;
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        ScreenButton* before = i > 0 ? shown[i - 1] : nullptr;
        ScreenButton* after = i + 1 < shown.size() ? shown[i + 1] : nullptr;
        // In a right-to-left layout the earlier button sits on the right, so the neighbours swap
        // sides. The outer buttons get null on their open side, which also clears links to buttons
        // now hidden.
        shown[i]->left = rightToLeft ? after : before;
        shown[i]->right = rightToLeft ? before : after;
    }
}

// With no button shown, the focus is not changed.
void EndOfLevelMenuStandIn::Refocus()
{
    // Return presses the main choice: the next level when there is one, else retry (else back).
    for (ScreenButton* button : {nextButton, retryButton, backButton})
        if (button->Element().ActiveSelf())
        {
            button->Focus();
            return;
        }
}

void EndOfLevelMenuStandIn::Clear()
{
    for (ScreenButton* button : {backButton, retryButton, nextButton})
        SetButtonShown(button, false);
    // The fade is stopped before the alpha is set, or its next step would overwrite the zero.
    backdropTween.Kill();
    backdrop->alpha = 0.0f;
}

void EndOfLevelMenuStandIn::GoToLevelSection(Then _end)
{
    Clear();
    // Marked before the continuation runs, as that may already unblock the input, and without the
    // mark no level would start.
    travelling = true;
    _end();
}

void EndOfLevelMenuStandIn::GotoSubSection(const TrackDefinition& _track, Then _end)
{
    // Only the track changes; the selected level is passed back as it was.
    LevelSelection::Select(&_track, LevelSelection::SelectedLevel());
    _end();
}

bool EndOfLevelMenuStandIn::HasNextLevel() const
{
    const LevelDefinition* selected = SelectedLevel();
    return selected != nullptr && NextLevelInTrack(*selected) != nullptr;
}

const EndOfLevelMenuStandIn::LevelDefinition* EndOfLevelMenuStandIn::SelectedLevel() const
{
    return LevelSelection::SelectedLevel();
}

void EndOfLevelMenuStandIn::GotoNextItem(Then _then)
{
    if (const LevelDefinition* selected = SelectedLevel())
        if (const LevelDefinition* next = NextLevelInTrack(*selected))
            LevelSelection::SelectInItsTrack(*next);
    // Called even when there is no next level, so the sequence goes on; the selection then stays
    // and the same level is played again.
    _then();
}

void EndOfLevelMenuStandIn::GotoItem(int _globalIndex, Then _then)
{
    const TrackDefinition* track = LevelSelection::SelectedTrack();
    const LevelDefinition* level = track != nullptr ? LevelAtGlobalIndex(*track, _globalIndex) : nullptr;
    if (level != nullptr)
        LevelSelection::SelectInItsTrack(*level);
    else
        Engine::Log::Warning("EndOfLevelMenuStandIn.GotoItem: no level " + std::to_string(_globalIndex) +
                             " in the selected track; the selection stays");
    // Runs after a failed lookup too, so an unknown index can't leave the caller waiting.
    _then();
}

void EndOfLevelMenuStandIn::SetInputBlocked(bool _blocked)
{
    // This applies with or without a travel; only an unblock that ends a travel goes on to start a
    // level.
    events.enabled = !_blocked;
    if (_blocked || !travelling)
        return;
    // The travel has ended in "the level select": it plays its selected level.
    travelling = false;
    // Read and reset in one step, so one press of Back can offer the gift only once.
    const bool back = std::exchange(backTravel, false);
    if (const LevelDefinition* level = SelectedLevel())
        play(*level);
    // The gift is shown after play has been called. The player state is checked for existence
    // before it is dereferenced.
    if (back && dailyGift != nullptr && Brindell::Zintar2::SaveSystem::PlayerStateManager::HasPlayerState() &&
        Brindell::Zintar2::SaveSystem::PlayerStateManager::PlayerState()->CanTryDailyReward())
        dailyGift->ShowGift();
}

void EndOfLevelMenuStandIn::ShowGameOverButtons()
{
    SetButtonShown(backButton, true);
    SetButtonShown(retryButton, true);
    Refocus();
}

void EndOfLevelMenuStandIn::HideGameOverButtons()
{
    // Takes the veil away at once, without the fade that ChangeVeil uses.
    Clear();
}

void EndOfLevelMenuStandIn::ShowMainButton()
{
    SetButtonShown(nextButton, true);
    Refocus();
}

void EndOfLevelMenuStandIn::HideRetryButton()
{
    // Hiding the button also recentres the others; the focus is then chosen anew, since it may
    // have been on the one just hidden.
    SetButtonShown(retryButton, false);
    Refocus();
}

// The victory screen dims play itself.
void EndOfLevelMenuStandIn::OnVictoryBackgroundShown() {}

void EndOfLevelMenuStandIn::OnVictoryBackgroundHidden() {}

} // namespace Brindell::Zintar2::App
