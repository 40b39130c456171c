// Per-platform font size (with a size offset per language), line spacing (with an offset for
// some languages) and inline-sprite set of a rich-text label.
#pragma once

#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "brindell/UI/Runtime/Overriders/OverridableSpriteAssetProperty.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

// Font size and line spacing adjust to the language in different ways: the first has a separate
// offset for each language, the second one offset shared by a list of languages.
class RichTextLabelOverrider : public AbstractOverrider<Engine::UI::Label>
{
  public:
    // Without it the font size is not written, even if adjustFontSizeForLangs is set.
    bool controlFontSize = false;
    Platforms::OverridableFloatProperty fontSize{36.0f};
    bool adjustFontSizeForLangs = false;
    // Added to fontSize, so an entry is a difference and not a full size; each offset can itself
    // vary by platform.
    Collections::SerializableDictionary<Internationalization::Language, Platforms::OverridableFloatProperty>
        l10nFontSizeOffsetByLanguage;
    bool controlLineSpacing = false;
    Platforms::OverridableFloatProperty lineSpacing;
    bool adjustLineSpacingForLangs = false;
    // Has an effect only while both controlLineSpacing and adjustLineSpacingForLangs are set.
    std::vector<Internationalization::Language> lineSpacingApplicableLanguages;
    Platforms::OverridableFloatProperty l10nLineSpacingOffset;
    bool controlSpriteAsset = false;
    OverridableSpriteAssetProperty spriteAsset;

    // Adds nothing to the base's Start.
    void Start() override { AbstractOverrider::Start(); }
    void Reset() override;

  protected:
    void ApplySpecifics() override;
    Engine::UI::Label* FindTargetOnSameObject() override
    {
        return Element().GetComponent<Engine::UI::Label>();
    }
};

} // namespace Brindell::UI::Overriders
