/*
 * Extends the shared transform overriding with two canvas values, anchored position and size.
 * Reset takes both from the target, and ApplySpecifics writes back those whose switch is on,
 * adding an offset for listed languages.
 */
#include "brindell/UI/Runtime/Overriders/RectTransformOverrider.h"

namespace Brindell::UI::Overriders
{

void RectTransformOverrider::Reset()
{
    AbstractTransformOverrider::Reset();
    const Engine::UI::RectTransform* target = OverridedComponent();
    anchoredPosition =
        Platforms::OverridableVector2Property(target != nullptr ? target->anchoredPosition : glm::vec2(0.0f));
    sizeDelta =
        Platforms::OverridableVector2Property(target != nullptr ? target->sizeDelta : glm::vec2(0.0f));
    // The offsets go back to zero, but the language lists and the switches are not touched here.
    l10nAnchoredPositionOffset = Platforms::OverridableVector2Property(glm::vec2(0.0f));
    l10nSizeDeltaOffset = Platforms::OverridableVector2Property(glm::vec2(0.0f));
}

void RectTransformOverrider::ApplySpecifics()
{
    // The base part runs before the null check, so it has to cope with a missing target itself.
    AbstractTransformOverrider::ApplySpecifics();
    Engine::UI::RectTransform* target = OverridedComponent();
    if (target == nullptr)
        return;
    if (controlAnchoredPosition)
    {
        // Starts from the stored value, not the target's, so the offset does not pile up when this
        // runs again.
        glm::vec2 position = anchoredPosition.Value();
        if (ContainsCurrentLanguage(anchoredPositionApplicableLanguages))
            position += l10nAnchoredPositionOffset.Value();
        target->anchoredPosition = position;
    }
    if (controlSizeDelta)
    {
        glm::vec2 size = sizeDelta.Value();
        if (ContainsCurrentLanguage(sizeDeltaApplicableLanguages))
            size += l10nSizeDeltaOffset.Value();
        target->sizeDelta = size;
    }
}

} // namespace Brindell::UI::Overriders
