// The four-cornered frame that marks the centre of a carousel: shown or hidden (faded), open or closed
// (its corners spread wide while the player drags, drawn in when a cube comes to rest).
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Engine
{
class MeshRenderer;
}

namespace Brindell::Zintar2::FrontEnd
{

class SelectionIndicator : public Engine::Component
{
  public:
    Engine::MeshRenderer* topLeftCorner = nullptr;
    Engine::MeshRenderer* topRightCorner = nullptr;
    Engine::MeshRenderer* bottomLeftCorner = nullptr;
    Engine::MeshRenderer* bottomRightCorner = nullptr;
    Engine::MeshRenderer* centerSquare = nullptr;
    float animationsDuration = 0.25f;
    Engine::Ease animationOpenEase = Engine::Ease::Linear;
    Engine::Ease animationCloseEase = Engine::Ease::Linear;
    float centerAlpha = 0.25f;
    float openFactor = 0.75f;
    float closedFactor = 0.5f;

    void Show();
    void Hide(bool _instant);
    void Open();
    void Close();
    bool IsHidden() const { return hidden; }
    bool IsClosed() const { return closed; }
    // A part's alpha as drawn now.
    static float AlphaOf(const Engine::MeshRenderer* _part);

  protected:
    void OnDestroy() override;

  private:
    void Spread(float _factor, Engine::Ease _ease);
    void Fade(float _cornerAlpha, float _centerAlpha);
    static void SetAlpha(Engine::MeshRenderer* _part, float _alpha);

    Engine::Sequence apparitionSequence;
    Engine::Sequence spreadSequence;
    bool closed = false;
    bool hidden = false;
};

} // namespace Brindell::Zintar2::FrontEnd
