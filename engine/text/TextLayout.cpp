/*
 * Turns styled text into placed glyphs and lines. Build splits the text at line feeds, resolves
 * bidi levels for each paragraph, plans where its lines wrap, and then shapes each planned line
 * and places its glyphs in visual order; alignment and block size follow once the widths are
 * known. LayoutBuilder does the work for one text: fonts are assigned per character at
 * construction, and wrapping and placing share the same itemising and shaping. Line plans are
 * ranges of character indexes, so a text swapped in later must keep its length.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fribidi.h>
#include <hb.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Engine
{
namespace
{
// Both marks are negative, so a face below 0 means that no font of the chain draws the character.
constexpr int SPRITE_FACE = -2;
constexpr int MISSING_FACE = -1;
constexpr float BOX_WIDTH = 0.6f; // of the font size
constexpr float BOX_HEIGHT = 0.7f;

// These counters run for the whole process and are not reset here; compare two readings to measure
// one Build.
std::uint64_t g_glyphsShaped = 0;
std::uint64_t g_measureSteps = 0;
bool g_replaceSoftHyphens = true;
constexpr char32_t SOFT_HYPHEN = U'\u00AD';

// Controls, zero-width and direction marks, variation selectors and the byte order mark. Fonts
// often lack them, so they are neither looked up nor reported as missing. The soft hyphen is not
// among them and is looked up like a letter.
bool IsIgnorable(char32_t _c)
{
    return _c < 0x20 || _c == 0x7F || (_c >= 0x200B && _c <= 0x200F) || (_c >= 0x202A && _c <= 0x202E) ||
           (_c >= 0x2060 && _c <= 0x2069) || (_c >= 0xFE00 && _c <= 0xFE0F) || _c == 0xFEFF ||
           (_c >= 0xE0100 && _c <= 0xE01EF);
}

// Needed beside the script test in AssignFaces, because some combining marks belong to a script of
// their own rather than to the inherited one.
bool IsMark(char32_t _c)
{
    const auto category = u_charType(static_cast<UChar32>(_c));
    return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK ||
           category == U_ENCLOSING_MARK;
}

void ReportMissing(char32_t _c)
{
    // Kept for the whole run, so a character is reported once however many texts use it.
    static std::set<char32_t> reported;
    if (!reported.insert(_c).second)
        return;
    char code[16];
    std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(_c));
    Log::Warning(std::string("Text: no font of the chain has ") + code + "; it is drawn as a box");
}

// The faces of a chain at one size, each opened the first time a character needs it: coverage is asked of
// the font library without making a face, so a text only makes faces for the fonts that draw it.
class LazyFaces
{
  public:
    // The two lists are sized from m_sources, so m_sources has to stay declared before them. The
    // loop stops at the first available font; m_first stays MISSING_FACE when there is none.
    LazyFaces(const FontChain& _chain, int _pixelSize)
        : m_sources(_chain.Sources()), m_pixelSize(_pixelSize), m_faces(m_sources.size(), nullptr),
          m_tried(m_sources.size(), false)
    {
        FontLibrary& library = FontLibrary::Instance();
        for (std::size_t f = 0; f < m_sources.size() && m_first < 0; ++f)
            if (library.IsAvailable(m_sources[f]))
                m_first = static_cast<int>(f);
    }

    std::size_t Count() const { return m_sources.size(); }
    // The first font of the chain that can be opened, or MISSING_FACE.
    int First() const { return m_first; }
    bool HasGlyph(int _index, char32_t _c) const
    {
        return FontLibrary::Instance().HasGlyph(m_sources[static_cast<std::size_t>(_index)], _c);
    }
    // A face that could not be opened is remembered as null by m_tried and not asked for again.
    // The index must be one of the chain's, not one of the negative marks.
    FontFace* At(int _index)
    {
        const auto index = static_cast<std::size_t>(_index);
        if (!m_tried[index])
        {
            m_tried[index] = true;
            m_faces[index] = FontLibrary::Instance().Face(m_sources[index], m_pixelSize);
        }
        return m_faces[index];
    }

  private:
    std::vector<FontSource> m_sources;
    int m_pixelSize;
    std::vector<FontFace*> m_faces;
    std::vector<bool> m_tried;
    int m_first = MISSING_FACE;
};

// Which font of the chain draws each character.
std::vector<int> AssignFaces(const StyledText& _text, const LazyFaces& _faces)
{
    std::vector<int> assigned(_text.text.size(), MISSING_FACE);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const int first = _faces.First();
    // The font of the last character that found one; missing characters and sprites leave it as it
    // is.
    int previous = first;
    for (std::size_t i = 0; i < _text.text.size(); ++i)
    {
        const char32_t c = _text.text[i];
        // A U+FFFC typed in the text has no sprite name and is looked up like other characters.
        if (!_text.StyleAt(i).sprite.empty() && c == RichText::SPRITE_CHARACTER)
        {
            assigned[i] = SPRITE_FACE;
            continue;
        }
        // Follows the font before it, so a joiner between two letters does not split their run and
        // the shaper still sees it.
        if (IsIgnorable(c))
        {
            assigned[i] = previous >= 0 ? previous : first;
            continue;
        }
        const hb_script_t script = hb_unicode_script(unicode, c);
        // Spaces, punctuation, digits and marks stay with the preceding font when it has them,
        // even if an earlier font of the chain has them too. A comma after a word drawn by the
        // third font keeps to that font, and an accent stays in the run of its base letter.
        const bool shared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || IsMark(c);
        int chosen = MISSING_FACE;
        if (shared && previous >= 0 && _faces.HasGlyph(previous, c))
            chosen = previous;
        // Chain order is the priority. The loop does not run when the preceding font was taken.
        for (std::size_t f = 0; chosen < 0 && f < _faces.Count(); ++f)
            if (_faces.HasGlyph(static_cast<int>(f), c))
                chosen = static_cast<int>(f);
        if (chosen < 0)
            ReportMissing(c);
        assigned[i] = chosen;
        if (chosen >= 0)
            previous = chosen;
    }
    return assigned;
}

// A stretch [start, end) of character indexes that can be shaped in one call: same font, bidi
// level, boldness and script.
struct Run
{
    std::size_t start = 0;
    std::size_t end = 0;
    int face = MISSING_FACE;
    int level = 0;
    bool bold = false;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// A glyph before it has a place on the line: offsets and advance are in pixels, and logical is the
// character's index in the whole text, not in its run. Shape fills it by position, so the order of
// the fields matters.
struct ShapedGlyph
{
    GlyphKind kind = GlyphKind::Glyph;
    FontFace* face = nullptr;
    std::uint32_t glyphIndex = 0;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float advance = 0.0f;
    float height = 0.0f;
    int logical = 0;
};

// Lays out one text, which it holds by reference together with the settings; both must outlive it.
// Levels start at 0, and ResolveLevels has to run for a paragraph before its lines are laid if it
// may hold right-to-left text.
class LayoutBuilder
{
  public:
    // The size is rounded to whole pixels and kept at 1 or more: a font size of 0.3 would
    // otherwise ask for faces of size 0.
    LayoutBuilder(const StyledText& _text, const FontChain& _chain, const TextLayoutSettings& _settings)
        : m_text(_text), m_settings(_settings),
          m_pixelSize(std::max(1, static_cast<int>(std::lround(_settings.fontSize)))),
          m_faces(_chain, m_pixelSize)
    {
        m_assigned = AssignFaces(_text, m_faces);
        m_levels.assign(_text.text.size(), 0);
        m_buffer = hb_buffer_create();
        m_language = hb_language_from_string(_settings.languageTag.c_str(), -1);
    }
    ~LayoutBuilder() { hb_buffer_destroy(m_buffer); }

    float Ascender() { return Main() == nullptr ? m_settings.fontSize * 0.8f : Main()->Ascender(); }
    float Descender() { return Main() == nullptr ? m_settings.fontSize * 0.2f : Main()->Descender(); }
    // The first font of the chain gives the lines their metrics.
    FontFace* Main() { return m_faces.First() >= 0 ? m_faces.At(m_faces.First()) : nullptr; }

    float LineHeight()
    {
        // Line spacing is in hundredths of the font size. Without a font, size 20 and spacing 10
        // give 24 + 2 = 26.
        const float natural = Main() == nullptr ? m_settings.fontSize * 1.2f : Main()->LineHeight();
        return natural + m_settings.lineSpacing * m_settings.fontSize / 100.0f;
    }

    // Bidi levels of one paragraph; true when its base direction is right to left.
    bool ResolveLevels(std::size_t _start, std::size_t _end)
    {
        const auto length = static_cast<FriBidiStrIndex>(_end - _start);
        // Text that is already in visual order keeps level 0 and is laid as stored; the result
        // then just tells which side the paragraph starts from.
        if (m_settings.rightToLeft || m_settings.direction == TextDirection::Visual || length == 0)
            return m_settings.rightToLeft || m_settings.direction == TextDirection::RightToLeft;
        const auto* characters = reinterpret_cast<const FriBidiChar*>(m_text.text.data() + _start);
        std::vector<FriBidiCharType> types(length);
        std::vector<FriBidiBracketType> brackets(length);
        std::vector<FriBidiLevel> levels(length);
        // The bracket types are derived from the bidi types, so this call comes first.
        fribidi_get_bidi_types(characters, length, types.data());
        fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
        // ON leaves the choice to the first strongly directed character. The call below writes the
        // resolved direction back into base, which the return value reads.
        FriBidiParType base = m_settings.direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                              : m_settings.direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                                   : FRIBIDI_PAR_ON;
        // Zero means failure: the levels stay 0 and the paragraph is laid left to right.
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                                levels.data()) == 0)
            return false;
        for (FriBidiStrIndex i = 0; i < length; ++i)
            m_levels[_start + i] = levels[i];
        return FRIBIDI_IS_RTL(base);
    }

    // Runs of one line in logical order.
    std::vector<Run> Itemise(std::size_t _start, std::size_t _end) const
    {
        std::vector<Run> runs;
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        hb_script_t script = HB_SCRIPT_COMMON;
        for (std::size_t i = _start; i < _end; ++i)
        {
            if (m_text.text[i] == U'\n')
                continue;
            // A character without a script of its own takes the last one seen on the line, so
            // spaces and digits do not break runs.
            const hb_script_t own = hb_unicode_script(unicode, m_text.text[i]);
            if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED && own != HB_SCRIPT_UNKNOWN)
                script = own;
            Run run{i, i + 1, m_assigned[i], m_levels[i], m_text.StyleAt(i).bold, script};
            if (!runs.empty())
            {
                Run& last = runs.back();
                // Sprites and missing characters each get a run of their own, since Shape reads
                // one sprite name per run.
                const bool alone = run.face < 0 || last.face < 0;
                if (!alone && last.end == i && last.face == run.face && last.level == run.level &&
                    last.bold == run.bold)
                {
                    // Neutral characters join the script of the run they sit in.
                    if (last.script == HB_SCRIPT_COMMON)
                        last.script = script;
                    // In "(abc" the bracket starts a run without a script; "a" gives that run its
                    // Latin script and then joins it.
                    if (last.script == script || own == HB_SCRIPT_COMMON || own == HB_SCRIPT_INHERITED)
                    {
                        last.end = i + 1;
                        continue;
                    }
                }
            }
            runs.push_back(run);
        }
        return runs;
    }

    std::vector<ShapedGlyph> Shape(const Run& _run)
    {
        std::vector<ShapedGlyph> glyphs;
        if (_run.face == SPRITE_FACE)
        {
            const std::string& name = m_text.StyleAt(_run.start).sprite;
            // Sprites are as tall as the ascender: with an ascender of 20 and an aspect of 1.5 the
            // advance is 30. Without a callback they are square.
            const float aspect = m_settings.spriteAspect ? m_settings.spriteAspect(name) : 1.0f;
            const float height = Ascender();
            glyphs.push_back({GlyphKind::Sprite, nullptr, 0, 0.0f, 0.0f, height * aspect, height,
                              static_cast<int>(_run.start)});
            return glyphs;
        }
        FontFace* face = _run.face >= 0 ? m_faces.At(_run.face) : nullptr;
        // Also reached when the font claims the character but its face could not be opened. One
        // box per character keeps each tied to its own index.
        if (face == nullptr)
        {
            for (std::size_t i = _run.start; i < _run.end; ++i)
                glyphs.push_back({GlyphKind::Box, nullptr, 0, 0.0f, 0.0f, m_settings.fontSize * BOX_WIDTH,
                                  m_settings.fontSize * BOX_HEIGHT, static_cast<int>(i)});
            return glyphs;
        }
        hb_buffer_clear_contents(m_buffer);
        // The whole text goes in with the run's range, so the shaper sees the neighbours and can
        // join letters across a run's edge. It also makes the clusters indexes into the whole
        // text, as ShapedGlyph::logical needs.
        hb_buffer_add_utf32(m_buffer, reinterpret_cast<const std::uint32_t*>(m_text.text.data()),
                            static_cast<int>(m_text.text.size()), static_cast<unsigned>(_run.start),
                            static_cast<int>(_run.end - _run.start));
        // Odd levels run right to left. The shaper returns such runs in visual order too, so
        // LayLine can place glyphs from left to right in both cases.
        hb_buffer_set_direction(m_buffer, (_run.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        // A run still without a script, such as a line of digits, is shaped as Latin.
        hb_buffer_set_script(m_buffer, _run.script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : _run.script);
        hb_buffer_set_language(m_buffer, m_language);
        hb_shape(face->Shaper(), m_buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);
        g_glyphsShaped += count;
        // Added here so that wrapping and placing count the same extra width.
        const float bold = _run.bold ? face->BoldExtra() : 0.0f;
        // After shaping, codepoint holds a glyph index of the face, no longer a character.
        // Positions are divided by 64 to give pixels: 640 becomes 10.
        for (unsigned g = 0; g < count; ++g)
            glyphs.push_back({GlyphKind::Glyph, face, infos[g].codepoint, positions[g].x_offset / 64.0f,
                              positions[g].y_offset / 64.0f, positions[g].x_advance / 64.0f + bold, 0.0f,
                              static_cast<int>(infos[g].cluster)});
        return glyphs;
    }

    // Advance of each character in logical order (a ligature's whole advance on its first character).
    std::vector<float> LogicalAdvances(std::size_t _start, std::size_t _end)
    {
        std::vector<float> advances(_end - _start, 0.0f);
        // Summed, because several glyphs can belong to one character. The order of runs does not
        // matter here, as each advance goes to its character's slot.
        for (const Run& run : Itemise(_start, _end))
            for (const ShapedGlyph& glyph : Shape(run))
                advances[static_cast<std::size_t>(glyph.logical) - _start] += glyph.advance;
        return advances;
    }

    // Line ends (exclusive) of a paragraph wrapped to the maximum width. Each line's widths are summed
    // once, from its start, and no further than the first character past the edge: the work grows with
    // the paragraph's length, however long its words.
    std::vector<std::size_t> Wrap(std::size_t _start, std::size_t _end)
    {
        // A width of 0 or less turns wrapping off. An empty paragraph still gives one end, and so
        // one line.
        if (m_settings.maxWidth <= 0.0f || _end - _start < 2)
            return {_end};
        const std::vector<float> advances = LogicalAdvances(_start, _end);
        const std::vector<std::size_t> opportunities = BreakOpportunities(_start, _end);
        // Where each prefix of the paragraph ends once its trailing spaces are left out: they hang past the
        // edge.
        std::vector<std::size_t> inkedEnd(_end - _start + 1, _start);
        // For "ab cd " starting at 0 the entries are 0, 1, 2, 2, 4, 5, 5: a prefix that ends in a
        // space measures the same as without it.
        for (std::size_t i = _start; i < _end; ++i)
            inkedEnd[i + 1 - _start] =
                u_isWhitespace(static_cast<UChar32>(m_text.text[i])) ? inkedEnd[i - _start] : i + 1;
        // The small slack keeps rounding from wrapping a text whose width equals the maximum.
        const float limit = m_settings.maxWidth + 0.01f;
        // The width of [from, to) as one sum from `from`, carried on while the queries of one line grow;
        // infinite once it passed the limit (advances never shrink a sum).
        std::size_t summedFrom = _start;
        std::size_t summedTo = _start;
        float sum = 0.0f;
        auto width = [&](std::size_t _from, std::size_t _to)
        {
            // A stretch of spaces alone has its inked end before _from; the max makes it measure
            // 0.
            _to = std::max(_from, inkedEnd[_to - _start]);
            // The running sum is good only for the same start and a growing end; otherwise it
            // starts over.
            if (_from != summedFrom || _to < summedTo)
            {
                summedFrom = _from;
                summedTo = _from;
                sum = 0.0f;
            }
            for (; summedTo < _to && sum <= limit; ++summedTo)
            {
                sum += advances[summedTo - _start];
                ++g_measureSteps;
            }
            // Past the limit the sum was cut short and is not the real width, so it must not be
            // compared as one.
            return sum > limit ? std::numeric_limits<float>::infinity() : sum;
        };
        std::vector<std::size_t> ends;
        std::size_t lineStart = _start;
        std::size_t lastFit = _start;
        for (std::size_t k = 0; k < opportunities.size(); ++k)
        {
            const std::size_t candidate = opportunities[k];
            if (width(lineStart, candidate) <= limit)
            {
                lastFit = candidate;
                continue;
            }
            if (lastFit > lineStart)
            {
                // The next word does not fit, so the line ends at the last opportunity that did.
                ends.push_back(lastFit);
                lineStart = lastFit;
                --k; // try the same opportunity on the new line
                lastFit = lineStart;
                continue;
            }
            // One word wider than the line: cut it between characters.
            std::size_t cut = lineStart + 1;
            // The cut starts one character in, so a line takes at least one even when that is too
            // wide; otherwise the loop would not advance. With a maximum of 25 and a word of five
            // characters 10 wide, the lines get 2, 2 and 1.
            while (cut < candidate && width(lineStart, cut + 1) <= m_settings.maxWidth)
                ++cut;
            ends.push_back(cut);
            lineStart = cut;
            lastFit = lineStart;
            // At k = 0 this wraps around, and the loop's ++k brings it back to 0, which is defined
            // for unsigned values.
            --k;
        }
        // The rest of the paragraph becomes the last line; nothing is added when a cut already
        // ended at _end.
        if (lineStart < _end || ends.empty())
            ends.push_back(_end);
        return ends;
    }

    // Gives the ends after which a line may break, in rising order, with the paragraph's end last.
    // They are indexes into the whole text.
    std::vector<std::size_t> BreakOpportunities(std::size_t _start, std::size_t _end)
    {
        std::vector<std::size_t> result;
        icu::BreakIterator* iterator = Breaker();
        // Without an iterator for the language, lines break after spaces.
        if (iterator == nullptr)
        {
            for (std::size_t i = _start + 1; i <= _end; ++i)
                if (i == _end || m_text.text[i - 1] == U' ')
                    result.push_back(i);
            return result;
        }
        std::vector<std::size_t> logicalOfUnit; // UTF-16 unit -> character
        // ICU counts UTF-16 units, and characters from 0x10000 up take two. For a letter, an emoji
        // and a letter the table is 0, 1, 1, 2, 3, the last being the end.
        for (std::size_t i = _start; i < _end; ++i)
        {
            logicalOfUnit.push_back(i);
            if (m_text.text[i] >= 0x10000)
                logicalOfUnit.push_back(i);
        }
        logicalOfUnit.push_back(_end);
        const icu::UnicodeString units =
            icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(m_text.text.data() + _start),
                                          static_cast<int32_t>(_end - _start));
        iterator->setText(units);
        for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
            result.push_back(logicalOfUnit[static_cast<std::size_t>(at)]);
        return result;
    }

    icu::BreakIterator* Breaker()
    {
        // One iterator per language tag, shared by later layouts. A failure is stored as null, so
        // it is not tried again and the fallback on spaces stays in use.
        static std::map<std::string, std::unique_ptr<icu::BreakIterator>> cache;
        auto found = cache.find(m_settings.languageTag);
        if (found != cache.end())
            return found->second.get();
        UErrorCode status = U_ZERO_ERROR;
        // Japanese is written without spaces, and a break allowed between any two kana cuts words in two
        // ("ボ/タン"): its lines break between phrases, the unit a Japanese reader sees.
        const std::string& tag = m_settings.languageTag;
        const bool japanese = tag == "ja" || tag.starts_with("ja-") || tag.starts_with("ja_");
        // A tag that already has a "-u-" part is used as given; a second such part would not be
        // valid.
        const std::string breakingTag =
            japanese && tag.find("-u-") == std::string::npos ? tag + "-u-lw-phrase" : tag;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::forLanguageTag(breakingTag, status), status));
        if (U_FAILURE(status))
            made.reset();
        return (cache[m_settings.languageTag] = std::move(made)).get();
    }

    // Shapes one line and appends its glyphs in visual order; returns the line's width.
    float LayLine(std::size_t _start, std::size_t _end, int _line, std::vector<PlacedGlyph>& _out)
    {
        std::vector<Run> runs = Itemise(_start, _end);
        // Reverse every stretch of runs at or above each odd level, highest first.
        int highest = 0;
        // Higher than the bidi levels that can occur, so a line without an odd level skips the
        // reordering loop.
        int lowestOdd = 1000;
        for (const Run& run : runs)
        {
            highest = std::max(highest, run.level);
            if ((run.level & 1) != 0)
                lowestOdd = std::min(lowestOdd, run.level);
        }
        // For runs A B C D at levels 0 1 2 1, level 2 turns C alone and level 1 turns B C D,
        // giving A D C B. Whole runs are moved; the glyphs inside them are already in visual
        // order.
        for (int level = highest; level >= lowestOdd && level > 0; --level)
        {
            std::size_t i = 0;
            while (i < runs.size())
            {
                if (runs[i].level < level)
                {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < runs.size() && runs[j].level >= level)
                    ++j;
                std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                             runs.begin() + static_cast<std::ptrdiff_t>(j));
                i = j;
            }
        }
        float pen = 0.0f;
        for (const Run& run : runs)
            for (const ShapedGlyph& shaped : Shape(run))
            {
                PlacedGlyph glyph;
                glyph.kind = shaped.kind;
                glyph.face = shaped.face;
                glyph.glyphIndex = shaped.glyphIndex;
                glyph.x = pen + shaped.offsetX;
                glyph.offsetY = shaped.offsetY;
                glyph.advance = shaped.advance;
                glyph.height = shaped.height;
                glyph.logicalIndex = shaped.logical;
                glyph.line = _line;
                glyph.style = m_text.styleOfChar[static_cast<std::size_t>(shaped.logical)];
                pen += shaped.advance;
                // Counted here rather than in Shape, which also runs for wrapping and would count
                // a box twice.
                if (shaped.kind == GlyphKind::Box)
                    ++m_missing;
                _out.push_back(glyph);
            }
        return pen;
    }

    std::size_t Missing() const { return m_missing; }

  private:
    const StyledText& m_text;
    const TextLayoutSettings& m_settings;
    // Declared before m_faces, whose construction reads it.
    int m_pixelSize = 1;
    LazyFaces m_faces;
    std::vector<int> m_assigned;
    std::vector<int> m_levels;
    hb_buffer_t* m_buffer = nullptr;
    hb_language_t m_language = nullptr;
    std::size_t m_missing = 0;
};
} // namespace

// Applies to the whole process from the next Build on; finished layouts keep their hyphens.
void TextLayout::SetReplaceSoftHyphens(bool _replace)
{
    g_replaceSoftHyphens = _replace;
}

bool TextLayout::ReplacesSoftHyphens()
{
    return g_replaceSoftHyphens;
}

// Includes the shaping done to measure, so a wrapped paragraph counts about twice.
std::uint64_t TextLayout::GlyphsShaped()
{
    return g_glyphsShaped;
}

// Counts the advances added up by Wrap, including those added again when a new line starts.
std::uint64_t TextLayout::MeasureSteps()
{
    return g_measureSteps;
}

TextLayoutResult TextLayout::Build(const StyledText& _text, const FontChain& _chain,
                                   const TextLayoutSettings& _settings)
{
    StyledText reversed;
    const StyledText* text = &_text;
    // The lines are reversed up front and then laid at level 0 from left to right. The copy is
    // declared before the builder because the builder refers to it.
    if (_settings.rightToLeft)
    {
        reversed = _text;
        reversed.ReverseLines();
        text = &reversed;
    }
    LayoutBuilder builder(*text, _chain, _settings);
    TextLayoutResult result;
    result.ascender = builder.Ascender();
    const float lineHeight = builder.LineHeight();

    // Prepared right-to-left text is wrapped in the order it is read, the caller's: its first words make
    // the first line. Each line is then laid from the reversed copy.
    std::optional<LayoutBuilder> reader;
    if (_settings.rightToLeft && _settings.maxWidth > 0.0f)
        reader.emplace(_text, _chain, _settings);
    struct PlannedLine
    {
        std::size_t start;
        std::size_t end;
        bool rightToLeft;
    };
    std::vector<PlannedLine> planned;
    std::size_t start = 0;
    // The <= gives an empty text, or one that ends in a line feed, its empty last line.
    while (start <= text->text.size())
    {
        std::size_t end = text->text.find(U'\n', start);
        if (end == std::u32string::npos)
            end = text->text.size();
        // Has to come before Wrap, since the levels decide the runs that Wrap measures.
        const bool rightToLeft = builder.ResolveLevels(start, end);
        if (reader)
        {
            std::size_t readStart = start;
            for (std::size_t readEnd : reader->Wrap(start, end))
            {
                // The reversed copy holds the same characters of the paragraph from its other end.
                std::size_t last = readEnd;
                // In the reversed copy trailing spaces would stand at the left of the line and
                // push its letters to the right.
                while (last > readStart && u_isWhitespace(static_cast<UChar32>(_text.text[last - 1])))
                    --last;
                // For "hello world" (0 to 11) the first line reads [0, 6); without its space last
                // is 5, which gives [6, 11) in "dlrow olleh", that is "olleh".
                planned.push_back({start + end - last, start + end - readStart, rightToLeft});
                readStart = readEnd;
            }
        }
        else
        {
            std::size_t lineStart = start;
            for (std::size_t lineEnd : builder.Wrap(start, end))
            {
                planned.push_back({lineStart, lineEnd, rightToLeft});
                lineStart = lineEnd;
            }
        }
        start = end + 1;
    }

    // A soft hyphen is invisible, except where a line breaks at it: there, when soft hyphens are
    // replaced, a hyphen shows.
    StyledText hyphenated;
    std::optional<LayoutBuilder> hyphenBuilder;
    if (g_replaceSoftHyphens && !_settings.rightToLeft)
    {
        // Stops before the last planned line, which has no break after it.
        for (std::size_t i = 0; i + 1 < planned.size(); ++i)
            if (planned[i].end > planned[i].start && text->text[planned[i].end - 1] == SOFT_HYPHEN)
            {
                // Copied at the first hit only; an empty text means that no hyphen has been needed
                // yet. One character replaces one, so the planned ranges stay valid.
                if (hyphenated.text.empty())
                    hyphenated = *text;
                hyphenated.text[planned[i].end - 1] = U'-';
            }
        if (!hyphenated.text.empty())
        {
            // A new builder is needed because '-' may come from another font than the soft hyphen.
            // Its levels start at 0, so each paragraph is resolved again below.
            hyphenBuilder.emplace(hyphenated, _chain, _settings);
            for (std::size_t from = 0; from <= hyphenated.text.size();)
            {
                std::size_t to = hyphenated.text.find(U'\n', from);
                if (to == std::u32string::npos)
                    to = hyphenated.text.size();
                hyphenBuilder->ResolveLevels(from, to);
                from = to + 1;
            }
        }
    }
    LayoutBuilder& layer = hyphenBuilder ? *hyphenBuilder : builder;

    int line = 0;
    for (const PlannedLine& planning : planned)
    {
        TextLine laid;
        // The first baseline lies one ascender below the top: with an ascender of 16 and a line
        // height of 24 the baselines are 16, 40 and 64.
        laid.baseline = builder.Ascender() + static_cast<float>(line) * lineHeight;
        laid.rightToLeft = planning.rightToLeft;
        const std::size_t first = result.glyphs.size();
        laid.width = layer.LayLine(planning.start, planning.end, line, result.glyphs);
        for (std::size_t g = first; g < result.glyphs.size(); ++g)
            result.glyphs[g].baseline = laid.baseline;
        result.lines.push_back(laid);
        result.width = std::max(result.width, laid.width);
        ++line;
    }

    // Wrapped text is aligned within the maximum width, other text within its widest line.
    // Centring a line of 120 in 200 moves it by 40.
    const float blockWidth = _settings.maxWidth > 0.0f ? _settings.maxWidth : result.width;
    // g is not reset per line: glyphs were appended line by line, so each line's glyphs follow the
    // previous line's.
    for (std::size_t g = 0, l = 0; l < result.lines.size(); ++l)
    {
        TextLine& laid = result.lines[l];
        if (_settings.alignment == TextAlignment::Right)
            laid.left = blockWidth - laid.width;
        else if (_settings.alignment == TextAlignment::Center)
            laid.left = (blockWidth - laid.width) * 0.5f;
        for (; g < result.glyphs.size() && result.glyphs[g].line == static_cast<int>(l); ++g)
            result.glyphs[g].x += laid.left;
    }
    // Line height counts between baselines only. Three lines with line height 24, ascender 16 and
    // descender 4 make 48 + 20 = 68.
    result.height = result.lines.empty() ? 0.0f
                                         : static_cast<float>(result.lines.size() - 1) * lineHeight +
                                               builder.Ascender() + builder.Descender();
    // Asked of the builder that laid the lines, as the other one has counted nothing.
    result.missingCount = layer.Missing();
    if (_settings.rightToLeft)
    {
        // Report positions in the caller's text, not in the reversed copy.
        std::vector<int> original(text->text.size());
        for (std::size_t lineStart = 0; lineStart <= text->text.size();)
        {
            std::size_t lineEnd = text->text.find(U'\n', lineStart);
            if (lineEnd == std::u32string::npos)
                lineEnd = text->text.size();
            // Mirrors each index within its line: in a first line of three characters, 0 becomes 2
            // and 2 becomes 0. Slots of line feeds stay unused, since those give no glyph.
            for (std::size_t i = lineStart; i < lineEnd; ++i)
                original[i] = static_cast<int>(lineStart + (lineEnd - 1 - i));
            lineStart = lineEnd + 1;
        }
        // Styles need no such step: ReverseLines moved them with their characters, and the copy
        // has the same style list.
        for (PlacedGlyph& glyph : result.glyphs)
            glyph.logicalIndex = original[static_cast<std::size_t>(glyph.logicalIndex)];
    }
    return result;
}

} // namespace Engine
