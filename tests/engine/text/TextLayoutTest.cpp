/*
 * Checks the path from tagged text to placed glyphs and on to their pixels. RichText turns a UTF-8
 * string into characters with styles, and TextLayout breaks them into lines and places glyphs from
 * a chain of fonts. The last tests look at the faces the font library keeps and at the atlas pages
 * that hold drawn glyphs. The library, the work counters and the soft hyphen setting are shared
 * between tests, so a test clears them, compares differences or puts them back.
 */
#include "engine/text/TextLayout.h"
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/FontSettings.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <hb-ft.h>

using namespace Engine;

namespace
{
// Parses the text with white as its base colour and lays it out. The default chain is the English
// one whatever language the settings name, so a test that wants another has to pass it.
TextLayoutResult Lay(const std::string& _text, const TextLayoutSettings& _settings = {},
                     const FontChain& _chain = FontChain::ForLanguage("en"))
{
    return TextLayout::Build(RichText::Parse(_text, Color::White()), _chain, _settings);
}

// Searches by the character's place in the text, since in a right-to-left line that is not its
// place from the left. The result is a reference into the layout, which must outlive it.
const PlacedGlyph& GlyphOf(const TextLayoutResult& _layout, int _logical)
{
    auto found = std::find_if(_layout.glyphs.begin(), _layout.glyphs.end(),
                              [&](const PlacedGlyph& _glyph) { return _glyph.logicalIndex == _logical; });
    EXPECT_NE(found, _layout.glyphs.end());
    return *found;
}
} // namespace

TEST(RichTextParsing, TagsBecomeStylesAndBrokenTagsStayText)
{
    const StyledText text =
        RichText::Parse("a<color=#FF0000>b<b>c</b></color><br>d<sprite name=\"gem\">x<nope>", Color::White());
    // Indexes count what is left once the tags are read: a is 0, b 1, c 2, the line break 3, d 4,
    // U+FFFC for the sprite 5 and x 6. The unknown tag at the end stays as plain text.
    EXPECT_EQ(text.text, U"abc\nd\uFFFCx<nope>");
    EXPECT_EQ(text.StyleAt(0).color, Color::White());
    EXPECT_EQ(text.StyleAt(1).color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(text.StyleAt(1).bold);
    EXPECT_TRUE(text.StyleAt(2).bold);
    EXPECT_EQ(text.StyleAt(2).color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(text.StyleAt(5).sprite, "gem");
    EXPECT_EQ(text.StyleAt(6).color, Color::White());

    // The sprite's first value names it, whatever follows.
    for (const auto& [tag, name] : {std::pair{"<sprite name=\"TwistIcon\" tint=1>", "TwistIcon"},
                                    std::pair{"<sprite index=3 tint=0>", "3"}, std::pair{"<sprite=1>", "1"}})
        EXPECT_EQ(RichText::Parse(tag, Color::White()).StyleAt(0).sprite, name) << tag;

    // A size change leaves no trace in the text.
    EXPECT_EQ(RichText::Parse("07 <size=80%>/ 30</size>", Color::White()).text, U"07 / 30");

    const StyledText plain = RichText::Parse("<b>x</b>", Color::White(), false);
    EXPECT_EQ(plain.text, U"<b>x</b>");
    // The byte 0xFF never occurs in UTF-8, so it becomes one U+FFFD and reading goes on with the
    // next byte. The literal is split because a hexadecimal escape takes in all the hex digits
    // that follow, and a is one.
    EXPECT_EQ(RichText::Parse("\xFF"
                              "a",
                              Color::White())
                  .text,
              U"\uFFFD"
              "a");
}

TEST(TextLayouts, EveryScriptOfTheGameFindsAFontInTheDefaultChain)
{
    const struct
    {
        const char* language;
        const char* text;
    } samples[] = {
        {"en", "Swipe up"},      {"ru", "Проведите вверх"}, {"el", "Σύρετε"},
        {"ar", "اسحب للأعلى"},   {"fa", "به بالا بکشید"},   {"th", "ปัดขึ้น"},
        {"ja", "上にスワイプ"},  {"ko", "위로 스와이프"},   {"zh-Hans", "向上滑动"},
        {"zh-Hant", "向上滑動"},
    };
    for (const auto& sample : samples)
    {
        TextLayoutSettings settings;
        settings.languageTag = sample.language;
        const TextLayoutResult layout = Lay(sample.text, settings, FontChain::ForLanguage(sample.language));
        // The width alone would not show a lacking font, because a character without a glyph is
        // drawn as a box that takes room. The count of missing ones does.
        EXPECT_EQ(layout.missingCount, 0u) << sample.language;
        EXPECT_GT(layout.width, 0.0f) << sample.language;
        EXPECT_FALSE(layout.glyphs.empty()) << sample.language;
    }
}

TEST(TextLayouts, RightToLeftScriptsPutTheFirstLetterAtTheRightEnd)
{
    for (const char* text : {"مرحبا بالعالم", "سلام دنیا"})
    {
        const TextLayoutResult layout = Lay(text);
        ASSERT_EQ(layout.lines.size(), 1u);
        // The call passes no settings, so the direction is taken from the letters themselves.
        EXPECT_TRUE(layout.lines[0].rightToLeft);
        const PlacedGlyph& first = GlyphOf(layout, 0);
        for (const PlacedGlyph& glyph : layout.glyphs)
            EXPECT_LE(glyph.x, first.x + 0.01f) << "glyph of character " << glyph.logicalIndex;
    }
}

TEST(TextLayouts, LatinInsideArabicKeepsItsOwnOrder)
{
    // "عدد ABC" : the Latin word stays left to right, and sits at the left end of a right-to-left line.
    const TextLayoutResult layout = Lay("عدد ABC");
    // The Arabic letters are characters 0 to 2 and the blank is 3, so A, B and C are 4, 5 and 6.
    const float a = GlyphOf(layout, 4).x;
    const float b = GlyphOf(layout, 5).x;
    const float c = GlyphOf(layout, 6).x;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, GlyphOf(layout, 0).x);
}

TEST(TextLayouts, ArabicLettersJoinIntoContextualForms)
{
    // The same letter alone and between two others is drawn with different glyphs.
    const TextLayoutResult alone = Lay("ب");
    const TextLayoutResult joined = Lay("ببب");
    // The counts come first: three glyphs for three letters mean that none were merged, so
    // character 1 is the middle letter with a neighbour on both sides.
    ASSERT_EQ(alone.glyphs.size(), 1u);
    ASSERT_EQ(joined.glyphs.size(), 3u);
    EXPECT_NE(alone.glyphs[0].glyphIndex, GlyphOf(joined, 1).glyphIndex);
}

TEST(TextLayouts, ACharacterNoFontHasIsABoxAndIsReportedOnce)
{
    LogCapture log;
    const TextLayoutResult layout = Lay("a\U000F0000b\U000F0000");
    // Counts each occurrence, at characters 1 and 3, while the warning comes once for the same
    // character.
    EXPECT_EQ(layout.missingCount, 2u);
    EXPECT_EQ(GlyphOf(layout, 1).kind, GlyphKind::Box);
    EXPECT_GT(GlyphOf(layout, 1).advance, 0.0f);
    EXPECT_GT(GlyphOf(layout, 2).x, GlyphOf(layout, 1).x) << "the box takes room";
    const std::vector<std::string> warnings = log.Warnings();
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& _w) { return _w.find("U+F0000") != std::string::npos; }),
              1);
}

TEST(TextLayouts, AMissingFontFallsAlongItsChainAndIsReportedOnce)
{
    LogCapture log;
    // The first file cannot be found, so the letters come from the second font and none count as
    // missing. Laying out twice shows that the report is not repeated for each text.
    FontChain chain({{"NoSuchFont-Regular.ttf", 0}, {"NotoSans-Regular.ttf", 0}});
    EXPECT_EQ(Lay("Hello", {}, chain).missingCount, 0u);
    EXPECT_EQ(Lay("Again", {}, chain).missingCount, 0u);
    std::size_t reports = 0;
    for (const std::string& warning : log.Warnings())
        reports += warning.find("NoSuchFont-Regular.ttf") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1u);
}

TEST(TextLayouts, LinesWrapAtWordsAndThaiWrapsWithoutSpaces)
{
    TextLayoutSettings settings;
    settings.fontSize = 20.0f;
    settings.maxWidth = 120.0f;
    const TextLayoutResult english = Lay("one two three four five six", settings);
    EXPECT_GT(english.lines.size(), 1u);
    for (const TextLine& line : english.lines)
        EXPECT_LE(line.width, settings.maxWidth + 0.5f);

    settings.languageTag = "th";
    const TextLayoutResult thai = Lay("ปัดขึ้นเพื่อเล่นเกมต่อไปเรื่อยๆ", settings, FontChain::ForLanguage("th"));
    EXPECT_GT(thai.lines.size(), 1u);
    for (const TextLine& line : thai.lines)
        EXPECT_LE(line.width, settings.maxWidth + 0.5f);

    const TextLayoutResult breaks = Lay("a<br>b\nc");
    EXPECT_EQ(breaks.lines.size(), 3u);
    EXPECT_GT(breaks.lines[1].baseline, breaks.lines[0].baseline);
}

TEST(TextLayouts, JapaneseLinesBreakBetweenPhrasesNeverInsideAWord)
{
    // "Swipe toward the door the rule shows." and "Press the button": every width breaks between the
    // phrases ("スワイプ/しよう。"), never inside one ("ボ/タン", "しよ/う。").
    struct Case
    {
        std::u32string text;
        std::vector<std::u32string> phrases;
    };
    const Case cases[] = {
        {U"ルールが示すドアの方へスワイプしよう。",
         {U"ルールが", U"示す", U"ドアの", U"方へ", U"スワイプ", U"しよう。"}},
        {U"ボタンを押してね", {U"ボタンを", U"押してね"}},
    };
    for (const Case& row : cases)
    {
        // The character index at which each phrase begins. The second text has phrases of 4 and 4
        // characters, which gives 0 and 4 and leaves at on 8, the length of the text.
        std::vector<int> phraseStarts;
        int at = 0;
        for (const std::u32string& phrase : row.phrases)
        {
            phraseStarts.push_back(at);
            at += static_cast<int>(phrase.size());
        }
        std::string utf8;
        // Writes the text as UTF-8 by hand, in two bytes below U+0800 and three from there on,
        // which covers the characters in these cases. U+30DC, for example, gives 0xE3 0x83 0x9C.
        for (const char32_t c : row.text)
        {
            if (c < 0x800)
                utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
            else
                utf8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (c & 0x3F))};
        }
        for (const float width : {90.0f, 130.0f, 170.0f, 210.0f})
        {
            TextLayoutSettings settings;
            settings.fontSize = 20.0f;
            settings.maxWidth = width;
            settings.languageTag = "ja-JP";
            const TextLayoutResult layout = Lay(utf8, settings);
            // Only the narrowest label has to wrap; on a wider one the shorter text may fit on a
            // single line.
            if (width < 120.0f)
            {
                ASSERT_GT(layout.lines.size(), 1u) << width;
            }
            // Starts from the text's length, above any glyph's index, so that the minimum finds
            // each line's first character. A line without glyphs would keep that length, which is
            // no phrase start, and fail below.
            std::vector<int> lineStarts(layout.lines.size(), at);
            for (const PlacedGlyph& glyph : layout.glyphs)
                lineStarts[static_cast<std::size_t>(glyph.line)] =
                    std::min(lineStarts[static_cast<std::size_t>(glyph.line)], glyph.logicalIndex);
            for (const int start : lineStarts)
                EXPECT_NE(std::find(phraseStarts.begin(), phraseStarts.end(), start), phraseStarts.end())
                    << "a line starts inside a phrase, at " << start << ", " << width << " wide";
        }
    }
}

// However the text is made, breaking it into lines adds up each character's width a bounded number of
// times and shapes it twice (once to measure, once to lay): a word of twenty thousand letters on a narrow
// label would take hundreds of millions of additions if every line measured the rest of the word again.
TEST(TextLayouts, WrappingTakesWorkInProportionToTheTextsLength)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string language;
        bool preparedRightToLeft;
        // Set where the text must break into many lines that keep to the width, and clear for the
        // blanks, which may hang past the edge and so make a line wider than the label.
        bool manyLines;
    };
    std::string words;
    while (words.size() < 20000)
        words += "swipe up ";
    std::string thai;
    // size() counts bytes, and a Thai letter takes three in UTF-8, so this text has somewhat under
    // seven thousand characters. The bounds below go by characters, so it is held to the same
    // proportion as the others.
    while (thai.size() < 20000)
        thai += "ปัดขึ้นเพื่อเล่น";
    const Case cases[] = {
        {"one unbroken word", std::string(20000, 'a'), "en", false, true},
        {"many short words", words, "en", false, true},
        {"blanks after a word, which hang past the edge", "a" + std::string(20000, ' ') + "b", "en", false,
         false},
        {"prepared right-to-left text", std::string(20000, 'x'), "en", true, true},
        {"Thai, which breaks without spaces", thai, "th", false, true},
    };
    for (const Case& c : cases)
    {
        TextLayoutSettings settings;
        settings.fontSize = 20.0f;
        settings.maxWidth = 60.0f;
        settings.languageTag = c.language;
        settings.rightToLeft = c.preparedRightToLeft;
        const StyledText styled = RichText::Parse(c.text, Color::White());
        // The counters are running totals that include earlier layouts, so only the difference
        // across this one Build is of use.
        const std::uint64_t stepsBefore = TextLayout::MeasureSteps();
        const std::uint64_t shapedBefore = TextLayout::GlyphsShaped();
        const TextLayoutResult layout =
            TextLayout::Build(styled, FontChain::ForLanguage(c.language), settings);
        const std::uint64_t characters = styled.text.size();
        EXPECT_LE(TextLayout::MeasureSteps() - stepsBefore, 4 * characters) << c.what;
        EXPECT_LE(TextLayout::GlyphsShaped() - shapedBefore, 2 * characters) << c.what;
        // For 20,000 characters this asks for more than 1,000 lines, so the work is measured on a
        // text that really is broken often. The blanks need only more than one line.
        EXPECT_GT(layout.lines.size(), c.manyLines ? characters / 20 : 1) << c.what;
        // Blanks at a line's end hang past the edge and count in its laid width.
        for (const TextLine& line : layout.lines)
        {
            if (c.manyLines)
            {
                EXPECT_LE(line.width, settings.maxWidth + 0.5f) << c.what;
            }
        }
    }
}

TEST(TextLayouts, AlignmentMovesLinesWithinTheWidth)
{
    TextLayoutSettings settings;
    settings.maxWidth = 400.0f;
    settings.alignment = TextAlignment::Right;
    const TextLayoutResult right = Lay("hi", settings);
    EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 400.0f, 0.01f);
    settings.alignment = TextAlignment::Center;
    const TextLayoutResult centred = Lay("hi", settings);
    EXPECT_NEAR(centred.lines[0].left * 2.0f + centred.lines[0].width, 400.0f, 0.01f);
}

TEST(TextLayouts, PreparedRightToLeftTextIsLaidFromTheRight)
{
    // Text already in display order for a right-to-left label: its first character ends up rightmost.
    TextLayoutSettings settings;
    settings.rightToLeft = true;
    const TextLayoutResult layout = Lay("abc", settings);
    EXPECT_GT(GlyphOf(layout, 0).x, GlyphOf(layout, 2).x);
}

TEST(TextLayouts, PreparedRightToLeftTextWrapsFromItsFirstWordsAndEachLineIsLaidFromTheRight)
{
    TextLayoutSettings settings;
    settings.rightToLeft = true;
    settings.maxWidth = Lay("aaa bbb").width + 4.0f;
    const TextLayoutResult layout = Lay("aaa bbb ccc", settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    // The first line takes both words and the blank after them, characters 0 to 7, and ccc starts
    // at 8. Lines are filled from the start of the text although each one is laid from the right.
    for (const PlacedGlyph& glyph : layout.glyphs)
        EXPECT_EQ(glyph.line, glyph.logicalIndex < 8 ? 0 : 1) << glyph.logicalIndex;
    // The first word stands right of the second on the first line.
    EXPECT_GT(GlyphOf(layout, 0).x, GlyphOf(layout, 4).x);
    EXPECT_GT(GlyphOf(layout, 8).x, GlyphOf(layout, 10).x);
}

TEST(TextLayouts, ASoftHyphenShowsOnlyWhereTheLineBreaksAtIt)
{
    // The soft hyphen is character 8, right after Wrapping, and marks a place where the word may
    // break.
    const std::string word = "Wrapping\u00ADmarathon";
    const float whole = Lay("Wrappingmarathon").width;
    EXPECT_NEAR(Lay(word).width, whole, 0.5f) << "not seen in the middle of a line";
    TextLayoutSettings narrow;
    // Has room for the first half with a visible hyphen and one unit more, so the whole word
    // cannot fit on one line.
    narrow.maxWidth = Lay("Wrapping-").width + 1.0f;
    const TextLayoutResult shown = Lay(word, narrow);
    ASSERT_EQ(shown.lines.size(), 2u);
    EXPECT_NEAR(shown.lines[0].width, Lay("Wrapping-").width, 0.5f);
    // Off (as in Thai): the line still breaks there, with nothing shown.
    TextLayout::SetReplaceSoftHyphens(false);
    const TextLayoutResult hidden = Lay(word, narrow);
    // The setting is shared by later layouts, so it is put back before the checks: a failing
    // ASSERT leaves the test at once and would let other tests run with it off.
    TextLayout::SetReplaceSoftHyphens(true);
    ASSERT_EQ(hidden.lines.size(), 2u);
    EXPECT_NEAR(hidden.lines[0].width, Lay("Wrapping").width, 0.5f);
}

TEST(TextLayouts, BoldWidensAndSpritesTakeTheirAspect)
{
    const TextLayoutResult plain = Lay("Wide");
    const TextLayoutResult bold = Lay("<b>Wide</b>");
    EXPECT_GT(bold.width, plain.width);

    TextLayoutSettings settings;
    // Gives a sprite's width in relation to its height, looked up by name. At the same font size,
    // 2 against 1 must show up as twice the advance.
    settings.spriteAspect = [](const std::string& _name) { return _name == "wide" ? 2.0f : 1.0f; };
    const TextLayoutResult sprites = Lay("<sprite name=wide><sprite name=square>", settings);
    ASSERT_EQ(sprites.glyphs.size(), 2u);
    EXPECT_EQ(sprites.glyphs[0].kind, GlyphKind::Sprite);
    EXPECT_NEAR(sprites.glyphs[0].advance, 2.0f * sprites.glyphs[1].advance, 0.01f);
}

TEST(FontFaces, ATextMakesFacesOnlyForTheFontsThatDrawIt)
{
    FontLibrary& library = FontLibrary::Instance();
    library.Clear();
    TextLayoutSettings settings;
    settings.fontSize = 23;
    const TextLayoutResult latin = Lay("Hello, world", settings);
    ASSERT_FALSE(latin.glyphs.empty());
    // The chain holds a dozen fonts (Arabic, Thai, the CJK collection...): a Latin line needs one face.
    EXPECT_EQ(library.FaceCount(), 1u);
    // A line that also needs Arabic makes the Arabic face too, and draws the same as before.
    const TextLayoutResult mixed = Lay("Hello \u0645\u0631\u062D\u0628\u0627", settings);
    // The size is the same as before, so the Latin face is used again and only the Arabic one is
    // new: 1 + 1 = 2.
    EXPECT_EQ(library.FaceCount(), 2u);
    EXPECT_EQ(std::count_if(mixed.glyphs.begin(), mixed.glyphs.end(),
                            [](const PlacedGlyph& _glyph) { return _glyph.kind == GlyphKind::Box; }),
              0);
}

TEST(FontFaces, ALabelGrowingThroughManySizesKeepsABoundedSetOfFaces)
{
    FontLibrary& library = FontLibrary::Instance();
    library.Clear();
    TextLayoutSettings settings;
    settings.fontSize = 12;
    const TextLayoutResult first = Lay("Grow", settings);
    const std::uint64_t generation = FontLibrary::Generation();
    // Goes through twice as many sizes as the library may keep faces, so some have to be dropped
    // on the way, whatever the limit is.
    for (int size = 13; size < 13 + static_cast<int>(FontLibrary::MAX_FACES) * 2; ++size)
    {
        settings.fontSize = static_cast<float>(size);
        Lay("Grow", settings);
        EXPECT_LE(library.FaceCount(), FontLibrary::MAX_FACES);
    }
    // Faces were let go of: layouts made before must be made again, and a new one at the first size gets a
    // live face that draws the same glyphs at the same places.
    EXPECT_GT(FontLibrary::Generation(), generation);
    settings.fontSize = 12;
    const TextLayoutResult again = Lay("Grow", settings);
    // Only glyph numbers and places are compared with the first layout. Its face pointers may
    // belong to faces dropped since, so the new layout's pointers are checked against what the
    // library hands out now.
    ASSERT_EQ(again.glyphs.size(), first.glyphs.size());
    for (std::size_t i = 0; i < again.glyphs.size(); ++i)
    {
        EXPECT_EQ(again.glyphs[i].glyphIndex, first.glyphs[i].glyphIndex);
        EXPECT_EQ(again.glyphs[i].x, first.glyphs[i].x);
        EXPECT_EQ(again.glyphs[i].face, library.Face(FontChain::ForLanguage("en").Sources()[0], 12));
    }
}

TEST(FontFaces, TextShownAtSizeAfterSizeKeepsABoundedSetOfAtlasPagesAndDrawsEachGlyphAsRendered)
{
    // A score that swells through a hundred sizes renders its digits at each: the atlas reuses the page
    // drawn from longest ago instead of keeping every one, and the glyphs drawn since stay whole.
    FontLibrary::Instance().Clear();
    GlyphAtlas atlas;
    TextLayoutSettings settings;
    // Compares a glyph in the atlas with a fresh rendering of it, pixel by pixel, so that a page
    // overwritten too early or a wrong place on it comes to light. A glyph with no page or of
    // another size fails before a pixel is read.
    const auto drawsAsRendered = [&](const PlacedGlyph& _placed)
    {
        const AtlasGlyph& drawn = atlas.Glyph(_placed.face, _placed.glyphIndex, false);
        const GlyphBitmap bitmap = _placed.face->Render(_placed.glyphIndex, false);
        if (drawn.page == nullptr || drawn.width != bitmap.width || drawn.height != bitmap.height)
            return false;
        const std::vector<std::uint8_t>& pixels = drawn.page->Pixels();
        const int left = static_cast<int>(std::lround(drawn.uvMin.x * GlyphAtlas::PAGE_SIZE));
        // Page rows are counted upwards while bitmap rows run down, so uvMax.y marks the edge just
        // above the glyph's first row, and taking 1 off gives that row. With the edge at 40 and a
        // height of 10, row 0 is read from page row 39 and row 9 from 30. Rounding undoes the
        // small error of the float coordinates.
        const int top = static_cast<int>(std::lround(drawn.uvMax.y * GlyphAtlas::PAGE_SIZE)) - 1;
        for (int row = 0; row < bitmap.height; ++row)
            for (int column = 0; column < bitmap.width; ++column)
                if (pixels[static_cast<std::size_t>(top - row) * GlyphAtlas::PAGE_SIZE + left + column] !=
                    bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column])
                    return false;
        return true;
    };
    // Empty in the first pass, so nothing older is checked then. After that it holds the size
    // before, whose glyphs the new ones must not have overwritten.
    TextLayoutResult previous;
    for (int size = 100; size < 300; size += 2)
    {
        settings.fontSize = static_cast<float>(size);
        const TextLayoutResult layout = Lay("0123456789", settings);
        for (const PlacedGlyph& placed : layout.glyphs)
            atlas.Glyph(placed.face, placed.glyphIndex, false);
        ASSERT_LE(atlas.PageCount(), GlyphAtlas::MAX_PAGES) << "at size " << size;
        // The last size and the one before are drawn from what the atlas holds now.
        for (const TextLayoutResult* drawn : std::vector<const TextLayoutResult*>{&previous, &layout})
            for (const PlacedGlyph& placed : drawn->glyphs)
                ASSERT_TRUE(drawsAsRendered(placed)) << "at size " << size;
        previous = layout;
    }
}

TEST(FontFaces, EverySizeOfAFontSharesOneFaceAndShapesAndDrawsAsItsOwnFaceWould)
{
    FontLibrary& library = FontLibrary::Instance();
    library.Clear();
    // The first font of the chain (Latin), the Arabic one and a face of the CJK collection.
    const std::vector<FontSource> sources = FontChain::ForLanguage("ja").Sources();
    ASSERT_FALSE(sources.empty());
    std::vector<std::pair<FontSource, std::string>> cases = {{sources.front(), "AVATAR Wolf, office fi 1/2"}};
    for (const FontSource& source : sources)
    {
        // Takes the first Arabic font and then the first CJK one after it; the size of cases tells
        // which is being looked for. If the chain had no Arabic font, or no CJK font after it, the
        // check for three cases would stop the test.
        if (source.file.find("Arabic") != std::string::npos && cases.size() == 1)
            cases.push_back(
                {source, "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"});
        if (source.file.find("CJK") != std::string::npos && cases.size() == 2)
            cases.push_back({source, "\u65E5\u672C\u8A9E\u3001\u6587\u5B57\u3002"});
    }
    ASSERT_EQ(cases.size(), 3u);
    for (const auto& entry : cases)
    {
        const FontSource& source = entry.first;
        const std::string& text = entry.second;
        const std::string& language = source.file;
        FontFace* small = library.Face(source, 17);
        FontFace* large = library.Face(source, 41);
        ASSERT_NE(small, nullptr);
        ASSERT_NE(large, nullptr);
        // Both sizes must stand on the same HarfBuzz face, so that the font's tables are shared
        // and only the size differs.
        EXPECT_EQ(hb_font_get_face(small->Shaper()), hb_font_get_face(large->Shaper())) << language;

        // The same font opened alone at each size, its tables read through FreeType.
        FT_Library freetype = nullptr;
        ASSERT_EQ(FT_Init_FreeType(&freetype), 0);
        const auto shape = [&](hb_font_t* _font)
        {
            hb_buffer_t* buffer = hb_buffer_create();
            hb_buffer_add_utf8(buffer, text.c_str(), static_cast<int>(text.size()), 0, -1);
            // Takes script and direction from the text, the same way for both fonts, so a
            // difference in the result comes from the fonts.
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(_font, buffer, nullptr, 0);
            unsigned int count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
            // Holds five numbers per glyph in a row: glyph index, cluster, advance and the two
            // offsets. After shaping, HarfBuzz's codepoint field holds the glyph index, so the
            // first number in the list is the glyph drawn below.
            std::vector<std::int64_t> placed;
            for (unsigned int i = 0; i < count; ++i)
                placed.insert(placed.end(), {infos[i].codepoint, infos[i].cluster, positions[i].x_advance,
                                             positions[i].x_offset, positions[i].y_offset});
            hb_buffer_destroy(buffer);
            return placed;
        };
        const auto render = [](FT_Face _face, std::uint32_t _glyph)
        {
            FT_Load_Glyph(_face, _glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT);
            FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_LIGHT);
            const FT_Bitmap& bitmap = _face->glyph->bitmap;
            std::vector<int> pixels = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                       _face->glyph->bitmap_left, _face->glyph->bitmap_top};
            // The pitch is the step from one row to the next and may be larger than the width;
            // copying only the width keeps padding out of the comparison.
            for (unsigned int row = 0; row < bitmap.rows; ++row)
                pixels.insert(pixels.end(), bitmap.buffer + row * bitmap.pitch,
                              bitmap.buffer + row * bitmap.pitch + bitmap.width);
            return pixels;
        };
        const auto drawn = [](const FontFace& _face, std::uint32_t _glyph)
        {
            const GlyphBitmap bitmap = _face.Render(_glyph, false);
            std::vector<int> pixels = {bitmap.width, bitmap.height, bitmap.bearingX, bitmap.bearingY};
            pixels.insert(pixels.end(), bitmap.coverage.begin(), bitmap.coverage.end());
            return pixels;
        };
        // The two sizes share one FreeType face: each is asked in turn, after the other, as labels do.
        for (FontFace* face : {small, large, small})
        {
            // Small comes up a second time after large, so a size that large left behind in the
            // shared face would show in that pass.
            FT_Face alone = nullptr;
            ASSERT_EQ(
                FT_New_Face(freetype, FontSettings::Resolve(source.file).c_str(), source.faceIndex, &alone),
                0);
            FT_Set_Pixel_Sizes(alone, 0, static_cast<FT_UInt>(face->PixelSize()));
            hb_font_t* reference = hb_ft_font_create_referenced(alone);
            // HarfBuzz's FreeType font loads glyphs unhinted unless told otherwise, and hinting
            // can change the advances that are compared.
            hb_ft_font_set_load_flags(reference, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
            const std::vector<std::int64_t> placed = shape(face->Shaper());
            EXPECT_EQ(placed, shape(reference)) << language << " at " << face->PixelSize();
            ASSERT_FALSE(placed.empty());
            const auto glyph = static_cast<std::uint32_t>(placed.front());
            (face == small ? large : small)->Shaper(); // the other size shapes before this one draws
            EXPECT_EQ(drawn(*face, glyph), render(alone, glyph)) << language << " at " << face->PixelSize();
            // The font took a reference of its own on the face, so both have to be released, and
            // before the FreeType library is closed.
            hb_font_destroy(reference);
            FT_Done_Face(alone);
        }
        FT_Done_FreeType(freetype);
    }
}
