// Beside the continue panel's translated text: under the theme that follows the world, the words the
// translations emphasise in near-black take the theme's own colour instead.
#pragma once

#include "brindell/I18n/Runtime/IUITranslateModifier.h"
#include "engine/ui/UIComponent.h"

namespace Brindell::Zintar2::Game
{

class GameOverContinuePanelUITranslateModifier : public Engine::UI::UIComponent,
                                                 public Internationalization::IUITranslateModifier
{
  public:
    static constexpr const char* EMPHASIS_COLOR = "#141414";
    static constexpr const char* WORLD_FOLLOWING_THEME_ID = "WorldFollowingTheme";

    std::string ModifyText(const std::string& _originalText) override;
};

} // namespace Brindell::Zintar2::Game
