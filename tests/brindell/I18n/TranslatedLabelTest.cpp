// Translated labels: right-to-left lines, tag pairs kept around reversed text, and labels that follow
// the key, the count and the language.
#include "I18nTestFixture.h"

#include "brindell/I18n/Runtime/IUITranslateModifier.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

using namespace Brindell::Internationalization;

TEST(RightToLeftLines, ReversingKeepsTagPairsAroundTheTextTheyEnclosed)
{
    struct Row
    {
        const char* line;
        const char* expected;
    };
    const Row rows[] = {
        {"<b>abc</b>def", "fed<b>cba</b>"},
        {"x<color=#FF0000FF>ab</color>c", "c<color=#FF0000FF>ba</color>x"},
        {"ab</b>", "ba"},
        {"<b>ab", "ba<b>"},
        {"a>b", "b>a"},
        {"سلام", "مالس"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RichTextLabelExtensions::ReverseArabicString(row.line), row.expected) << row.line;
}

namespace
{
class Shout : public Engine::UI::UIComponent, public IUITranslateModifier
{
  public:
    std::string ModifyText(const std::string& _text) override { return _text + "!"; }
};

class TranslatedLabels : public ZtTest::I18nFixture
{
  protected:
    Engine::UI::UIElement* MakeLabel(const std::string& _key)
    {
        Engine::UI::UIElement* element = &canvas.Root().AddChild("label");
        label = &element->AddComponent<Engine::UI::Label>();
        translate = &element->AddComponent<UITranslate>();
        translate->translationKey = _key;
        return element;
    }
    void Frame() { translate->Start(); }
    ~TranslatedLabels() override { translate->OnDestroy(); }

    Engine::UI::Canvas canvas;
    Engine::UI::Label* label = nullptr;
    UITranslate* translate = nullptr;
};
} // namespace

TEST_F(TranslatedLabels, FollowTheKeyTheCountAndTheLanguage)
{
    MakeLabel("greeting");
    translate->keyValuePairs = {"NAME", "Ada"};
    Frame();
    EXPECT_EQ(label->Text(), "Hello Ada");
    I18n::SetCurrentLanguage(Language::FR, false, true);
    EXPECT_EQ(label->Text(), "Bonjour Ada");
    translate->handlePlural = true;
    translate->UpdateKey("rooms");
    // French has no text for none: the missing key shows.
    EXPECT_EQ(label->Text(), "MT:rooms.$none");
    translate->Refresh(1);
    EXPECT_EQ(label->Text(), "1 salle");
    translate->Refresh();
    EXPECT_EQ(label->Text(), "1 salle");
    translate->Clear();
    EXPECT_EQ(label->Text(), "");
    translate->handlePlural = false;
    translate->UpdateKey("no.such.key");
    EXPECT_EQ(label->Text(), "MT:no.such.key");
}

// A label started twice (a panel shown again) once kept its first handler on the language for good, and
// a language change after the label went called into freed memory.
TEST_F(TranslatedLabels, ALabelLetsGoOfTheLanguageWhenItGoesHoweverOftenItStarted)
{
    MakeLabel("greeting");
    Frame();
    Engine::Event<>& changed = I18n::OnCurrentLanguageChanged();
    const std::size_t before = changed.HandlerCount();
    {
        Engine::UI::Canvas other;
        Engine::UI::UIElement& element = other.Root().AddChild("twice");
        Engine::UI::Label& shown = element.AddComponent<Engine::UI::Label>();
        auto& twice = element.AddComponent<UITranslate>();
        twice.translationKey = "greeting";
        twice.Start();
        twice.Start();
        EXPECT_EQ(changed.HandlerCount(), before + 1);
        I18n::SetCurrentLanguage(Language::FR, false, true);
        EXPECT_EQ(shown.Text(), "Bonjour {{NAME}}");
    }
    EXPECT_EQ(changed.HandlerCount(), before);
    I18n::SetCurrentLanguage(Language::EN, false, true);
    EXPECT_EQ(label->Text(), "Hello {{NAME}}");
}

TEST_F(TranslatedLabels, ArabicLinesAreReversedOneByOneAndTheFlagFollowsTheLanguage)
{
    Engine::UI::UIElement* element = MakeLabel("plain");
    element->AddComponent<Shout>();
    I18n::SetCurrentLanguage(Language::AR, false, false);
    Frame();
    EXPECT_TRUE(label->isRightToLeftText);
    const std::string shaped = I18n::Tr("plain") + "!";
    EXPECT_EQ(label->Text(), RichTextLabelExtensions::ReverseArabicString(shaped));
    RichTextLabelExtensions::SetLocalizedText(*label, "ab\ncd");
    EXPECT_EQ(label->Text(), "ba\ndc");
    I18n::SetCurrentLanguage(Language::FR, false, true);
    EXPECT_FALSE(label->isRightToLeftText);
}

TEST_F(TranslatedLabels, ALabelBreaksItsLinesAsItsLanguageDoes)
{
    // Japanese lines break between phrases and Thai between words only when the layout knows the text's
    // language: a translated text carries it into the label, and a new language replaces it.
    MakeLabel("plain");
    for (const auto& [language, tag] :
         {std::pair{Language::JA, "ja"}, std::pair{Language::TH, "th"}, std::pair{Language::EN, "en-US"}})
    {
        I18n::SetCurrentLanguage(language, false, false);
        RichTextLabelExtensions::SetLocalizedText(*label, "text");
        EXPECT_EQ(label->languageTag, tag);
    }
}

// A soft hyphen stays in the label's text, where the layout may break the line; the option says whether
// a hyphen shows at such a break, for every label drawn from then on.
TEST_F(TranslatedLabels, SoftHyphensReachTheLayoutWhoseOptionTheLanguageSets)
{
    MakeLabel("plain");
    const std::string word = "Wrapping\u00ADmarathon";
    for (const bool replace : {true, false})
    {
        RichTextLabelExtensions::SetSoftHyphenReplacement(replace);
        EXPECT_EQ(Engine::TextLayout::ReplacesSoftHyphens(), replace);
        RichTextLabelExtensions::SetLocalizedText(*label, word);
        EXPECT_EQ(label->Text(), word);
    }
    RichTextLabelExtensions::SetSoftHyphenReplacement(true);
}
