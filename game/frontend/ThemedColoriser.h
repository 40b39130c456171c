// Gives pictures and texts of the interface (and scene renderers) one named colour of the theme in force;
// visible targets fade into a new theme in 0.15 s, hidden ones jump to it.
#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIComponent.h"

#include <string>
#include <vector>

namespace Engine
{
class MeshRenderer;
}
namespace Engine::UI
{
class Graphic;
}

namespace Brindell::Zintar2::FrontEnd
{

class ThemedColoriser : public Engine::UI::UIComponent
{
  public:
    static constexpr const char* FALLBACK_THEME_ID = "ClassicTrackTheme";
    static constexpr float FADE_DURATION = 0.15f;

    std::string themeColor;
    bool overrideForLandscape = false;
    std::string landscapeThemeColor;
    bool includeSelf = true;
    bool preserveAlpha = true;
    std::vector<Engine::UI::Graphic*> graphics;
    // Scene renderers coloured through their "_Color" value.
    std::vector<Engine::MeshRenderer*> sprites;
    // Width over height of the screen, for the landscape choice (the menu camera's).
    static inline float screenAspect = 16.0f / 9.0f;

    const std::string& CurrentThemeColor() const;
    void Apply(bool _instant);
    void InstantApply() { Apply(true); }
    // Instant exactly while its own element is hidden.
    void AutoApply();

    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::vector<Engine::Tween> fades;
    bool created = false;
};

} // namespace Brindell::Zintar2::FrontEnd
