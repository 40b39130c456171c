// One row of the twist explanations: the twist's picture, its name, what it does, and a badge while
// the player has never acknowledged it.
#pragma once

#include "game/play/ModifierTutorialData.h"
#include "game/profile/ModifierTutorialStatus.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIComponent.h"

#include <string>

namespace Brindell::Zintar2::Game
{

class ModifierTutorialItem : public Engine::UI::UIComponent
{
  public:
    Engine::UI::Image* iconImage = nullptr;
    Engine::UI::UIElement* newLabel = nullptr;
    Engine::UI::Label* titleText = nullptr;
    Engine::UI::Label* descriptionText = nullptr;

    std::string ModifierId;
    SaveSystem::ModifierTutorialStatus Status = SaveSystem::ModifierTutorialStatus::New;

    void Init(const ModifierTutorialData& _tutorialData);
};

} // namespace Brindell::Zintar2::Game
