// The sentence on a room's face: word order per language, line breaks, inks and Finnish quote marks.
#include "tests/support/TempPreferences.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/render/Color.h"
#include "engine/text/FontChain.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/WorldLabel.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using T = Token;

namespace
{
// Red is drawn red and every other ink in its own grey, so the tags show which ink a word got.
class TestColors : public Brindell::Zintar2::Levels::Modifiers::ITokenColorModifier
{
  public:
    const std::string& Id() const override { return id; }
    std::string id = "testColors";
    void Init(const Brindell::Zintar2::Definitions::LevelDefinition*,
              const Brindell::Zintar2::Definitions::AbstractCombinedLevelModifierDefinition*) override
    {
    }
    // The second argument is ignored, so an ink gets the same colour whichever word it is used on.
    Engine::Color RemapTokenColorValue(Token _color, std::optional<Token>) override
    {
        if (_color == Token::red)
            return {1.0f, 0.0f, 0.0f, 1.0f};
        // Clamping turns 1.2 into FF and -0.5 into 00, which is why the blue row below expects
        // #0000FF00, alpha included.
        if (_color == Token::blue)
            return {0.0f, 0.0f, 1.2f, -0.5f}; // out of range: clamped
        // Half grey is written as 80 in hex, hence #808080FF in the expected strings.
        return {0.5f, 0.5f, 0.5f, 1.0f};
    }
};

class RuleSentences : public ::testing::Test
{
  protected:
    // The content directory and I18n are process-wide, so each case starts from a reset I18n with
    // the game's language provider registered on it.
    RuleSentences()
    {
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    }
    // Undoes the process-wide changes, so that tests running later in the same process don't
    // inherit this content directory or language.
    ~RuleSentences() override
    {
        I18n::Reset();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }
    // Builds the face text for one rule. The language is switched first because the words are
    // looked up in the current one. RoomDescription takes the inks before the rule, the reverse of
    // this helper's own order, and both are token lists, so swapping them would still compile.
    std::string Sentence(Language _language, std::vector<Token> _rule, std::vector<Token> _inks)
    {
        I18n::SetCurrentLanguage(_language, false, false);
        const RoomDescription room(_inks, _rule);
        return room.GetSentence(&colors);
    }
    // Looks the word up in whatever language is current, so it must be called after Sentence has
    // selected one.
    static std::string W(Token _token) { return TokenExtensions::ExI18nValue(_token); }

    // As a member it is built before the fixture's constructor body and destroyed after the
    // destructor body, so it is in place for each I18n call the fixture makes.
    ZtTest::TempPreferences preferences;
    TestColors colors;
};

// White leaves a word without a colour tag, even though TestColors would return grey for it;
// transparent drops the word from the sentence.
const T w = T::white;
const T h = T::transparent;
} // namespace

TEST_F(RuleSentences, EnglishLayoutFollowsTheOperatorAndTheInks)
{
    struct Row
    {
        std::vector<Token> rule;
        std::vector<Token> inks;
        const char* expected;
    };
    // The operator decides the line breaks. With one, the words on either side of it stay
    // together, as in "not up" before or; without one, each word gets its own line, as in
    // "not\nnot\nup". A coloured or or then also keeps a space between its closing tag and the
    // break. The last row passes two inks for three tokens, because lie puts no word in the
    // sentence.
    const Row rows[] = {
        {{T::up, T::and_, T::red}, {w, w, T::red}, "up\nand\n<color=#FF0000FF>red</color>"},
        {{T::not_, T::not_, T::up}, {w, w, w}, "not\nnot\nup"},
        {{T::nothing}, {w}, "nothing"},
        {{T::not_, T::up, T::or_, T::blue},
         {w, w, T::red, T::blue},
         "not up\n<color=#FF0000FF>or</color> \n<color=#0000FF00>blue</color>"},
        // A hidden word before the operator takes its line break with it; a hidden operator keeps it.
        {{T::up, T::and_, T::red}, {h, w, w}, "and\nred"},
        {{T::up, T::and_, T::red}, {w, h, w}, "up\nred"},
        {{T::up, T::then, T::down}, {w, w, w}, "up\nthen\ndown"},
        {{T::up, T::then, T::down}, {h, T::red, w}, "<color=#FF0000FF>then</color> \ndown"},
        {{T::up, T::then, T::down}, {w, h, w}, "up\ndown"},
        {{T::up, T::then, T::down}, {h, h, w}, "down"},
        {{T::not_, T::up}, {T::up, T::up}, "<color=#808080FF>not</color>\n<color=#808080FF>up</color>"},
        {{T::up, T::and_, T::red}, {h, h, h}, ""},
        {{T::not_, T::up}, {h, h}, ""},
        {{T::up, T::then, T::down}, {h, h, h}, ""},
        {{T::lie, T::not_, T::up}, {w, w}, "not\nup"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Sentence(Language::EN, row.rule, row.inks), row.expected);
}

// The words change places within a line, but the lines before, at and after the operator keep
// their order. In this rule "not up" becomes "up not", and the red ink given to up must move with
// it to the front.
TEST_F(RuleSentences, ReversedLanguagesWriteEachLineBackwardsAndKeepEachWordsInk)
{
    for (const Language language : {Language::JA, Language::KO, Language::TR, Language::AR, Language::FA})
    {
        const std::string sentence = Sentence(language, {T::not_, T::up, T::and_, T::red}, {w, T::red, w, w});
        // Japanese joins the words of a line directly; the other four languages put a space
        // between them.
        const std::string space = language == Language::JA ? "" : " ";
        EXPECT_EQ(sentence, "<color=#FF0000FF>" + W(T::up) + "</color>" + space + W(T::not_) + "\n" +
                                W(T::and_) + "\n" + W(T::red))
            << static_cast<int>(language);
    }
    // Without an operator each word has a line of its own, so here the reversal swaps whole lines
    // and up stands above not. Arabic and Persian are left out because they keep not on the first
    // line, as the next test expects.
    for (const Language language : {Language::JA, Language::KO, Language::TR})
    {
        const std::string plain = Sentence(language, {T::not_, T::up}, {w, w});
        EXPECT_EQ(plain, W(T::up) + "\n" + W(T::not_));
    }
    // Spelled out in full, since W reads the same translations as the sentence and could not
    // reveal a wrong word. French shows a language that keeps the order of the rule.
    EXPECT_EQ(Sentence(Language::JA, {T::not_, T::up, T::and_, T::red}, {w, w, w, w}), "上以外\nかつ\n赤");
    EXPECT_EQ(Sentence(Language::FR, {T::not_, T::up}, {w, w}), "pas\nen haut");
}

// What a right-to-left reader sees: the lines of the cube's label top to bottom, each read from its right
// end. A word's translation comes shaped in display order, so its reading order is that reversed.
TEST_F(RuleSentences, RightToLeftRulesReadInOrderOnTheLaidOutLines)
{
    using Brindell::Internationalization::RichTextLabelExtensions;
    const auto read = [](Token _token) { return RichTextLabelExtensions::ReverseArabicString(W(_token)); };
    struct Row
    {
        std::vector<Token> rule;
        std::vector<std::vector<Token>> lines; // the words of each line in reading order
    };
    // Only rules with an operator put two words on one line, so the first two rows give one word
    // per line and the last two mix both kinds.
    const Row rows[] = {
        {{T::not_, T::left}, {{T::not_}, {T::left}}},
        {{T::not_, T::not_, T::up}, {{T::not_}, {T::not_}, {T::up}}},
        {{T::not_, T::up, T::or_, T::red}, {{T::not_, T::up}, {T::or_}, {T::red}}},
        {{T::up, T::then, T::not_, T::down}, {{T::up}, {T::then}, {T::not_, T::down}}},
    };
    for (const auto& [language, tag] : {std::pair{Language::AR, "ar"}, std::pair{Language::FA, "fa"}})
        for (const Row& row : rows)
        {
            // White ink keeps colour tags out of the text, so it can be compared with plain words
            // later. The call also selects the language that read depends on.
            const std::string sentence = Sentence(language, row.rule, std::vector<Token>(row.rule.size(), w));
            Engine::UI::WorldLabel label; // what the cube's instruction label is given
            RichTextLabelExtensions::SetLocalizedText(label, sentence);
            ASSERT_TRUE(label.isRightToLeftText);
            // The layout has to be built from the label's own text, as SetLocalizedText may store
            // something other than the sentence it was given.
            const std::string& shown = label.Text();
            Engine::TextLayoutSettings settings;
            settings.rightToLeft = true;
            const Engine::TextLayoutResult layout =
                Engine::TextLayout::Build(Engine::RichText::Parse(shown, Engine::Color::White()),
                                          Engine::FontChain::ForLanguage(tag), settings);
            // Stops here on a mismatch, because the loop below indexes layout.lines by the line
            // numbers of the row.
            ASSERT_EQ(layout.lines.size(), row.lines.size()) << tag << ": " << sentence;
            // Each laid-out line holds one line of the text, and its first character is drawn rightmost.
            std::map<int, std::pair<const Engine::PlacedGlyph*, const Engine::PlacedGlyph*>> ends;
            // Finds the first and last character of each line by logical index, not by position on
            // screen. A new map entry starts as two null pointers, which is why null counts as not
            // yet set. The pointers refer into layout.glyphs, which stays unchanged while they are
            // used.
            for (const Engine::PlacedGlyph& glyph : layout.glyphs)
            {
                auto& [first, last] = ends[glyph.line];
                if (first == nullptr || glyph.logicalIndex < first->logicalIndex)
                    first = &glyph;
                if (last == nullptr || glyph.logicalIndex > last->logicalIndex)
                    last = &glyph;
            }
            for (std::size_t line = 0; line < row.lines.size(); ++line)
            {
                std::string expected;
                for (const Token word : row.lines[line])
                {
                    if (!expected.empty())
                        expected += ' ';
                    expected += read(word);
                }
                // Steps over one line break for each earlier line, which leaves start on the first
                // character of the wanted line.
                std::size_t start = 0;
                for (std::size_t skipped = 0; skipped < line; ++skipped)
                    start = shown.find('\n', start) + 1;
                // On the last line find returns npos; the count is then far too large and substr
                // cuts it off at the end of the text.
                EXPECT_EQ(shown.substr(start, shown.find('\n', start) - start), expected)
                    << tag << ": line " << line << " of " << sentence;
                // Indexing with a line that got no glyphs would add an entry of null pointers,
                // which the assertion then catches before first is read.
                const auto& [first, last] = ends[static_cast<int>(line)];
                ASSERT_NE(first, nullptr);
                // A line with a single glyph has no left and right end to compare.
                if (first != last)
                {
                    // In right-to-left text the character read first must have the larger x.
                    EXPECT_GT(first->x, last->x) << tag << ": line " << line;
                }
                if (line > 0)
                {
                    // Baselines must grow with the line number, so the lines follow one another in
                    // the order of the rule.
                    EXPECT_GT(layout.lines[line].baseline, layout.lines[line - 1].baseline);
                }
            }
        }
}

// Japanese, Chinese and Thai write no space between the words of a line; Korean does.
TEST_F(RuleSentences, LanguagesWithoutSpacesJoinTheWordsOfALine)
{
    // Korean is in the list as the counterexample, the one language here that must show a space.
    for (const Language language : {Language::JA, Language::ZH, Language::ZHT, Language::TH, Language::KO})
    {
        const std::string sentence = Sentence(language, {T::not_, T::red, T::or_, T::left}, {w, w, w, w});
        // The operator keeps "not red" together on the first line, so this line holds two words
        // and shows how they are joined.
        const std::string firstLine = sentence.substr(0, sentence.find('\n'));
        // Comparing two booleans checks both sides at once: a space for Korean and none for the
        // others.
        EXPECT_EQ(firstLine.find(' ') != std::string::npos, language == Language::KO) << firstLine;
    }
}

// Finnish quotes a nested negation with its own marks, the single inside the double, and joins "and not".
TEST_F(RuleSentences, FinnishSetsNestedNegationsOffWithQuoteMarks)
{
    struct Row
    {
        std::vector<Token> rule;
        const char* expected;
    };
    // After and, a negation melts into "eikä", so the word it negates stands alone on the next
    // line; after or it stays a separate "ei". A negation of a negation puts the inner part in
    // double marks and a third level in single ones, with both closing marks after the last word.
    // The last row has no operator, so its quotation runs across a line break.
    const Row rows[] = {
        {{T::not_, T::up, T::and_, T::not_, T::down}, "ei ylös\neikä\nalas"},
        {{T::horizontal, T::and_, T::not_, T::yellow}, "vaaka\neikä\nkeltainen"},
        {{T::up, T::or_, T::not_, T::down}, "ylös\ntai\nei alas"},
        {{T::not_, T::not_, T::up, T::then, T::down}, "ei ”ei ylös”\nsitten\nalas"},
        {{T::not_, T::not_, T::not_, T::up, T::or_, T::red}, "ei ”ei ’ei ylös’”\ntai\npunainen"},
        {{T::not_, T::not_, T::up}, "ei\n”ei\nylös”"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Sentence(Language::FI, row.rule, std::vector<Token>(row.rule.size(), w)), row.expected);
}

TEST(RuleSentenceTool, PrintsTheSentenceOfARule)
{
    // The tool ends its output with one line break after the sentence.
    const auto english = ZtTest::RunTool(
        {"sentence", "--lang", "EN", "--rule", "not up and red", "--ink", "white,white,white,white"});
    ASSERT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(english.out, "not up\nand\nred\n");
    // Hiding the last word also removes the break before it: the operator is followed by a single
    // line end and no blank line.
    const auto japanese = ZtTest::RunTool(
        {"sentence", "--lang", "JA", "--rule", "not up and red", "--ink", "white,white,white,transparent"});
    EXPECT_EQ(japanese.out, "上以外\nかつ\n");
    // A word that is no token and a list with more inks than words both have to end in exit code
    // 1.
    EXPECT_EQ(ZtTest::RunTool({"sentence", "--lang", "EN", "--rule", "up sideways"}).exitCode, 1);
    EXPECT_EQ(ZtTest::RunTool({"sentence", "--lang", "EN", "--rule", "up", "--ink", "white,white"}).exitCode,
              1);
}
