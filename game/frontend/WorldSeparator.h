// The spinning cube before every world of a track row but the first. Before the first locked world its
// text says which level of which track opens it, fading in while that world fades out as it nears the
// centre.
#pragma once

#include "game/frontend/IHideableLevelManagerVizElement.h"

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine::UI
{
class WorldLabel;
}
namespace Brindell::Zintar2::Definitions
{
class WorldDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class WorldViz;

class WorldSeparator : public Engine::Component, public IHideableLevelManagerVizElement
{
  public:
    Engine::Transform* cube = nullptr;
    Engine::UI::WorldLabel* challengeText = nullptr;
    float upOffset = 0.001f;
    float hideAnimationDuration = 0.25f;

    void Init(WorldViz* _worldViz);
    WorldViz* GetWorldViz() const { return worldViz; }
    const Definitions::WorldDefinition* Definition() const;
    // The text's key and its variables, as set by Init.
    const std::string& TextKey() const { return textKey; }
    const std::vector<std::string>& TextValues() const { return textValues; }
    float TextAlpha() const;

    void Idle();
    void Animate(float _percent);
    void Reset();
    void HideForGame(Levels::Generation::Token _direction, bool _instant) override;
    void ResetPosition() override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void KillTweens();
    void RefreshText();
    void SetTextAlpha(float _alpha);

    WorldViz* worldViz = nullptr;
    std::string textKey;
    std::vector<std::string> textValues;
    Engine::Tween rotationTween;
    Engine::Tween bouncingTween;
    Engine::Tween moveTween;
    float rotation = 0.0f;
    bool activatedOnce = false;
    Engine::Subscription languageSubscription;
};

} // namespace Brindell::Zintar2::FrontEnd
