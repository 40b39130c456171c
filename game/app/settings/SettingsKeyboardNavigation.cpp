/*
 * Reads the keys once a frame and hands each press to a single taker: the credits if they are
 * shown, else an open list, else the rows. Nothing is read while the settings are hidden, a popup
 * is up or another consumer is on top of the back-button stack. The rows share one state, the
 * focused index into the items, which moving changes and pressing or stepping acts on; -1 means no
 * focus. The items must therefore stand in the order seen on screen.
 */
#include "game/app/settings/SettingsKeyboardNavigation.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "game/app/PopupManager.h"
#include "game/app/SettingsManager.h"

namespace Brindell::Zintar2::App
{

bool SettingsKeyboardNavigation::IsUsable(const Item& _item) const
{
    return _item.row != nullptr && _item.row->ActiveInHierarchy();
}

Engine::UI::Dropdown* SettingsKeyboardNavigation::OpenDropdown() const
{
    for (const Item& item : items)
        if (item.dropdown != nullptr && item.dropdown->IsExpanded())
            return item.dropdown;
    return nullptr;
}

void SettingsKeyboardNavigation::ShowFocus()
{
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index].focusMark != nullptr)
            items[index].focusMark->SetActive(static_cast<int>(index) == focused);
}

void SettingsKeyboardNavigation::MoveFocus(int _step)
{
    if (items.empty())
        return;
    const int count = static_cast<int>(items.size());
    // Without a focus the walk starts just outside the list: a step of 1 begins at -1 and reaches
    // item 0, a step of -1 begins at the count and reaches the last item.
    int next = focused < 0 ? (_step > 0 ? -1 : count) : focused;
    // Hidden rows are skipped: from item 2, with row 3 hidden, a step down lands on 4. The walk
    // does not wrap, so at either end the focus stays where it was.
    for (int tries = 0; tries < count; ++tries)
    {
        next += _step;
        if (next < 0 || next >= count)
            break;
        if (IsUsable(items[static_cast<std::size_t>(next)]))
        {
            focused = next;
            break;
        }
    }
    // The focused row may have been hidden since the last key. If the walk found no other, the
    // focus is dropped rather than left on a row nobody sees.
    if (focused >= 0 && !IsUsable(items[static_cast<std::size_t>(focused)]))
        focused = -1;
    ShowFocus();
}

void SettingsKeyboardNavigation::PressFocused()
{
    if (focused < 0 || focused >= static_cast<int>(items.size()))
        return;
    Item& item = items[static_cast<std::size_t>(focused)];
    Engine::UI::BaseEventData data(nullptr);
    if (item.toggle != nullptr)
        item.toggle->OnSubmit(data);
    else if (item.dropdown != nullptr)
        item.dropdown->OnSubmit(data);
    else if (item.button != nullptr)
        item.button->OnSubmit(data);
}

void SettingsKeyboardNavigation::StepFocused(int _step)
{
    if (focused < 0 || focused >= static_cast<int>(items.size()))
        return;
    Item& item = items[static_cast<std::size_t>(focused)];
    // A list moves by one from its present value, while a switch takes its state from the
    // direction: stepping forward twice leaves it on instead of flipping it back.
    if (item.dropdown != nullptr && item.dropdown->IsInteractable())
        item.dropdown->SetValue(item.dropdown->Value() + _step);
    else if (item.toggle != nullptr && item.toggle->IsInteractable())
        item.toggle->SetIsOn(_step > 0);
}

void SettingsKeyboardNavigation::Update()
{
    using Engine::Input;
    using Engine::Key;
    if (settings == nullptr || !settings->IsShown() || PopupManager::IsShown())
        return;
    const auto& stack = Platforms::AndroidBackButtonManager::RegisteredConsumers();
    if (stack.empty() || stack.back() != settings)
        return;
    if (settings->inCredits)
    {
        if ((Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) && creditsBackButton != nullptr)
            settings->OnBackFromCreditsButtonClicked();
        return;
    }
    if (Engine::UI::Dropdown* open = OpenDropdown())
    {
        if (Input::GetKeyDown(Key::Up))
            open->MoveHighlight(-1);
        else if (Input::GetKeyDown(Key::Down))
            open->MoveHighlight(1);
        else if (Input::GetKeyDown(Key::Right))
            open->MoveHighlightAcross(1);
        else if (Input::GetKeyDown(Key::Left))
            open->MoveHighlightAcross(-1);
        else if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space))
            open->SubmitHighlight();
        return;
    }
    // Left and right follow the reading direction.
    const int forward = Internationalization::LanguageExtensions::ExIsRightToLeft(
                            Internationalization::I18n::CurrentLanguage())
                            ? -1
                            : 1;
    if (Input::GetKeyDown(Key::Up))
        MoveFocus(-1);
    else if (Input::GetKeyDown(Key::Down))
        MoveFocus(1);
    else if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space))
        PressFocused();
    else if (Input::GetKeyDown(Key::Right))
        StepFocused(forward);
    else if (Input::GetKeyDown(Key::Left))
        StepFocused(-forward);
}

} // namespace Brindell::Zintar2::App
