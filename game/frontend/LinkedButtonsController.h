// A tab bar of the menu: one tab per track (level section) or per collection (collections section), built
// from the content, with a selection bar that follows the chosen tab. It slides as one panel.
#pragma once

#include "game/frontend/MovableControl.h"
#include "game/frontend/Section.h"

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class LinkedButton;

class LinkedButtonsController : public MovableControl
{
  public:
    // A definition was chosen (a locked one never is).
    Engine::Event<const Collections::Definitions::GenericDefinition*> OnButtonClicked;
    Section section = Section::levels;
    // Makes one tab under the bar's element: a track tab when asked, else a plain one.
    std::function<LinkedButton*(Engine::UI::UIElement& _bar, bool _trackTab)> tabTemplate;
    // The bar's layout: inner margins, the gap between tabs and a tab's width.
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float spacing = 0.0f;
    float tabWidth = 0.0f;

    const std::vector<LinkedButton*>& LinkedButtons() const { return linkedButtons; }

    void Init();
    template <class T> void GenerateButtons(std::string_view _databaseName, const std::string& _filter);
    void RefreshHideAnchor() override;
    void RepositionSelectionIndicator(const Collections::Definitions::GenericDefinition* _definition,
                                      bool _instant);
    void ResetIndicatorPosition();
    void OnButtonClickedCallback(const Collections::Definitions::GenericDefinition* _definition,
                                 bool _isLocked);
    void ShowLockedDialog(const Collections::Definitions::GenericDefinition* _definition);

  protected:
    void OnDestroy() override;

  private:
    void AddTab(const Collections::Definitions::GenericDefinition* _definition, bool _trackTab);

    std::vector<LinkedButton*> linkedButtons;
    std::vector<Engine::SubscriptionId> subscriptions;
    bool hiddenAnchorMoved = false;
};

} // namespace Brindell::Zintar2::FrontEnd
