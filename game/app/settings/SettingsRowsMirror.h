// Lays the settings screen's rows out in the direction the current language is written: icon, name and
// control from left to right, or mirrored for the right-to-left languages, again at every language change.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/ui/UIComponent.h"

#include <vector>

namespace Engine::UI
{
class Label;
class Toggle;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class SettingsRowsMirror : public Engine::UI::UIComponent
{
  public:
    struct Row
    {
        Engine::UI::UIElement* icon = nullptr;
        Engine::UI::UIElement* name = nullptr;
        Engine::UI::Label* nameLabel = nullptr;
        // The name's room: canvas units kept free on the icon's side and on the control's side.
        float nameStart = 0.0f;
        float nameEnd = 0.0f;
        // The switch or the list, at the far end.
        Engine::UI::UIElement* control = nullptr;
        Engine::UI::Toggle* toggle = nullptr;
        // An arrow in the control that points the way the reading goes.
        Engine::UI::UIElement* arrow = nullptr;
    };

    std::vector<Row> rows;
    // Labels that keep to the reading side (the credits' lines).
    std::vector<Engine::UI::Label*> readingLabels;
    // The panel that holds the rows: its height follows the rows shown.
    Engine::UI::UIElement* fittedPanel = nullptr;
    float rowHeight = 0.0f;
    float padding = 0.0f;
    // The credits share the panel: it never gets lower than this.
    float minimumHeight = 0.0f;

    void Apply();
    bool IsMirrored() const { return mirrored; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Engine::Subscription languageSubscription;
    bool mirrored = false;
};

} // namespace Brindell::Zintar2::App
