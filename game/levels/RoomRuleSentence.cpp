// The sentence a room shows: the translated words of its rule laid out on lines, each plain, hidden
// or drawn in a colour. Japanese, Korean, Turkish and the right-to-left languages write the words of
// each line the other way round (a right-to-left line is turned back when laid out, so words laid one a
// line keep their order); Finnish sets nested negations off with its quote marks and says "and not" in
// one word.
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomRule.h"
#include "game/levels/TokenExtensions.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/render/Color.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Brindell::Zintar2::Levels::Generation
{
namespace
{
using Internationalization::I18n;
using Internationalization::Language;

// Japanese, Chinese and Thai write the words of a phrase without spaces between them.
bool WritesWithoutSpaces(Language _language)
{
    return _language == Language::JA || _language == Language::ZH || _language == Language::ZHT ||
           _language == Language::TH;
}

bool IsReversedLanguage(Language _language)
{
    return _language == Language::JA || _language == Language::KO || _language == Language::TR ||
           Internationalization::LanguageExtensions::ExIsRightToLeft(_language);
}

std::string ColoredWord(const std::string& _word, Token _ink,
                        Modifiers::ITokenColorModifier* _tokenColorModifier)
{
    return "<color=" + RoomRule::HTMLColorFromToken(_ink, _tokenColorModifier) + ">" + _word + "</color>";
}

void TrimTrailingWhiteSpace(std::string& _text)
{
    while (!_text.empty() &&
           (_text.back() == ' ' || _text.back() == '\n' || _text.back() == '\r' || _text.back() == '\t'))
        _text.pop_back();
}

// Finnish quotes with the same mark on both sides, the single one inside the double.
constexpr const char* FINNISH_QUOTE = "\u201D";
constexpr const char* FINNISH_INNER_QUOTE = "\u2019";
// Finnish joins "ja" and "ei" into the negative conjunction.
constexpr const char* FINNISH_AND_NOT = "eik\u00E4";

Token InkAt(std::span<const Token> _inks, int _index)
{
    // Rooms supply one ink per word; a short list shows the missing words plain.
    return _index >= 0 && _index < static_cast<int>(_inks.size()) ? _inks[static_cast<std::size_t>(_index)]
                                                                  : Token::white;
}
} // namespace

std::string TokenExtensions::ExI18nValue(Token _token)
{
    return I18n::Tr(ExI18nKey(_token));
}

std::vector<Token> RoomRule::ReorderTokensByLang(std::span<const Token> _tokens, int _startIndex,
                                                 int _endIndex)
{
    const int start = std::clamp(_startIndex, 0, static_cast<int>(_tokens.size()));
    const int end = std::clamp(_endIndex, start, static_cast<int>(_tokens.size()));
    std::vector<Token> ordered(_tokens.begin() + start, _tokens.begin() + end);
    if (IsReversedLanguage(I18n::CurrentLanguage()))
        std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

int RoomRule::NegationCount(std::span<const Token> _tokens, int _startIndex, int _endIndex)
{
    int count = 0;
    for (int i = std::max(_startIndex, 0); i < _endIndex && i < static_cast<int>(_tokens.size()); ++i)
        count += TokenExtensions::ExGetTokenType(_tokens[static_cast<std::size_t>(i)]) == TokenType::negation
                     ? 1
                     : 0;
    return count;
}

std::string RoomRule::HTMLColorFromToken(Token _color, Modifiers::ITokenColorModifier* _tokenColorModifier)
{
    const Engine::Color color = _tokenColorModifier != nullptr
                                    ? _tokenColorModifier->RemapTokenColorValue(_color, std::nullopt)
                                    : Engine::Color::White();
    const auto channel = [](float _value)
    { return static_cast<int>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b), channel(color.a));
    return text;
}

std::string RoomRule::HandleSentencePart(std::string _sentence,
                                         Modifiers::ITokenColorModifier* _tokenColorModifier,
                                         std::span<const Token> _tokensColors, int _startIndex, int _endIndex,
                                         std::string_view _charBetweenTokens) const
{
    std::vector<Token> inks(static_cast<std::size_t>(std::max(_endIndex - _startIndex, 0)), Token::white);
    for (int i = _startIndex; i < _endIndex; ++i)
        inks[static_cast<std::size_t>(i - _startIndex)] = InkAt(_tokensColors, i);
    std::vector<Token> words = ReorderTokensByLang(tokens, _startIndex, _endIndex);
    std::vector<Token> orderedInks = ReorderTokensByLang(inks, 0, static_cast<int>(inks.size()));
    // A right-to-left line is reversed once more when it is laid out, which puts its words back in
    // reading order; lines are not, so words laid one a line must keep their order top to bottom.
    if (_charBetweenTokens.find('\n') != std::string_view::npos &&
        Internationalization::LanguageExtensions::ExIsRightToLeft(I18n::CurrentLanguage()))
    {
        std::reverse(words.begin(), words.end());
        std::reverse(orderedInks.begin(), orderedInks.end());
    }
    const int negations = NegationCount(tokens, _startIndex, _endIndex);
    const bool finnish = I18n::CurrentLanguage() == Language::FI;
    int seen = 0;
    for (std::size_t j = 0; j < words.size(); ++j)
    {
        if (finnish)
        {
            if (seen < negations)
            {
                if (seen == 2)
                    _sentence += FINNISH_INNER_QUOTE;
                else if (seen == 1)
                    _sentence += FINNISH_QUOTE;
            }
            if (TokenExtensions::ExGetTokenType(words[j]) == TokenType::negation)
                ++seen;
        }
        const Token ink = j < orderedInks.size() ? orderedInks[j] : Token::white;
        if (ink == Token::white)
            _sentence += TokenExtensions::ExI18nValue(words[j]);
        else if (ink != Token::transparent)
            _sentence += ColoredWord(TokenExtensions::ExI18nValue(words[j]), ink, _tokenColorModifier);
        _sentence += _charBetweenTokens == " " && WritesWithoutSpaces(I18n::CurrentLanguage())
                         ? std::string_view()
                         : _charBetweenTokens;
    }
    TrimTrailingWhiteSpace(_sentence);
    if (finnish && negations == 2)
        _sentence += FINNISH_QUOTE;
    else if (finnish && negations == 3)
        _sentence += std::string(FINNISH_INNER_QUOTE) + FINNISH_QUOTE;
    return _sentence;
}

std::string RoomRule::GetSentence(Modifiers::ITokenColorModifier* _tokenColorModifier,
                                  std::span<const Token> _tokensColors) const
{
    const int count = TokenCount();
    if (logicalIndex > 0)
    {
        std::string sentence =
            HandleSentencePart("", _tokenColorModifier, _tokensColors, 0, logicalIndex, " ");
        if (InkAt(_tokensColors, logicalIndex - 1) != Token::transparent)
            sentence += "\n";
        const Token ink = InkAt(_tokensColors, logicalIndex);
        std::string word = TokenExtensions::ExI18nValue(tokens[static_cast<std::size_t>(logicalIndex)]);
        int secondPart = logicalIndex + 1;
        if (I18n::CurrentLanguage() == Language::FI &&
            tokens[static_cast<std::size_t>(logicalIndex)] == Token::and_ && secondPart < count &&
            tokens[static_cast<std::size_t>(secondPart)] == Token::not_ &&
            InkAt(_tokensColors, secondPart) == ink)
        {
            word = FINNISH_AND_NOT;
            ++secondPart;
        }
        if (ink == Token::white)
            sentence += word + "\n";
        else if (ink != Token::transparent)
            sentence += ColoredWord(word, ink, _tokenColorModifier) + " \n";
        return HandleSentencePart(sentence, _tokenColorModifier, _tokensColors, secondPart, count, " ");
    }
    if (thenIndex > 0)
    {
        std::string sentence = HandleSentencePart("", _tokenColorModifier, _tokensColors, 0, thenIndex, " ");
        const Token ink = InkAt(_tokensColors, thenIndex);
        // A hidden then-word still ends the first part's line, or its last word would run into the
        // second part's first ("updown").
        if (ink == Token::transparent && InkAt(_tokensColors, thenIndex - 1) != Token::transparent)
            sentence += "\n";
        else if (ink != Token::transparent)
        {
            const std::string word =
                TokenExtensions::ExI18nValue(tokens[static_cast<std::size_t>(thenIndex)]);
            const std::string shown =
                ink == Token::white ? word : ColoredWord(word, ink, _tokenColorModifier) + " ";
            if (InkAt(_tokensColors, thenIndex - 1) == Token::transparent)
                sentence += shown + "\n";
            else
                sentence += "\n" + shown + "\n";
        }
        return HandleSentencePart(sentence, _tokenColorModifier, _tokensColors, thenIndex + 1, count, " ");
    }
    if (count == 0)
        return "";
    return HandleSentencePart("", _tokenColorModifier, _tokensColors, 0, count, "\n");
}

std::string RoomDescription::GetSentence(Modifiers::ITokenColorModifier* _tokenColorModifier) const
{
    return rule->GetSentence(_tokenColorModifier, tokenColors);
}

} // namespace Brindell::Zintar2::Levels::Generation
