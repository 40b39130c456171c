// The language item of the settings screen: every playable language by its own name; a choice switches the
// whole game to it at once (texts, fonts and the direction of writing) and is kept for the next runs.
#pragma once

#include "brindell/I18n/Runtime/Language.h"
#include "game/app/settings/SettingsItem.h"

namespace Engine::UI
{
class Dropdown;
}

namespace Brindell::Zintar2::App
{

class SettingsItemLanguage : public SettingsItem
{
  public:
    Engine::UI::Dropdown* dropdown = nullptr;

    void OnLanguageChangeCallback(int _index);
    // The soft hyphens of rich-text labels are taken out in every language but Thai.
    static bool ReplacesSoftHyphens(Internationalization::Language _language);

  protected:
    void Start() override;
};

} // namespace Brindell::Zintar2::App
