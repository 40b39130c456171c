// The world picker: a full-screen panel over the level select listing every world of the track in front
// with its level range, stars, gold cubes and lock. An unlocked world takes the row to its first cube and
// closes the panel; a locked one explains in a popup which level of which track opens it.
#pragma once

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/app/IKawaseBlurConsumer.h"

#include <functional>
#include <vector>

namespace Engine::UI
{
class CanvasGroup;
class Image;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Internationalization
{
class UITranslate;
}
namespace Brindell::Zintar2::Definitions
{
class WorldDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl;
class TrackViz;
class WorldsAccessItem;

class WorldsAccessManager : public Engine::Component,
                            public App::IKawaseBlurConsumer,
                            public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr float FADE_DURATION = 0.25f;

    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::UI::CanvasGroup* worldsAccessCanvasGroup = nullptr;
    MovableControl* worldsAccessControl = nullptr;
    MovableControl* backButton = nullptr;
    MovableControl* titleControl = nullptr;
    Engine::UI::CanvasGroup* titleCanvasGroup = nullptr;
    Internationalization::UITranslate* titleTranslate = nullptr;
    Engine::UI::UIElement* worldsAccessItemContainer = nullptr;
    // Makes one entry under the container.
    std::function<WorldsAccessItem*(Engine::UI::UIElement& _container)> itemTemplate;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;

    void Show();
    void Hide();
    void RefreshContent(TrackViz* _trackViz);
    bool IsShown() const { return shown; }
    const std::vector<WorldsAccessItem*>& Items() const { return worldsAccessItems; }
    void OnItemClicked(const Definitions::WorldDefinition* _world);

    bool HandleAndroidBackButtonPressed() override;
    void SetBlurContainerVisible(bool _visible) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void HideElements();
    void ShowLockedPopup(const Definitions::WorldDefinition& _world);
    void ClearEntries();

    TrackViz* trackViz = nullptr;
    std::vector<WorldsAccessItem*> worldsAccessItems;
    Engine::Sequence fadeSequence;
    bool shown = false;
};

} // namespace Brindell::Zintar2::FrontEnd
