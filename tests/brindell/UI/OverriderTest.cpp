/*
 * Checks how overrider components write configured values into the layout, canvas group and label
 * of a UI element. A test turns on the control flag of a property, sets its base value and perhaps
 * an offset for certain languages, and then lets the canvas update or calls Apply directly. The
 * current language is static state read while applying, so it has to be set first.
 */
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/UI/Runtime/Overriders/CanvasGroupOverrider.h"
#include "brindell/UI/Runtime/Overriders/LayoutGroupOverrider.h"
#include "brindell/UI/Runtime/Overriders/RectTransformOverrider.h"
#include "brindell/UI/Runtime/Overriders/RichTextLabelOverrider.h"
#include "engine/ui/Canvas.h"
#include "tests/brindell/I18n/I18nTestFixture.h"

#include <gtest/gtest.h>

using namespace Brindell::UI::Overriders;
using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;

class Overriders : public ZtTest::I18nFixture
{
  protected:
    // The canvas must be declared before the element, because members are initialised in this
    // order and the element is a reference into the canvas's tree.
    Engine::UI::Canvas canvas;
    Engine::UI::UIElement& element = canvas.Root().AddChild("Element");
};

// No phase is chosen, so the default one is tested: the first update writes the value and switches
// the component off. The size changed afterwards therefore survives the second update, while an
// explicit Apply works even on the disabled component.
TEST_F(Overriders, AtStartAppliesOnceAndStaysDisabledWhileApplyStillWrites)
{
    auto& overrider = element.AddComponent<RectTransformOverrider>();
    overrider.controlSizeDelta = true;
    overrider.sizeDelta = Brindell::Platforms::OverridableVector2Property(glm::vec2(300.0f, 40.0f));
    EXPECT_FALSE(overrider.HasBeenAppliedAtLeastOnce());
    canvas.Update();
    EXPECT_EQ(element.rect.sizeDelta, glm::vec2(300.0f, 40.0f));
    EXPECT_TRUE(overrider.HasBeenAppliedAtLeastOnce());
    EXPECT_FALSE(overrider.IsEnabled());
    element.rect.sizeDelta = {1.0f, 1.0f};
    canvas.Update();
    EXPECT_EQ(element.rect.sizeDelta, glm::vec2(1.0f, 1.0f));
    overrider.Apply();
    EXPECT_EQ(element.rect.sizeDelta, glm::vec2(300.0f, 40.0f));
}

TEST_F(Overriders, EveryFramePhaseKeepsWriting)
{
    auto& group = element.AddComponent<Engine::UI::CanvasGroup>();
    auto& overrider = element.AddComponent<CanvasGroupOverrider>();
    overrider.applyOn = OverridePhase::EveryFrame;
    overrider.controlBlocksRaycast = true;
    overrider.blocksRaycasts = Brindell::Platforms::OverridableBoolProperty(false);
    canvas.Update();
    EXPECT_TRUE(overrider.IsEnabled());
    EXPECT_FALSE(group.blocksRaycasts);
    // A change from outside lasts only until the next update, since the overrider stays enabled in
    // this phase and writes false again.
    group.blocksRaycasts = true;
    canvas.Update();
    EXPECT_FALSE(group.blocksRaycasts);
}

// The offset is added to the base value when the current language is in the property's own list.
// French is in both lists, giving 300 + 20 = 320 for the width and 10 + 2 = 12 for the spacing;
// English is in neither and keeps 300 and 10.
TEST_F(Overriders, LanguageOffsetsApplyOnlyToTheirLanguages)
{
    const struct
    {
        Language current;
        glm::vec2 size;
        float spacing;
    } cases[] = {
        {Language::FR, {320.0f, 40.0f}, 12.0f}, // in both lists
        {Language::EN, {300.0f, 40.0f}, 10.0f},
    };
    for (const auto& row : cases)
    {
        I18n::SetCurrentLanguage(row.current, false, false);
        // Each row gets a fresh element, so nothing written for one language can be mistaken for
        // the result of the next. The local name hides the fixture's member.
        Engine::UI::UIElement& element = canvas.Root().AddChild("Row");
        auto& rect = element.AddComponent<RectTransformOverrider>();
        rect.controlSizeDelta = true;
        rect.sizeDelta = Brindell::Platforms::OverridableVector2Property(glm::vec2(300.0f, 40.0f));
        rect.sizeDeltaApplicableLanguages = {Language::DE, Language::FR};
        rect.l10nSizeDeltaOffset = Brindell::Platforms::OverridableVector2Property(glm::vec2(20.0f, 0.0f));
        auto& layout = element.AddComponent<Engine::UI::VerticalLayoutGroup>();
        auto& spacing = element.AddComponent<LayoutGroupOverrider>();
        spacing.controlSpacing = true;
        spacing.spacing = Brindell::Platforms::OverridableFloatProperty(10.0f);
        spacing.spacingApplicableLanguages = {Language::FR};
        spacing.l10nSpacingOffset = Brindell::Platforms::OverridableFloatProperty(2.0f);
        rect.Apply();
        spacing.Apply();
        EXPECT_EQ(element.rect.sizeDelta, row.size);
        EXPECT_FLOAT_EQ(layout.spacing, row.spacing);
    }
}

TEST_F(Overriders, LabelFontSizeTakesTheOffsetOfTheCurrentLanguageOnlyWhenItHasOne)
{
    I18n::SetCurrentLanguage(Language::FR, false, false);
    auto& label = element.AddComponent<Engine::UI::Label>();
    auto& overrider = element.AddComponent<RichTextLabelOverrider>();
    overrider.controlFontSize = true;
    overrider.fontSize = Brindell::Platforms::OverridableFloatProperty(40.0f);
    overrider.adjustFontSizeForLangs = true;
    // Font size keeps one offset per language, whereas line spacing below has a single offset and
    // a list of languages it applies to.
    overrider.l10nFontSizeOffsetByLanguage[Language::DE] =
        Brindell::Platforms::OverridableFloatProperty(-6.0f);
    overrider.controlLineSpacing = true;
    overrider.lineSpacing = Brindell::Platforms::OverridableFloatProperty(5.0f);
    overrider.adjustLineSpacingForLangs = true;
    overrider.lineSpacingApplicableLanguages = {Language::FR};
    overrider.l10nLineSpacingOffset = Brindell::Platforms::OverridableFloatProperty(-15.0f);
    overrider.Apply();
    EXPECT_FLOAT_EQ(label.fontSize, 40.0f) << "no entry for French";
    EXPECT_FLOAT_EQ(label.lineSpacing, -10.0f);

    I18n::SetCurrentLanguage(Language::DE, false, false);
    // Applying again starts from the base values, not from the last result. The font becomes 40 -
    // 6 = 34, and the line spacing returns from -10 to 5 because German is not in its list.
    overrider.Apply();
    EXPECT_FLOAT_EQ(label.fontSize, 34.0f);
    EXPECT_FLOAT_EQ(label.lineSpacing, 5.0f);
}

TEST_F(Overriders, WithoutATargetNothingIsWrittenAndResetTakesTheTargetsValues)
{
    auto& overrider = element.AddComponent<LayoutGroupOverrider>();
    overrider.controlSpacing = true;
    overrider.Apply(); // no layout group: nothing to write, nothing breaks
    // The overrider counts as applied even though it found no target to write to.
    EXPECT_TRUE(overrider.HasBeenAppliedAtLeastOnce());
    // The layout group arrives after the overrider and is still found, so the order in which the
    // two are added does not matter here.
    auto& layout = element.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.spacing = 7.0f;
    // Reset copies in the opposite direction to Apply, from the target into the overrider's base
    // value.
    overrider.Reset();
    EXPECT_FLOAT_EQ(overrider.spacing.Value(), 7.0f);
}
