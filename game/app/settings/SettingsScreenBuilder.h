// Builds the settings screen's view over a full-screen element of a canvas: the backdrop, the title, the
// back button, the rows of switches and lists, the credits panel, the version label and the hidden
// developer-menu button, all wired to a new SettingsManager.
#pragma once

namespace Engine::UI
{
class UIElement;
}

namespace Brindell::Zintar2::App
{

class SettingsManager;

class SettingsScreenBuilder
{
  public:
    SettingsScreenBuilder() = delete;

    static constexpr float PANEL_WIDTH = 900.0f;
    static constexpr float ROW_HEIGHT = 96.0f;

    // Null (logged) without a scene to put its objects in.
    static SettingsManager* Build(Engine::UI::UIElement& _root);
};

} // namespace Brindell::Zintar2::App
