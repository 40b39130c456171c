// One explanation floating beside the cube: a text on a backing plate that rises into place and fades in,
// and sinks away as it fades out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace Engine::UI
{
class WorldLabel;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialTextLabel : public Engine::Component
{
  public:
    static constexpr float APPARITION_SECONDS = 0.25f;

    // _text is a translation key.
    void Show(const std::string& _text, float _delay, bool _instant);
    void Hide(float _delay, bool _instant);
    void Reset();
    float HiddenYPosition() const { return initialYPosition + 2.0f; }
    // The plate's height: the text's lines and a margin.
    float Height() const { return backgroundHeight; }
    float LocalY() const;
    void SetLocalY(float _y);
    float Alpha() const { return alpha; }
    const std::string& ShownKey() const { return shownKey; }

    Engine::UI::WorldLabel* label = nullptr;
    // The shown local height.
    float initialYPosition = 0.0f;
    // The margin the plate keeps around the text, in world units.
    float margin = 0.06f;
    // Set every frame from the text; a test may set it to fix the plate's height.
    float backgroundHeight = 0.0f;
    bool fixedHeight = false;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void SetAlpha(float _alpha);

    Engine::Sequence apparitionSequence;
    float alpha = 0.0f;
    std::string shownKey;
};

} // namespace Brindell::Zintar2::Tutorial
