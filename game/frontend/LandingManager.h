// The title page over the menu scene at start: a logo, a Play button, the version and a backdrop hiding
// the scene. Play slides the title away and either takes the camera to the level select or, on the very
// first run, jumps into the play area and starts the first-run tutorial. Then the landing is gone for the
// rest of the run.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>

namespace Engine::UI
{
class CanvasGroup;
class Label;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::FrontEnd
{

class MaingroundManager;

class LandingManager : public Engine::Component
{
  public:
    static constexpr float SLIDE_DURATION = 0.25f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float PROFILER_DELAY = 5.0f;

    // The landing's own element: its height is the distance of the slides.
    Engine::UI::UIElement* root = nullptr;
    Engine::UI::UIElement* playButton = nullptr;
    Engine::UI::Label* messageText = nullptr;
    Engine::UI::UIElement* logo = nullptr;
    // The way to the settings before anything is played (the menu's own settings button stays hidden
    // through the first-run tutorial and the first level); it leaves with the Play button.
    Engine::UI::UIElement* settingsButton = nullptr;
    Engine::UI::Label* versionNumber = nullptr;
    Engine::UI::CanvasGroup* background = nullptr;
    MaingroundManager* maingroundManager = nullptr;
    // The application's version as the platform reports it.
    std::string version;
    // Starts the social-network service (nothing on this machine).
    std::function<void()> initializeSocial;
    // Registers a one-shot listener of the consent flow starting a network region check.
    std::function<void(std::function<void()>)> onceStartingRegionCheck;

    // Play.
    void Hide();
    // Gone at once, without its slides, and leading nowhere: a level asked for on the command line takes
    // its own way into play.
    void LeaveAtOnce();
    bool IsLeaving() const { return leaving; }
    bool IsGone() const { return gone; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ContinueToTutorialOrGame();
    void Deactivate();
    void ShowWaitMessage();

    Engine::Sequence hideSequence;
    Engine::Sequence fadeSequence;
    bool leaving = false;
    bool gone = false;
};

} // namespace Brindell::Zintar2::FrontEnd
