// One twist button of the in-game interface: pressing it explains the twist in a popup that pauses
// the game.
#pragma once

#include "engine/ui/Button.h"
#include "game/play/ModifierTutorialData.h"

namespace Brindell::Zintar2::Game
{

class InGameModifierButton : public Engine::UI::Button
{
  public:
    InGameModifierButton();

    void Init(ModifierTutorialData _data) { data = std::move(_data); }
    const ModifierTutorialData& Data() const { return data; }
    void OnClickCallback();

  private:
    ModifierTutorialData data;
};

} // namespace Brindell::Zintar2::Game
