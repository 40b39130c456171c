// Lines are reversed by code point, so that shaped letters (single presentation forms) stay whole.
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"

#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"

#include <vector>

namespace Brindell::Internationalization
{
namespace
{
struct ClosingTagData
{
    std::size_t index; // where in the output its opening tag goes
    std::string tag;
};

// The start of the code point that ends just before _end.
std::size_t PreviousCodePoint(std::string_view _text, std::size_t _end)
{
    std::size_t start = _end - 1;
    while (start > 0 && (static_cast<unsigned char>(_text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

std::string StripTagMarks(std::string_view _tag)
{
    const auto isMark = [](char _c) { return _c == '<' || _c == '/' || _c == '>'; };
    std::size_t first = 0;
    std::size_t last = _tag.size();
    while (first < last && isMark(_tag[first]))
        ++first;
    while (last > first && isMark(_tag[last - 1]))
        --last;
    return std::string(_tag.substr(first, last - first));
}
} // namespace

std::string RichTextLabelExtensions::ReverseArabicString(std::string_view _line)
{
    std::string output;
    output.reserve(_line.size());
    std::vector<ClosingTagData> closingTags;
    std::size_t position = _line.size();
    while (position > 0)
    {
        const std::size_t start = PreviousCodePoint(_line, position);
        if (_line[start] != '>')
        {
            output.append(_line.substr(start, position - start));
            position = start;
            continue;
        }
        // A tag, read backwards up to its '<'; without one the '>' is a plain character.
        const std::size_t open = _line.rfind('<', start);
        if (open == std::string_view::npos)
        {
            output += '>';
            position = start;
            continue;
        }
        const std::string tag(_line.substr(open, start - open + 1));
        position = open;
        if (tag.rfind("</", 0) == 0)
        {
            closingTags.push_back(ClosingTagData{output.size(), tag});
            continue;
        }
        if (!closingTags.empty() &&
            tag.rfind(std::string("<").append(StripTagMarks(closingTags.back().tag)), 0) == 0)
        {
            output.insert(closingTags.back().index, tag);
            output += closingTags.back().tag;
            closingTags.pop_back();
        }
        else
            output += tag;
    }
    return output;
}

std::string RichTextLabelExtensions::DisplayText(std::string_view _text, bool _rightToLeft)
{
    if (!_rightToLeft)
        return std::string(_text);
    std::string text;
    text.reserve(_text.size());
    std::size_t start = 0;
    while (true)
    {
        const std::size_t newline = _text.find('\n', start);
        text += ReverseArabicString(
            _text.substr(start, newline == std::string_view::npos ? newline : newline - start));
        if (newline == std::string_view::npos)
            break;
        text += '\n';
        start = newline + 1;
    }
    return text;
}

namespace
{
// Both kinds of label take the same text, direction flag and font chain.
template <class LabelType>
void ApplyLocalizedText(LabelType& _label, std::string _displayText, bool _rightToLeft)
{
    _label.isRightToLeftText = _rightToLeft;
    // The language's own line breaking: Japanese keeps its phrases whole, Thai its words.
    if (const std::string code = LanguageExtensions::ExGetRFC5646Code(I18n::CurrentLanguage());
        code != "UNKNOWN")
        _label.languageTag = code;
    // Labels keep the chain they were built with until the language's fonts are loaded.
    if (!FontManager::ManagedFonts().empty())
        _label.fontChain = FontManager::CurrentChain();
    _label.SetText(std::move(_displayText));
}
} // namespace

// One option for every label: the text layout keeps soft hyphens invisible and, when they are replaced,
// draws a hyphen where a line breaks at one.
void RichTextLabelExtensions::SetSoftHyphenReplacement(bool _replace)
{
    Engine::TextLayout::SetReplaceSoftHyphens(_replace);
}

bool RichTextLabelExtensions::ReplacesSoftHyphens()
{
    return Engine::TextLayout::ReplacesSoftHyphens();
}

void RichTextLabelExtensions::SetLocalizedText(Engine::UI::Label& _label, std::string_view _text)
{
    const bool rightToLeft = LanguageExtensions::ExIsRightToLeft(I18n::CurrentLanguage());
    ApplyLocalizedText(_label, DisplayText(_text, rightToLeft), rightToLeft);
}

void RichTextLabelExtensions::SetLocalizedText(Engine::UI::WorldLabel& _label, std::string_view _text)
{
    const bool rightToLeft = LanguageExtensions::ExIsRightToLeft(I18n::CurrentLanguage());
    ApplyLocalizedText(_label, DisplayText(_text, rightToLeft), rightToLeft);
}

} // namespace Brindell::Internationalization
