// A button coloured by the theme in force, by its kind (main, transparent, plain, daily, subsection),
// following its own enabled switch; it re-applies the theme whenever the menu changes it.
#pragma once

#include "game/frontend/ThemedButtonType.h"

#include "engine/ui/UIComponent.h"

#include <vector>

namespace Engine::UI
{
class Button;
class Image;
class Label;
} // namespace Engine::UI

namespace Brindell::Zintar2::FrontEnd
{

class ThemedButton : public Engine::UI::UIComponent
{
  public:
    Engine::UI::Label* labelText = nullptr;
    Engine::UI::Image* icon = nullptr;
    std::vector<Engine::UI::Image*> otherIcons;
    Engine::UI::Image* background = nullptr;
    ThemedButtonType type = ThemedButtonType::main;

    Engine::UI::Button* Button() const;
    // The effective interactability (groups included) differs from the one last coloured for.
    bool ShouldUpdate() const;
    // Nothing without a theme.
    void RefreshColors();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool EffectiveInteractable() const;
    bool isInteractable = true;
};

} // namespace Brindell::Zintar2::FrontEnd
