/*
 * Stores one twist for a button and shows its picture, then builds a fresh popup from the stored
 * copy at each click, so Init has to run before a click has anything to tell.
 */
#include "game/play/InGameModifierButton.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/app/PopupManager.h"
#include "game/frontend/results/ResultsArt.h"

namespace Brindell::Zintar2::Game
{

InGameModifierButton::InGameModifierButton()
{
    onClick.Subscribe([this] { OnClickCallback(); });
}

void InGameModifierButton::Init(ModifierTutorialData _data)
{
    data = std::move(_data);
    // An icon set beforehand is kept. When the object has no image either, the data is still
    // stored and only the picture is skipped.
    if (icon == nullptr)
        icon = Element().GetComponent<Engine::UI::Image>();
    if (icon != nullptr)
    {
        std::optional<Engine::UI::Sprite> sprite = FrontEnd::ResultsArt::Find(data.sprite);
        // When Find has no picture for the sprite name, the one for the modifier id takes its
        // place.
        icon->sprite = sprite ? sprite : FrontEnd::ResultsArt::TwistIcon(data.modifierId);
    }
}

void InGameModifierButton::OnClickCallback()
{
    App::PopupManager::Popup popup;
    popup.title = data.title;
    popup.description = data.description;
    popup.okLabel = Internationalization::I18n::Tr("twistsTutorial.okButton");
    // The popup names its picture: the twist's own, or the one drawn for its kind.
    popup.image = !data.sprite.empty() ? data.sprite : "twist_" + data.modifierId;
    popup.pause = true;
    App::PopupManager::Show(std::move(popup));
}

} // namespace Brindell::Zintar2::Game
