/*
 * Works out whether a track's tab is locked from the first world of its track, and keeps the lock
 * mark in step with the player's profile. Init draws the mark and then listens to the profile's
 * lock changes, a click hands the current lock state to the base class, and OnDestroy ends the
 * listening.
 */
#include "game/frontend/LinkedTrackButton.h"

#include "engine/ui/UIElement.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::FrontEnd
{

const Definitions::TrackDefinition* LinkedTrackButton::TrackDefinition() const
{
    return dynamic_cast<const Definitions::TrackDefinition*>(definition);
}

bool LinkedTrackButton::IsLocked() const
{
    // Null means the definition is not a track. Like a track without worlds, or one whose first
    // entry is null, it counts as unlocked.
    const Definitions::TrackDefinition* track = TrackDefinition();
    if (track == nullptr || track->WorldDefinitions().empty())
        return false;
    const Definitions::WorldDefinition* first = track->WorldDefinitions().front();
    return first != nullptr && !first->Unlocked();
}

void LinkedTrackButton::RefreshLockedIndicator()
{
    if (lockedIndicator != nullptr)
        lockedIndicator->SetActive(IsLocked());
}

void LinkedTrackButton::Init(const Collections::Definitions::GenericDefinition* _definition,
                             int _notificationType)
{
    LinkedButton::Init(_definition, _notificationType);
    RefreshLockedIndicator();
    // Registers once: a second Init redraws the mark but adds no second subscription.
    if (listenersHaveBeenRegistered || !SaveSystem::PlayerStateManager::HasPlayerState())
        return;
    if (SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState())
        lockSubscription = profile->OnLevelLockStatusChanged.Subscribe([this] { RefreshLockedIndicator(); });
    listenersHaveBeenRegistered = true;
}

void LinkedTrackButton::OnClickCallback()
{
    TriggerOnClicked(IsLocked());
}

void LinkedTrackButton::OnDestroy()
{
    LinkedButton::OnDestroy();
    if (!listenersHaveBeenRegistered || !SaveSystem::PlayerStateManager::HasPlayerState())
        return;
    if (SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState())
        profile->OnLevelLockStatusChanged.Unsubscribe(lockSubscription);
    listenersHaveBeenRegistered = false;
}

} // namespace Brindell::Zintar2::FrontEnd
