// Shaping and ordering through FriBidi, one line at a time with a right-to-left base direction.
#include "brindell/I18n/Runtime/ArabicFixer.h"

#include <fribidi.h>

#include <vector>

namespace Brindell::Internationalization
{
namespace
{
// Turns Arabic text from logical order into joined letter forms in visual order, for display that
// draws characters simply from left to right. Fix splits text at newlines and hands each line to
// ShapeLine, which decodes it, drops vowel marks, shapes and reorders it, and encodes it again.
// FixAndPreserveHTML cuts a line around its tags first, sends only the texts through Fix and puts
// the tags back around them. Input is expected in logical order, so a result must not be passed in
// again.
bool IsVowelMark(FriBidiChar _character)
{
    return (_character >= 0x064B && _character <= 0x065F) || _character == 0x0670;
}

std::string ShapeLine(std::string_view _line, bool _useHinduNumbers)
{
    if (_line.empty())
        return {};
    // UTF-8 yields at most one character per byte, so the byte count is room enough.
    std::vector<FriBidiChar> logical(_line.size() + 1);
    const FriBidiStrIndex decoded = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, _line.data(), static_cast<FriBidiStrIndex>(_line.size()), logical.data());
    std::vector<FriBidiChar> kept;
    kept.reserve(static_cast<std::size_t>(decoded));
    for (FriBidiStrIndex i = 0; i < decoded; ++i)
    {
        FriBidiChar character = logical[static_cast<std::size_t>(i)];
        if (IsVowelMark(character))
            continue;
        // The digits keep their distance from zero: '7' becomes 0x0660 + 7, which is 0x0667.
        if (_useHinduNumbers && character >= '0' && character <= '9')
            character = 0x0660 + (character - '0');
        kept.push_back(character);
    }
    const FriBidiStrIndex length = static_cast<FriBidiStrIndex>(kept.size());
    // A line made only of vowel marks ends up empty here.
    if (length == 0)
        return {};

    std::vector<FriBidiCharType> types(kept.size());
    std::vector<FriBidiBracketType> brackets(kept.size());
    std::vector<FriBidiLevel> levels(kept.size());
    std::vector<FriBidiArabicProp> joining(kept.size());
    // The order matters: bracket types and levels are worked out from the bidi types, and joining
    // needs the levels.
    fribidi_get_bidi_types(kept.data(), length, types.data());
    fribidi_get_bracket_types(kept.data(), length, types.data(), brackets.data());
    FriBidiParType baseDirection = FRIBIDI_PAR_RTL;
    // Zero means failure. The line is then returned as it came, vowel marks and digits included.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &baseDirection,
                                            levels.data()) == 0)
        return std::string(_line);
    fribidi_get_joining_types(kept.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    // Shaping comes before reordering because a letter's form depends on its neighbours in logical
    // order.
    fribidi_shape(flags, levels.data(), length, joining.data(), kept.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, baseDirection, levels.data(), kept.data(),
                             nullptr) == 0)
        return std::string(_line);

    // A ligature leaves a filler where its second letter was.
    std::vector<FriBidiChar> visual;
    visual.reserve(kept.size());
    for (FriBidiChar character : kept)
    {
        if (character != FRIBIDI_CHAR_FILL)
            visual.push_back(character);
    }
    // A character takes at most four bytes in UTF-8, and one more is kept for the terminator; the
    // resize below cuts the string to what was written.
    std::string out(visual.size() * 4 + 1, '\0');
    const FriBidiStrIndex written = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, visual.data(), static_cast<FriBidiStrIndex>(visual.size()), out.data());
    out.resize(static_cast<std::size_t>(written));
    return out;
}
} // namespace

std::string ArabicFixer::Fix(std::string_view _text, bool _useHinduNumbers)
{
    std::string out;
    out.reserve(_text.size() * 2);
    std::size_t start = 0;
    while (true)
    {
        // Lines are shaped apart so that reordering cannot move text across a newline. A trailing
        // newline is kept, followed by an empty last line.
        const std::size_t newline = _text.find('\n', start);
        out += ShapeLine(
            _text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
            _useHinduNumbers);
        if (newline == std::string_view::npos)
            break;
        out += '\n';
        start = newline + 1;
    }
    return out;
}

std::string ArabicFixer::FixAndPreserveHTML(std::string_view _text, bool _useHinduNumbers)
{
    if (_text.find('<') == std::string_view::npos)
        return Fix(_text, _useHinduNumbers);
    // Each line is cut into its texts and its tags; each text is shaped into its own visual order, and the
    // pieces are laid in the line's visual order too, from its last to its first, every tag pair still
    // around the text it marked (as a reversed line keeps them).
    std::string out;
    out.reserve(_text.size() * 2);
    std::size_t lineStart = 0;
    while (true)
    {
        const std::size_t newline = _text.find('\n', lineStart);
        const std::string_view line = _text.substr(
            lineStart, newline == std::string_view::npos ? std::string_view::npos : newline - lineStart);
        // The views point into _text, so pieces are cut without copying.
        struct Piece
        {
            bool tag;
            std::string_view text;
        };
        std::vector<Piece> pieces;
        for (std::size_t position = 0; position < line.size();)
        {
            const std::size_t open = line.find('<', position);
            const std::size_t close = open == std::string_view::npos ? open : line.find('>', open);
            if (open == std::string_view::npos || close == std::string_view::npos)
            {
                // A '<' that never closes is no tag: it is text like the rest.
                pieces.push_back({false, line.substr(position)});
                break;
            }
            if (open > position)
                pieces.push_back({false, line.substr(position, open - position)});
            pieces.push_back({true, line.substr(open, close - open + 1)});
            position = close + 1;
        }
        std::string laid;
        struct Closing
        {
            // The length of laid when the closing tag was met, which is where its opening tag has
            // to go.
            std::size_t index;
            std::string_view tag;
        };
        std::vector<Closing> closings;
        // Going backwards meets a closing tag before its opening one. For the text "one" followed
        // by "two" in a bold pair, the closing tag is noted at 0, "two" is laid, the opening tag
        // goes in at 0 and the closing tag at the end, then "one" follows.
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        {
            if (!piece->tag)
            {
                laid += Fix(piece->text, _useHinduNumbers);
                continue;
            }
            if (piece->text.starts_with("</"))
            {
                closings.push_back({laid.size(), piece->text});
                continue;
            }
            // The name ends at '=', a space or the closing bracket, so a tag with a value, such as
            // color=red, gives "color" and matches its closing tag.
            const std::string_view name = piece->text.substr(1, piece->text.find_first_of("=> ", 1) - 1);
            if (!closings.empty() && closings.back().tag.substr(2, closings.back().tag.size() - 3) == name)
            {
                // Indexes still on the stack are no larger than this one, so the insertion leaves
                // them valid.
                laid.insert(closings.back().index, piece->text);
                laid += closings.back().tag;
                closings.pop_back();
            }
            else
                laid += piece->text; // a tag standing alone (a sprite)
        }
        // Closing tags whose opening never came stay where they were met.
        for (auto closing = closings.rbegin(); closing != closings.rend(); ++closing)
            laid.insert(closing->index, closing->tag);
        out += laid;
        if (newline == std::string_view::npos)
            break;
        out += '\n';
        lineStart = newline + 1;
    }
    return out;
}

} // namespace Brindell::Internationalization
