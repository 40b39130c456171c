// A daily or weekly level cube: its level is generated for the server date, and again whenever the date
// changes.
#pragma once

#include "game/frontend/LevelViz.h"

#include "engine/core/Event.h"

namespace Brindell::Zintar2::FrontEnd
{

class RecurrentLevelViz : public LevelViz
{
  public:
    void Init(const Definitions::LevelDefinition* _definition) override;

  protected:
    void OnDestroy() override;

  private:
    void OnDateChanged();

    Engine::SubscriptionId dateSubscription = 0;
    bool subscribed = false;
};

} // namespace Brindell::Zintar2::FrontEnd
