// A track's tab: locked while the track's first world is, with a lock mark that follows the profile.
#pragma once

#include "game/frontend/LinkedButton.h"

namespace Brindell::Zintar2::Definitions
{
class TrackDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class LinkedTrackButton : public LinkedButton
{
  public:
    Engine::UI::UIElement* lockedIndicator = nullptr;

    const Definitions::TrackDefinition* TrackDefinition() const;
    bool IsLocked() const;
    void Init(const Collections::Definitions::GenericDefinition* _definition, int _notificationType) override;
    void OnClickCallback() override;
    void OnDestroy() override;

  private:
    void RefreshLockedIndicator();

    Engine::SubscriptionId lockSubscription = 0;
    bool listenersHaveBeenRegistered = false;
};

} // namespace Brindell::Zintar2::FrontEnd
