// "sentence": the rich-text sentence a room of a rule shows in a language.
#include "ToolCommand.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/modifiers/NormalLevelModifier.h"

#include <sstream>

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Internationalization;
using namespace Brindell::Zintar2::Levels::Generation;

// Splits and looks up in one pass, skipping empty items for any separator, so "A,,B" gives two
// tokens. Tokens are appended to what _tokens already holds. On failure _bad gets the unknown
// word, and the tokens found before it stay in the list.
bool ParseTokens(const std::string& _text, char _separator, std::vector<Token>& _tokens, std::string& _bad)
{
    std::istringstream stream(_text);
    std::string word;
    while (std::getline(stream, word, _separator))
    {
        if (word.empty())
            continue;
        Token token;
        if (!TokenExtensions::TryFromName(word, token))
        {
            _bad = word;
            return false;
        }
        _tokens.push_back(token);
    }
    return true;
}

// A missing flag returns USAGE_ERROR, while a value that is present but not understood returns 1.
// All checks come before the language is switched and the sentence is printed.
const ToolRegistration registration{
    ToolCommand{"sentence", "print the sentence a room of a rule shows in a language",
                "--lang XX --rule \"TOKENS\" [--ink T1,T2,...]",
                [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
                {
                    const std::optional<std::string> languageName = _args.Value("--lang");
                    const std::optional<std::string> ruleText = _args.Value("--rule");
                    if (!languageName || !ruleText)
                    {
                        _err << "sentence: --lang and --rule are required\n";
                        return USAGE_ERROR;
                    }
                    Language language;
                    // The name must be looked up first, since language has no value until that
                    // succeeds. The second test then turns away entries that are not real
                    // languages.
                    if (!LanguageExtensions::TryGetFromString(*languageName, language) ||
                        !LanguageExtensions::ExIsRealLanguage(language))
                    {
                        _err << "sentence: unknown language: " << *languageName << "\n";
                        return 1;
                    }
                    std::vector<Token> tokens;
                    std::string bad;
                    if (!ParseTokens(*ruleText, ' ', tokens, bad))
                    {
                        _err << "sentence: unknown token in the rule: " << bad << "\n";
                        return 1;
                    }
                    // Keeps "no inks given" apart from "a list of inks". Without --ink the room
                    // receives an empty optional and the count check below is skipped.
                    std::optional<std::vector<Token>> inks;
                    if (const std::optional<std::string> inkText = _args.Value("--ink"))
                    {
                        inks.emplace();
                        if (!ParseTokens(*inkText, ',', *inks, bad))
                        {
                            _err << "sentence: unknown ink: " << bad << "\n";
                            return 1;
                        }
                    }
                    const RoomDescription room(inks, tokens);
                    // The inks are compared with the room's own token count, which is why the room
                    // is built before the check. A rule of three words with two inks is refused
                    // here. The cast makes both sides signed.
                    if (inks && static_cast<int>(inks->size()) != room.TokenCount())
                    {
                        _err << "sentence: the rule has " << room.TokenCount() << " words but "
                             << inks->size() << " inks\n";
                        return 1;
                    }
                    // Registering the provider and then setting the language must both come before
                    // GetSentence, which produces the text for the language in force.
                    Brindell::Zintar2::Settings::GameLanguageProvider::Register();
                    I18n::SetCurrentLanguage(language, false, false);
                    // Passed by address to GetSentence, so it has to stay alive for the whole
                    // call.
                    Brindell::Zintar2::Levels::Modifiers::NormalLevelModifier colors;
                    _out << room.GetSentence(&colors) << "\n";
                    return 0;
                }}};
} // namespace
} // namespace Zintar2Tool
