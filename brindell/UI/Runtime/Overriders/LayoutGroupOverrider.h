// Per-platform spacing of a row or a column, with an extra offset for some languages.
#pragma once

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

// The written spacing is worked out afresh from the overrider's own values each time, never from
// the target's current one, so applying it repeatedly does not add the offset twice.
class LayoutGroupOverrider : public AbstractOverrider<Engine::UI::LayoutGroup>
{
  public:
    bool controlSpacing = false;
    Platforms::OverridableFloatProperty spacing;
    // Only these languages get l10nSpacingOffset.
    std::vector<Internationalization::Language> spacingApplicableLanguages;
    Platforms::OverridableFloatProperty l10nSpacingOffset;

    void Reset() override
    {
        const Engine::UI::LayoutGroup* target = OverridedComponent();
        // Only the base spacing is taken from the target; the switch, the language list and the
        // offset keep their values.
        spacing = Platforms::OverridableFloatProperty(target != nullptr ? target->spacing : 0.0f);
    }

  protected:
    void ApplySpecifics() override
    {
        Engine::UI::LayoutGroup* target = OverridedComponent();
        if (target == nullptr || !controlSpacing)
            return;
        float value = spacing.Value();
        // With spacing 10 and offset -2, a listed language gets 8 and the others 10.
        if (ContainsCurrentLanguage(spacingApplicableLanguages))
            value += l10nSpacingOffset.Value();
        target->spacing = value;
    }
    Engine::UI::LayoutGroup* FindTargetOnSameObject() override
    {
        return Element().GetComponent<Engine::UI::LayoutGroup>();
    }
};

} // namespace Brindell::UI::Overriders
