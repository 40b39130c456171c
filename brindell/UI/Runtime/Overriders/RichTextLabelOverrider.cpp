/*
 * Copies a label's font size, line spacing and sprite set on Reset and writes them back in
 * ApplySpecifics, each under its own switch. The current language is read once per application and
 * selects the font size offset.
 */
#include "brindell/UI/Runtime/Overriders/RichTextLabelOverrider.h"

namespace Brindell::UI::Overriders
{

void RichTextLabelOverrider::Reset()
{
    const Engine::UI::Label* target = OverridedComponent();
    // The fallback of 36 matches the field's initial value in the class.
    fontSize = Platforms::OverridableFloatProperty(target != nullptr ? target->fontSize : 36.0f);
    lineSpacing = Platforms::OverridableFloatProperty(target != nullptr ? target->lineSpacing : 0.0f);
    spriteAsset = OverridableSpriteAssetProperty(target != nullptr ? target->spriteAsset : nullptr);
}

void RichTextLabelOverrider::ApplySpecifics()
{
    Engine::UI::Label* target = OverridedComponent();
    if (target == nullptr)
        return;
    const Internationalization::Language language = Internationalization::I18n::CurrentLanguage();
    if (controlFontSize)
    {
        float size = fontSize.Value();
        // A language without an entry keeps the plain size; with size 36 and an entry of -4 the
        // label gets 32.
        if (adjustFontSizeForLangs)
            if (Platforms::OverridableFloatProperty* offset = l10nFontSizeOffsetByLanguage.Find(language))
                size += offset->Value();
        target->fontSize = size;
    }
    if (controlLineSpacing)
    {
        float spacing = lineSpacing.Value();
        if (adjustLineSpacingForLangs && ContainsCurrentLanguage(lineSpacingApplicableLanguages))
            spacing += l10nLineSpacingOffset.Value();
        target->lineSpacing = spacing;
    }
    // A null sprite set is written too, replacing the label's own.
    if (controlSpriteAsset)
        target->spriteAsset = spriteAsset.Value();
}

} // namespace Brindell::UI::Overriders
