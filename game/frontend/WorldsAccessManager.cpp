/*
 * Shows and hides the world picker and fills it with entries for the worlds of a track.
 * RefreshContent builds the entries, or just updates them for the same track view; Show does not
 * call it. Show and Hide each replace the running fade sequence, and HideElements sets the fully
 * hidden state at the start and after Hide's fade. A click on an unlocked world sends the track
 * row there and passes Hide along as a callback, while a locked world opens a popup. The manager
 * is a blur and back button consumer while it is shown.
 */
#include "game/frontend/WorldsAccessManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/PopupManager.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/TranslatedName.h"
#include "game/frontend/WorldsAccessItem.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
Engine::Tween FadeGroup(Engine::UI::CanvasGroup* _group, float _alpha, float _duration)
{
    // The lambdas hold the bare pointer, so callers check it for null first and the group must
    // outlive the tween. The start value is read from the group, so a new fade goes on from the
    // alpha an interrupted one had reached.
    return Engine::Tweens::To<float>([_group] { return _group->alpha; },
                                     [_group](float _value) { _group->alpha = _value; }, _alpha, _duration);
}
} // namespace

void WorldsAccessManager::Start()
{
    HideElements();
}

void WorldsAccessManager::OnDestroy()
{
    // The sequence's callback and both consumer registrations refer to this object, so they must
    // end before it does.
    fadeSequence.Kill();
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
}

void WorldsAccessManager::HideElements()
{
    shown = false;
    // This also runs from Start, before any registration, and after Hide, which has already
    // unregistered; both calls must therefore accept a consumer that is not registered.
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
        canvasGroup->alpha = 0.0f;
    }
    for (MovableControl* control : {backButton, titleControl, worldsAccessControl})
        if (control != nullptr)
            control->Hide(0.0f, false);
    if (titleCanvasGroup != nullptr)
        titleCanvasGroup->alpha = 0.0f;
    if (worldsAccessCanvasGroup != nullptr)
        worldsAccessCanvasGroup->alpha = 0.0f;
}

void WorldsAccessManager::Show()
{
    if (shown)
        return;
    shown = true;
    App::KawaseBlurManager::RegisterConsumer(this);
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // The title and the list start from zero, but canvasGroup keeps its alpha, so a Show during a
    // running Hide brings the whole back from where it was.
    if (titleCanvasGroup != nullptr)
        titleCanvasGroup->alpha = 0.0f;
    if (worldsAccessCanvasGroup != nullptr)
        worldsAccessCanvasGroup->alpha = 0.0f;
    // This also cancels a pending Hide, whose last callback would blank the picker just shown.
    fadeSequence.Kill();
    fadeSequence = Engine::Tweens::NewSequence();
    if (canvasGroup != nullptr)
        fadeSequence.Insert(0.0f, FadeGroup(canvasGroup, 1.0f, FADE_DURATION));
    if (titleCanvasGroup != nullptr)
        fadeSequence.Insert(0.0f, FadeGroup(titleCanvasGroup, 1.0f, FADE_DURATION));
    if (titleControl != nullptr)
        titleControl->Show(0.0f, false);
    // Both fades above start at time 0 and run together; this callback follows them, so the back
    // button and the list come in after the title. Ignoring the time scale lets the fade run while
    // game time is stopped.
    fadeSequence
        .AppendCallback(
            [this]
            {
                if (backButton != nullptr)
                    backButton->Show(0.0f, false);
                if (worldsAccessControl != nullptr)
                    worldsAccessControl->Show(0.0f, false);
                // This fade is not part of fadeSequence, so killing the sequence does not stop it,
                // and it needs its own time scale setting and link.
                if (worldsAccessCanvasGroup != nullptr)
                    FadeGroup(worldsAccessCanvasGroup, 1.0f, FADE_DURATION)
                        .SetIgnoreTimeScale(true)
                        .SetLink(this);
            })
        .SetIgnoreTimeScale(true)
        .SetLink(this);
    App::AudioManager::SetAmbiance(App::Ambiance::Settings, 0.25f);
}

void WorldsAccessManager::Hide()
{
    if (!shown)
        return;
    shown = false;
    // If Show's sequence has not reached its callback yet, killing it keeps the back button and
    // the list from coming in on a closing picker.
    fadeSequence.Kill();
    fadeSequence = Engine::Tweens::NewSequence();
    if (canvasGroup != nullptr)
        fadeSequence.Append(FadeGroup(canvasGroup, 0.0f, FADE_DURATION));
    // The hidden state is set only when the fade has ended; without canvasGroup the sequence holds
    // nothing but this callback.
    fadeSequence.AppendCallback([this] { HideElements(); }).SetIgnoreTimeScale(true).SetLink(this);
    if (canvasGroup != nullptr)
    {
        // Input is cut off at once, so that no entry can be clicked while the picker fades.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    App::AudioManager::SetAmbiance(App::Ambiance::Menu, 0.25f);
}

void WorldsAccessManager::ClearEntries()
{
    for (WorldsAccessItem* item : worldsAccessItems)
    {
        // root is read first because the field is destroyed with the item. The element is then
        // removed through its parent, after the component that refers to it.
        Engine::UI::UIElement* root = item->root;
        Engine::Object::DestroyImmediate(&item->GetGameObject());
        if (root != nullptr && root->Parent() != nullptr)
            root->Parent()->DestroyChild(*root);
    }
    worldsAccessItems.clear();
}

void WorldsAccessManager::RefreshContent(TrackViz* _trackViz)
{
    if (_trackViz == nullptr || _trackViz->Definition() == nullptr)
        return;
    const WorldViz* selectedWorld = _trackViz->SelectedWorld();
    const Definitions::WorldDefinition* selected =
        selectedWorld != nullptr ? selectedWorld->Definition() : nullptr;
    // Worlds are matched by GameId, not by address; with no selected world nothing matches.
    auto isSelected = [selected](const Definitions::WorldDefinition* _world)
    { return selected != nullptr && _world != nullptr && _world->GameId() == selected->GameId(); };
    // The same view keeps its entries and only refreshes progress, lock look and selection. The
    // views are compared by pointer, so another view of the same track rebuilds the list.
    if (_trackViz == trackViz)
    {
        for (WorldsAccessItem* item : worldsAccessItems)
        {
            item->UpdateProgress();
            item->UpdateLockStatus();
            item->Select(isSelected(item->WorldDefinition()));
        }
        return;
    }
    trackViz = _trackViz;
    if (titleTranslate != nullptr)
        titleTranslate->UpdateKey("levels.track." + _trackViz->Definition()->GameId());
    ClearEntries();
    if (worldsAccessItemContainer == nullptr || !itemTemplate)
        return;
    for (const Definitions::WorldDefinition* world : _trackViz->Definition()->WorldDefinitions())
    {
        WorldsAccessItem* item = itemTemplate(*worldsAccessItemContainer);
        if (item == nullptr)
            continue;
        item->Init(world, isSelected(world));
        worldsAccessItems.push_back(item);
        // The event belongs to the item and goes with it, so ClearEntries has nothing to
        // unsubscribe.
        item->OnClicked.Subscribe([this](const Definitions::WorldDefinition* _world)
                                  { OnItemClicked(_world); });
    }
}

void WorldsAccessManager::OnItemClicked(const Definitions::WorldDefinition* _world)
{
    if (_world == nullptr)
        return;
    if (!_world->Unlocked())
    {
        ShowLockedPopup(*_world);
        return;
    }
    // The picker stays open until the track row calls back; Hide is not called here directly.
    if (trackViz != nullptr)
        trackViz->GotoWorld(_world->orderInTrack, [this] { Hide(); });
}

void WorldsAccessManager::ShowLockedPopup(const Definitions::WorldDefinition& _world)
{
    const Definitions::LevelDefinition* unlocking = _world.UnlockingLevel();
    const Definitions::WorldDefinition* unlockingWorld =
        unlocking != nullptr && unlocking->HasWorldTag() ? unlocking->World() : nullptr;
    const Definitions::TrackDefinition* unlockingTrack =
        unlockingWorld != nullptr ? unlockingWorld->Track() : nullptr;
    using Internationalization::I18n;
    App::PopupManager::Popup popup;
    popup.title = I18n::Tr("worldsaccess.locked.title");
    // A missing level, world or track puts an empty string in its place, so each name keeps its
    // value beside it.
    popup.description = I18n::Tr(
        "worldsaccess.locked.description",
        {"TRACK",
         unlockingTrack != nullptr ? TranslatedName::Of("levels.track." + unlockingTrack->GameId())
                                   : std::string(),
         "LEVEL", unlocking != nullptr ? std::to_string(unlocking->GlobalOrderInTrack()) : std::string()});
    popup.okLabel = I18n::Tr("worldsaccess.locked.ok");
    popup.image = MenuFilters::SettingsSprite("locked");
    popup.pause = false;
    popup.withBlurredBackground = false;
    App::PopupManager::Show(std::move(popup));
}

bool WorldsAccessManager::HandleAndroidBackButtonPressed()
{
    // During the closing fade Hide returns at once, and the press is still answered with true.
    Hide();
    return true;
}

void WorldsAccessManager::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr && blurBackground->ActiveSelf() != _visible)
        blurBackground->SetActive(_visible);
    // The alpha is set on each call, even when blurBackground is missing or already in the wanted
    // state.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::FrontEnd
