#include "game/play/InGameModifierButton.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "game/app/PopupManager.h"

namespace Brindell::Zintar2::Game
{

InGameModifierButton::InGameModifierButton()
{
    onClick.Subscribe([this] { OnClickCallback(); });
}

void InGameModifierButton::OnClickCallback()
{
    App::PopupManager::Popup popup;
    popup.title = data.title;
    popup.description = data.description;
    popup.okLabel = Internationalization::I18n::Tr("twistsTutorial.okButton");
    popup.image = data.sprite;
    popup.pause = true;
    App::PopupManager::Show(std::move(popup));
}

} // namespace Brindell::Zintar2::Game
