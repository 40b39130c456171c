/*
 * Keeps the main button's pressable state, its label and the theme's colours consistent with one
 * another. SetInteractable recolours the label and brings in the information button, and
 * RefreshColors takes the button's palette from the theme in force; both end in RefreshLabelColor,
 * which picks the text colour from the flag as it stands.
 */
#include "game/frontend/MainButton.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/MaingroundManager.h"
#include "game/levels/definitions/ThemeDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

Engine::UI::Label* MainButton::LabelText() const
{
    return label != nullptr ? label->Element().GetComponent<Engine::UI::Label>() : nullptr;
}

bool MainButton::Interactable() const
{
    return button != nullptr && button->interactable;
}

void MainButton::SetInteractable(bool _value)
{
    if (button != nullptr)
        button->interactable = _value;
    // Must follow the change of the flag, since the label's colour is chosen from it.
    RefreshLabelColor();
    if (infoButton != nullptr)
    {
        infoButton->SetActive(!_value);
        // The label moves only while the information button is active: with an offset of 70 it
        // sits at 70 when disabled and at 0 when enabled.
        if (Engine::UI::Label* text = LabelText())
            text->Element().rect.localPosition.x =
                infoButton->ActiveSelf() ? textLeftOffsetWithInfoButton : 0.0f;
    }
}

void MainButton::Click()
{
    if (button != nullptr && button->IsInteractable() && IsShown())
        button->onClick.Raise();
}

void MainButton::RefreshLabelColor()
{
    const Definitions::ThemeDefinition* theme = MaingroundManager::currentTheme;
    Engine::UI::Label* text = LabelText();
    if (theme == nullptr || text == nullptr)
        return;
    text->color = Interactable() ? theme->MainButtonTextColor() : theme->MainButtonDisabledTextColor();
}

void MainButton::RefreshColors()
{
    const Definitions::ThemeDefinition* theme = MaingroundManager::currentTheme;
    if (theme != nullptr && button != nullptr)
    {
        button->normalColor = theme->MainButtonColor();
        button->highlightedColor = theme->MainButtonPressedColor();
        button->pressedColor = theme->MainButtonPressedColor();
        button->disabledColor = theme->MainButtonDisabledColor();
    }
    RefreshLabelColor();
}

} // namespace Brindell::Zintar2::FrontEnd
