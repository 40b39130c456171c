/*
 * Paints a button, its background, label and icons with colours of the menu's current theme.
 * ColorsOf picks a set of five colours by button kind, and RefreshColors spreads that set over
 * whichever parts are assigned. Enabling paints once and registers the button with ButtonsManager;
 * after that Update repaints when the effective interactability flips, and destruction ends the
 * registration.
 */
#include "game/frontend/ThemedButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/MaingroundManager.h"
#include "game/levels/definitions/ThemeDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// ColorsOf fills this by position, so the order of the fields must match its brace lists; swapping
// two fields would still compile and mix up the colours.
struct KindColors
{
    Engine::Color button;
    Engine::Color pressed;
    Engine::Color labelEnabled;
    Engine::Color labelDisabled;
    Engine::Color icon;
};

KindColors ColorsOf(const Definitions::ThemeDefinition& _theme, ThemedButtonType _type)
{
    switch (_type)
    {
    case ThemedButtonType::main:
        return {_theme.MainButtonColor(), _theme.MainButtonPressedColor(), _theme.MainButtonTextColor(),
                _theme.MainButtonDisabledTextColor(), _theme.MainButtonTextColor()};
    case ThemedButtonType::transparent:
        // A transparent button's label takes the button's own colour.
        return {_theme.TransparentButtonColor(), _theme.TransparentButtonPressedColor(),
                _theme.TransparentButtonColor(), _theme.TransparentButtonColor(),
                _theme.TransparentButtonIconColor()};
    case ThemedButtonType::plain:
        return {_theme.PlainButtonColor(), _theme.PlainButtonPressedColor(), _theme.PlainButtonTextColor(),
                _theme.PlainButtonTextColor(), _theme.PlainButtonIconColor()};
    case ThemedButtonType::daily:
        return {_theme.DailyButtonColor(), _theme.DailyButtonPressedColor(), _theme.DailyButtonTextColor(),
                _theme.DailyButtonTextColor(), _theme.DailyButtonIconColor()};
    case ThemedButtonType::subsection:
        return {_theme.SubsectionButtonColor(), _theme.SubsectionButtonPressedColor(),
                _theme.SubsectionTextColor(), _theme.SubsectionTextColor(), _theme.SubsectionIconColor()};
    }
    // Reached when the value matches none of the cases above; the caller then paints with default
    // colours.
    return {};
}
} // namespace

Engine::UI::Button* ThemedButton::Button() const
{
    return Element().GetComponent<Engine::UI::Button>();
}

// Without a Button component the element counts as interactable, so Update has no change to react
// to.
bool ThemedButton::EffectiveInteractable() const
{
    const Engine::UI::Button* button = Button();
    return button == nullptr || button->IsInteractable();
}

bool ThemedButton::ShouldUpdate() const
{
    return EffectiveInteractable() != isInteractable;
}

// Records the state before painting, so the first Update does not paint again unless the state has
// changed since.
void ThemedButton::OnEnable()
{
    isInteractable = EffectiveInteractable();
    RefreshColors();
    ButtonsManager::RegisterButton(this);
}

void ThemedButton::Update()
{
    if (!ShouldUpdate())
        return;
    RefreshColors();
    isInteractable = EffectiveInteractable();
}

void ThemedButton::OnDestroy()
{
    ButtonsManager::UnRegisterButton(this);
}

void ThemedButton::RefreshColors()
{
    const Definitions::ThemeDefinition* theme = MaingroundManager::currentTheme;
    if (theme == nullptr)
        return;
    const KindColors colors = ColorsOf(*theme, type);
    Engine::UI::Button* button = Button();
    // Colours follow the button's own switch, not the groups that block it.
    const bool enabled = button == nullptr || button->interactable;
    // Highlighted and pressed share one colour, and the disabled colour is the main kind's
    // whatever the type.
    if (button != nullptr)
    {
        button->normalColor = colors.button;
        button->highlightedColor = colors.pressed;
        button->pressedColor = colors.pressed;
        button->disabledColor = theme->MainButtonDisabledColor();
    }
    if (background != nullptr)
        background->color = enabled ? colors.button : theme->MainButtonDisabledColor();
    if (labelText != nullptr)
        labelText->color = enabled ? colors.labelEnabled : colors.labelDisabled;
    // Disabled icons take the main kind's disabled text colour for all types, while a disabled
    // label keeps what its own kind gives; a plain button's label thus has the same colour in both
    // states.
    const Engine::Color iconColor = enabled ? colors.icon : theme->MainButtonDisabledTextColor();
    if (icon != nullptr)
        icon->color = iconColor;
    for (Engine::UI::Image* other : otherIcons)
        if (other != nullptr)
            other->color = iconColor;
}

} // namespace Brindell::Zintar2::FrontEnd
