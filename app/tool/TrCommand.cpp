// "tr": the text of a translation key in a language, with a count and variables.
#include "ToolCommand.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "game/levels/GameLanguageProvider.h"

#include <cstdint>

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Internationalization;

// The usage string here is also what CheckArguments enforces, so a flag read below must be named
// in it. The "..." after NAME=VALUE is what lets --var repeat.
const ToolRegistration registration{
    ToolCommand{"tr", "print the translation of a key in a language",
                "--lang XX --key KEY [--count N] [--var NAME=VALUE ...]",
                [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
                {
                    const std::optional<std::string> languageName = _args.Value("--lang");
                    const std::optional<std::string> key = _args.Value("--key");
                    // The grammar knows which flags exist but not which are required, so missing
                    // ones are caught here.
                    if (!languageName || !key)
                    {
                        _err << "tr: --lang and --key are required\n";
                        return USAGE_ERROR;
                    }
                    Language language;
                    if (!LanguageExtensions::TryGetFromString(*languageName, language) ||
                        !LanguageExtensions::ExIsRealLanguage(language))
                    {
                        _err << "tr: unknown language: " << *languageName << "\n";
                        return 1;
                    }
                    std::string error;
                    const std::optional<long long> count = _args.Integer("--count", error);
                    // Integer returns a long long, which must fit an int before the casts below. N
                    // already bars negative counts on the command line, so in practice this stops
                    // values such as 2147483648.
                    if (!error.empty() || (count && (*count < INT32_MIN || *count > INT32_MAX)))
                    {
                        if (error.empty())
                            error = "--count is out of range";
                        _err << "tr: " << error << "\n";
                        return USAGE_ERROR;
                    }
                    TransVars variables;
                    for (const std::string& pair : _args.All("--var"))
                    {
                        const std::size_t equals = pair.find('=');
                        // A name must not be empty, but a value may be: "NAME=" is accepted.
                        if (equals == std::string::npos || equals == 0)
                        {
                            _err << "tr: a variable is NAME=VALUE, not " << pair << "\n";
                            return USAGE_ERROR;
                        }
                        // Names and values alternate in one flat list. The split is at the first
                        // equals sign, so "a=b=c" gives the name "a" and the value "b=c".
                        variables.push_back(pair.substr(0, equals));
                        variables.push_back(pair.substr(equals + 1));
                    }
                    Brindell::Zintar2::Settings::GameLanguageProvider::Register();
                    I18n::SetCurrentLanguage(language, false, false);
                    std::string text;
                    // count is tested for presence, not for its value, so "--count 0" still takes
                    // the form with COUNT.
                    const bool found =
                        count ? I18n::TryTranslate(*key, text, "COUNT", static_cast<int>(*count), variables)
                              : I18n::TryTranslate(*key, text, variables);
                    // A missing key prints what a player would see, and fails.
                    if (!found)
                        text = count ? I18n::Tr(*key, "COUNT", static_cast<int>(*count), variables)
                                     : I18n::Tr(*key, variables);
                    _out << text << "\n";
                    // The text goes to standard output in both cases; only the exit status tells a
                    // script that the key was missing.
                    return found ? 0 : 1;
                }}};
} // namespace
} // namespace Zintar2Tool
