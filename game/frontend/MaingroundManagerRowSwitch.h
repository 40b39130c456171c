// The row switch of the menu's carousels, for the files of the menu that switch rows.
#pragma once

#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/SectionExtensions.h"

namespace Brindell::Zintar2::FrontEnd
{

// Slides the carousel's container along z until the wanted row stands in front, then runs an end
// step that restores texts and input. The end step waits in pendingSubSectionEnd; the sequence's
// completion or the next call, whichever comes first, takes it out and runs it, so it runs once
// per switch. A null row means the carousel's first target and leaves the theme alone. The row and
// the carousel are held by pointer and must stay alive while the switch runs.
template <class Carousel, class Row>
void MaingroundManager::MoveRowToFront(Carousel& _carousel, const Row* _row, bool _instant, bool _updateTexts,
                                       std::function<void()> _endCallback, bool _showSelectionIndicator)
{
    // A switch under way ends first, its end step included.
    if (pendingSubSectionEnd)
    {
        subSectionSequence.Kill();
        // Moved to a local and the member emptied before the call, because the step raises an
        // event and may run a caller's callback: a switch started from there must find nothing
        // pending.
        std::function<void()> earlierEnd = std::move(pendingSubSectionEnd);
        pendingSubSectionEnd = nullptr;
        earlierEnd();
    }
    // moveSpeed serves as a duration, so a larger value slides slower. The two flags below are set
    // only now because the earlier end step clears both.
    const float duration = _instant ? 0.0f : moveSpeed;
    SetInputBlocked(true);
    inSubSectionTransition = true;
    const float z =
        _row != nullptr ? _carousel.TargetItemByDefinition(_row).z : _carousel.FirstTargetItem().z;
    Engine::Transform& rail = _carousel.ItemsContainer();
    // The rail moves opposite to the row: a target z of 12 sends it to -12, with x and y kept.
    const glm::vec3 goal(rail.GetLocalPosition().x, rail.GetLocalPosition().y, -z);
    subSectionSequence = Engine::Tweens::NewSequence();
    subSectionSequence.Insert(
        0.25f, Engine::Tweens::LocalMove(rail, goal, duration).SetEase(Engine::Ease::OutBack, overshoot));
    if (_row != nullptr && _updateTexts)
    {
        if (contextualLabel != nullptr)
            contextualLabel->Hide(Label::all);
        if (instructionsControl != nullptr)
            instructionsControl->Hide(0.0f, false);
        DeselectCurrentLevel();
        // Items hidden for being off screen may come into view during the slide; the end step
        // hides them again.
        if (_carousel.HideItemsWhenOutOfScreen())
            _carousel.ShowItems();
        OnSubSectionLeft.Raise();
    }
    subSectionSequence.InsertCallback(0.25f,
                                      [this, _row, duration]
                                      {
                                          if (_row != nullptr)
                                              UpdateTheme(_row->Theme(), duration, false);
                                          App::AudioManager::PlaySound(App::Sound::WhooshCamera);
                                      });
    // Captured as a pointer, since capturing the reference by value would copy the carousel.
    Carousel* carousel = &_carousel;
    pendingSubSectionEnd = [this, carousel, _updateTexts, _endCallback, _showSelectionIndicator]
    {
        carousel->Target(carousel->ItemsContainer().GetLocalPosition());
        // The switch is over for the row now in front: its selection handler must not take it for one
        // still running, or the texts and the main button would stay those of the row before.
        inSubSectionTransition = false;
        if (_updateTexts)
        {
            // Called only with _updateTexts set, and before the instructions and the label are
            // shown again.
            if (_endCallback)
                _endCallback();
            if (instructionsControl != nullptr)
                instructionsControl->Show(0.0f, false);
            if (contextualLabel != nullptr)
                contextualLabel->Show(Label::all);
            if (_showSelectionIndicator && SectionExtensions::ExIsLevelSection(currentSection))
                carousel->ShowSelectionIndicator();
            if (carousel->HideItemsWhenOutOfScreen())
                carousel->HideItems(true);
            OnSubSectionEntered.Raise();
        }
        SetInputBlocked(false);
    };
    subSectionSequence.OnComplete(
        [this]
        {
            if (!pendingSubSectionEnd)
                return;
            std::function<void()> end = std::move(pendingSubSectionEnd);
            pendingSubSectionEnd = nullptr;
            end();
        });
    subSectionSequence.SetLink(this);
}

} // namespace Brindell::Zintar2::FrontEnd
