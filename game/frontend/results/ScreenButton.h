// A button of the result screens: pressed by a click, a tap or Return while it has the keyboard focus;
// the arrow keys move the focus to its neighbours; a ring shows which button has the focus.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::FrontEnd
{

class ScreenButton : public Engine::UI::Button, public Engine::UI::IMoveHandler
{
  public:
    // Where the arrow keys take the focus (none: it stays).
    ScreenButton* left = nullptr;
    ScreenButton* right = nullptr;
    ScreenButton* up = nullptr;
    ScreenButton* down = nullptr;
    // Shown while the button has the keyboard focus.
    Engine::UI::UIElement* focusRing = nullptr;
    // The pictures that take the button's state (hover, press, disabled).
    std::vector<Engine::UI::Image*> faces;

    void OnSelect(Engine::UI::BaseEventData& _data) override;
    void OnDeselect(Engine::UI::BaseEventData& _data) override;
    void OnMove(Engine::UI::AxisEventData& _data) override;
    void Update() override;

    // Gives this button the keyboard focus.
    void Focus();
    bool HasFocus() const;
    // Two buttons side by side (in reading order for left-to-right languages).
    static void LinkHorizontally(ScreenButton* _first, ScreenButton* _second);
    static void LinkVertically(ScreenButton* _upper, ScreenButton* _lower);

  private:
    bool focused = false;
};

} // namespace Brindell::Zintar2::FrontEnd
