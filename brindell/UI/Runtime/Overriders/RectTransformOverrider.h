// Per-platform placement of a canvas rectangle: scale, position, anchored position and size,
// the last two with extra offsets for some languages.
#pragma once

#include "brindell/UI/Runtime/Overriders/AbstractTransformOverrider.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

class RectTransformOverrider : public AbstractTransformOverrider<Engine::UI::RectTransform>
{
  public:
    bool controlAnchoredPosition = false;
    Platforms::OverridableVector2Property anchoredPosition;
    std::vector<Internationalization::Language> anchoredPositionApplicableLanguages;
    Platforms::OverridableVector2Property l10nAnchoredPositionOffset;
    bool controlSizeDelta = false;
    Platforms::OverridableVector2Property sizeDelta;
    std::vector<Internationalization::Language> sizeDeltaApplicableLanguages;
    Platforms::OverridableVector2Property l10nSizeDeltaOffset;

    void Reset() override;

  protected:
    void ApplySpecifics() override;
    Engine::UI::RectTransform* FindTargetOnSameObject() override { return &Element().rect; }
};

} // namespace Brindell::UI::Overriders
