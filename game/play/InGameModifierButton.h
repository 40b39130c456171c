// One twist button of the in-game interface: pressing it explains the twist in a popup that pauses
// the game.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/play/ModifierTutorialData.h"

namespace Brindell::Zintar2::Game
{

class InGameModifierButton : public Engine::UI::Button
{
  public:
    InGameModifierButton();

    // Keeps the twist and shows its picture on the button's image.
    void Init(ModifierTutorialData _data);
    const ModifierTutorialData& Data() const { return data; }
    void OnClickCallback();

    // The picture of the twist; the button's own image when not set.
    Engine::UI::Image* icon = nullptr;

  private:
    ModifierTutorialData data;
};

} // namespace Brindell::Zintar2::Game
