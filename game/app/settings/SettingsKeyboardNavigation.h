// The settings screen with the keys: up and down move between the items shown, Return or Space presses the
// focused one (a switch flips, a list opens, a button is pressed), left and right step a list's choice or set
// a switch, and inside an open list up, down and Return pick an option. Escape is the back button.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine::UI
{
class Button;
class Dropdown;
class Toggle;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class SettingsManager;

class SettingsKeyboardNavigation : public Engine::Component
{
  public:
    struct Item
    {
        Engine::UI::UIElement* row = nullptr;
        // The frame shown around the focused item.
        Engine::UI::UIElement* focusMark = nullptr;
        Engine::UI::Toggle* toggle = nullptr;
        Engine::UI::Dropdown* dropdown = nullptr;
        Engine::UI::Button* button = nullptr;
    };

    SettingsManager* settings = nullptr;
    std::vector<Item> items;
    // Pressed by Return while the credits are shown.
    Engine::UI::Button* creditsBackButton = nullptr;

    // -1 before a key was pressed.
    int FocusedIndex() const { return focused; }
    void MoveFocus(int _step);
    void PressFocused();
    void StepFocused(int _step);

  protected:
    void Update() override;

  private:
    bool IsUsable(const Item& _item) const;
    Engine::UI::Dropdown* OpenDropdown() const;
    void ShowFocus();

    int focused = -1;
};

} // namespace Brindell::Zintar2::App
