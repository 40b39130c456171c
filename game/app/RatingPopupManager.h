// The rating prompt: a popup over the blurred game that stops game time and asks, one step after the other,
// whether the player enjoys the game, whether they will rate it, or whether they will tell us by mail what
// to do better. It opens only when asked (the developer menu).
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/app/IKawaseBlurConsumer.h"

#include <string>
#include <vector>

namespace Engine::UI
{
class CanvasGroup;
class Image;
class Label;
class UIElement;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class RatingPopupManager : public Engine::Component, public IKawaseBlurConsumer
{
  public:
    enum class Phase
    {
        Enjoying = 0,
        Rating = 1,
        SendingFeedback = 2,
    };

    struct PhaseAssetData
    {
        Phase phase = Phase::Enjoying;
        std::string image;
        int count = 1;
    };

    static constexpr float FADE_DURATION = 0.3f;
    static constexpr const char* FEEDBACK_SUBJECT = "[Zintar 2 Feedback] {0} {1}";

    Engine::UI::CanvasGroup* containerGroup = nullptr;
    Engine::UI::Label* titleText = nullptr;
    Engine::UI::UIElement* imageContainer = nullptr;
    Engine::UI::Label* yesLabel = nullptr;
    Engine::UI::Label* noLabel = nullptr;
    std::vector<PhaseAssetData> phaseAssets;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    // The popup's own group, found on its root element.
    Engine::UI::CanvasGroup* canvasGroup = nullptr;

    // The popup over _parent, hidden, on a new object.
    static RatingPopupManager* Build(Engine::UI::UIElement& _parent);
    static RatingPopupManager* Instance() { return singleInstance; }

    static void Show();
    void OnYesButtonClickedCallback();
    void OnNoButtonClickedCallback();
    void SetBlurContainerVisible(bool _visible) override;

    Phase CurrentPhase() const { return currentPhase; }
    bool IsShown() const;
    bool IsPaused() const { return paused; }

    // The feedback mail's link: every part escaped as RFC 6068 asks (a space is %20, a line break %0D%0A).
    static std::string BuildFeedbackUrl(const std::string& _address, const std::string& _platform,
                                        const std::string& _version,
                                        const std::vector<std::string>& _systemLines);
    // The percent-escaped form of a text for a mail link: unreserved characters stay, every other byte is
    // %XX.
    static std::string EscapeForMailto(const std::string& _text);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Routine ShowWhenInputIsOn();
    void InternalShow(bool _instant);
    void MoveToNextPhase(Phase _next);
    void ShowRating();
    void Hide();
    void SendFeedback();

    static inline RatingPopupManager* singleInstance = nullptr;
    bool paused = false;
    Phase currentPhase = Phase::Enjoying;
};

} // namespace Brindell::Zintar2::App
