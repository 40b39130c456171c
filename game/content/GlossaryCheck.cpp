/*
 * Holds the language packs to a glossary that gives each language one word for each thing of the
 * game, and adds a problem to the report wherever a text departs from it. Run loads the glossary,
 * ReadPacks gathers the texts by language, and each language found in both then goes through
 * CheckLanguage and DistinctNames. Texts and glossary stems are lower-cased with the same locale
 * before Contains compares them, since it matches characters exactly. The steps share nothing but
 * the report, which they only add to.
 */
#include "game/content/GlossaryCheck.h"

#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Content
{
namespace
{
// Relative to the content folder; the same path names the file in problems.
constexpr const char* GLOSSARY_FILE = "tools/glossary.json";
// The term whose words address the player: it is no thing of the game, so it may share letters with them.
constexpr const char* ADDRESS_TERM = "you";

// One translation of one pack. The checks compare the folded form, while messages quote the text
// as it was written.
struct PackText
{
    std::string pack;
    std::string key;
    icu::UnicodeString folded; // lower-cased, markup and variables blanked out
    std::string text;
};

// How a language's word for one thing is written: the stems that count as the word, the stems that must
// never stand for it (a rival word, or one that names another thing).
struct Term
{
    // Quoted in messages and tested for being empty; matching goes by the forms.
    std::string word;
    std::vector<icu::UnicodeString> forms;
    // The avoided word as the glossary writes it, for messages, then folded, for matching.
    std::vector<std::pair<std::string, icu::UnicodeString>> avoided;
};

// The key fills the problem's definition. Problems of the glossary itself put the language there,
// or nothing.
void Problem(ContentReport& _report, const std::string& _file, const std::string& _key, std::string _message)
{
    _report.problems.push_back({_file, _key, std::move(_message)});
}

// Lower-casing depends on the language: a Turkish "I" becomes a dotless "ı", not "i". A stem
// folded with another locale than its text could miss it.
icu::UnicodeString Fold(const std::string& _text, const icu::Locale& _locale)
{
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(_text);
    folded.toLower(_locale);
    return folded;
}

// Tags (<b>, <sprite=0>) and variables ({{COUNT}}) are not words a player reads.
std::string Readable(std::string _text)
{
    // Each piece of markup becomes a space, not nothing, so that the words around it stay apart:
    // "a<b>c" reads "a c". An opening without its closing ends the search for that pair and leaves
    // the rest of the text as it is.
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"<", ">"}, {"{{", "}}"}})
        for (std::size_t at = _text.find(open); at != std::string::npos; at = _text.find(open, at))
        {
            const std::size_t end = _text.find(close, at + open.size());
            if (end == std::string::npos)
                break;
            _text.replace(at, end + close.size() - at, " ");
        }
    return _text;
}

// A stem matches at the start of a word, or anywhere when it begins with "*" (the tail of a compound) or
// when the language joins words without spaces or with prefixes that a start would miss; a stem ending
// with "$" is a whole word ("вы$" is not "выбери").
bool Contains(const icu::UnicodeString& _text, const icu::UnicodeString& _stem, bool _anywhere)
{
    icu::UnicodeString stem = _stem;
    const bool inside = _anywhere || stem.startsWith(icu::UnicodeString(u"*"));
    if (stem.startsWith(icu::UnicodeString(u"*")))
        stem.remove(0, 1);
    const bool whole = stem.endsWith(icu::UnicodeString(u"$"));
    if (whole)
        stem.truncate(stem.length() - 1);
    // A stem of nothing but markers is empty by now. It must match nothing, or it would be found
    // in every text.
    if (stem.isEmpty())
        return false;
    // Each occurrence is tried until one fits, because the first may sit inside another word:
    // "red" in "hundred red" is refused at 4, after the letter d, and accepted at 8, after the
    // space.
    for (int32_t at = _text.indexOf(stem); at >= 0; at = _text.indexOf(stem, at + 1))
    {
        const int32_t end = at + stem.length();
        // Stepping back by a whole code point keeps a character made of two UTF-16 units in one
        // piece. Only a letter before the stem spoils the start, so a digit, a quote or a hyphen
        // is a word boundary.
        const bool starts = inside || at == 0 || !u_isalpha(_text.char32At(_text.moveIndex32(at, -1)));
        const bool ends = !whole || end >= _text.length() || !u_isalpha(_text.char32At(end));
        if (starts && ends)
            return true;
    }
    return false;
}

std::string Utf8(const icu::UnicodeString& _text)
{
    std::string out;
    _text.toUTF8String(out);
    return out;
}

std::map<std::string, std::vector<PackText>>
ReadPacks(ContentReport& _report, const std::filesystem::path& _directory, const nlohmann::json& _languages)
{
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives no files instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_directory, error))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory order is not defined; sorting keeps the problems in the same order on every
    // machine.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::vector<PackText>> texts;
    std::set<std::string> unknown;
    for (const auto& file : files)
    {
        const std::string pack = file.stem().string();
        // Regional packs share one language: "pt-BR" gives "pt". Without a hyphen, find returns
        // npos and the whole name is kept.
        const std::string language = pack.substr(0, pack.find('-'));
        std::ifstream in(file);
        // With exceptions off, broken JSON gives a discarded value, which is not an object and is
        // skipped below.
        const nlohmann::json entries = nlohmann::json::parse(in, nullptr, false);
        if (!entries.is_object() || !entries.contains("fields"))
            continue; // an unreadable pack is reported by the load itself
        const icu::Locale locale(
            _languages.contains(language) ? _languages[language].value("locale", "").c_str() : "");
        // Entries without an id are dropped here, so no text has an empty key; the lookup in
        // CheckLanguage relies on that.
        for (const auto& entry : entries["fields"].value("serializedTranslations", nlohmann::json::array()))
            if (entry.is_object() && entry.value("translationId", "") != "")
                texts[language].push_back({pack, entry.value("translationId", ""),
                                           Fold(Readable(entry.value("translationText", "")), locale),
                                           entry.value("translationText", "")});
        // The insert succeeds once per language, so several packs of an unknown language give one
        // problem, under the first pack by name.
        if (!_languages.contains(language) && unknown.insert(language).second)
            Problem(_report, pack, "", "the glossary has no words for the language " + language);
    }
    return texts;
}

// The ten things of the game, each the word one language gives it.
std::map<std::string, Term> ReadTerms(ContentReport& _report, const std::string& _language,
                                      const nlohmann::json& _entry, const nlohmann::json& _things)
{
    const icu::Locale locale(_entry.value("locale", "").c_str());
    std::map<std::string, Term> terms;
    // The list of things decides what is read: each must have a word in this language, and other
    // entries of the language are not taken for terms.
    for (const auto& [thing, unused] : _things.items())
    {
        // A thing without a usable word is reported once and left out of the result, so the later
        // checks pass over it.
        if (!_entry.contains(thing) || !_entry[thing].is_object() || _entry[thing].value("word", "").empty())
        {
            Problem(_report, GLOSSARY_FILE, _language, "has no word for " + thing);
            continue;
        }
        const nlohmann::json& row = _entry[thing];
        Term& term = terms[thing];
        term.word = row.value("word", "");
        // Without "forms" the word itself is the one form. An empty list written in the glossary
        // stays empty, which tells CheckLanguage that the word need not appear.
        for (const auto& form : row.value("forms", nlohmann::json::array({term.word})))
            if (form.is_string())
                term.forms.push_back(Fold(form.get<std::string>(), locale));
        for (const auto& avoided : row.value("avoid", nlohmann::json::array()))
            if (avoided.is_string())
                term.avoided.emplace_back(avoided.get<std::string>(),
                                          Fold(avoided.get<std::string>(), locale));
    }
    return terms;
}

// Takes the match markers off both ends. In a stem that is searched rather than searched for, "*"
// and "$" would count as ordinary characters.
icu::UnicodeString Bare(icu::UnicodeString _stem)
{
    if (_stem.startsWith(icu::UnicodeString(u"*")))
        _stem.remove(0, 1);
    if (_stem.endsWith(icu::UnicodeString(u"$")))
        _stem.truncate(_stem.length() - 1);
    return _stem;
}

// Two things sharing a word would read as one: the cube's rule must not be hidden inside the twist's name.
void Collisions(ContentReport& _report, const std::string& _language,
                const std::map<std::string, Term>& _terms)
{
    // Each pair is tried both ways, as holding a word is one-sided: "twist rule" holds "rule", but
    // "rule" does not hold "twist rule". Equal words are therefore reported from both sides.
    for (const auto& [thing, term] : _terms)
        for (const auto& [other, otherTerm] : _terms)
        {
            if (thing == other || thing == ADDRESS_TERM || other == ADDRESS_TERM)
                continue;
            // Without markers and with matches allowed anywhere, this test is stricter than the
            // one on texts: a form found in the middle of another counts too.
            for (const auto& form : term.forms)
                for (const auto& otherForm : otherTerm.forms)
                    if (Contains(Bare(form), Bare(otherForm), true))
                        Problem(_report, GLOSSARY_FILE, _language,
                                "the word for " + thing + ", \"" + term.word + "\", holds the word for " +
                                    other + ", \"" + otherTerm.word + "\"");
        }
}

// Names a player tells apart (a character and a rank) are never the same word in one language.
void DistinctNames(ContentReport& _report, const std::string& _language, const nlohmann::json& _prefixes,
                   const std::vector<PackText>& _texts)
{
    // Keyed by the folded text, so names that differ only in capitals or markup are the same name.
    // The pointers lead into _texts, which outlives this map.
    std::map<icu::UnicodeString, const PackText*> named;
    for (const PackText& text : _texts)
    {
        // rfind from position 0 tests whether the key starts with the prefix. With no prefixes in
        // the glossary nothing is counted, and the check finds nothing.
        const bool counted =
            std::any_of(_prefixes.begin(), _prefixes.end(),
                        [&](const nlohmann::json& _prefix) {
                            return _prefix.is_string() && text.key.rfind(_prefix.get<std::string>(), 0) == 0;
                        });
        if (!counted || text.folded.isEmpty())
            continue;
        // emplace keeps the first text with a name, so a name used three times gives two problems,
        // both pointing to the first key.
        const auto [first, added] = named.emplace(text.folded, &text);
        if (!added)
            Problem(_report, text.pack, text.key,
                    _language + " gives the name \"" + text.text + "\" to " + first->second->key + " too");
    }
}

void CheckLanguage(ContentReport& _report, const std::string& _language, const nlohmann::json& _entry,
                   const nlohmann::json& _things, const std::vector<PackText>& _texts)
{
    const std::map<std::string, Term> terms = ReadTerms(_report, _language, _entry, _things);
    Collisions(_report, _language, terms);
    // Set for languages where a word's start cannot be told from the letter before it; stems then
    // match anywhere in a text.
    const bool anywhere = _entry.value("joined", false);
    // The first text with a key is kept, so among several packs of a language the first by file
    // name answers for it.
    std::map<std::string, const PackText*> byKey;
    for (const PackText& text : _texts)
        byKey.emplace(text.key, &text);
    // Two tests for each thing: the texts the glossary lists must use its word, and no text at all
    // may use a word it avoids.
    for (const auto& [thing, term] : terms)
    {
        // A language that leaves a thing unsaid (the player, in most Japanese sentences) lists no forms.
        for (const auto& key : term.forms.empty() ? nlohmann::json::array()
                                                  : _things[thing].value("keys", nlohmann::json::array()))
        {
            // A key that is not a string is looked up as the empty key, which no text has, and is
            // skipped like a missing one.
            const auto found = byKey.find(key.is_string() ? key.get<std::string>() : std::string());
            if (found == byKey.end())
                continue; // a missing key is reported with the translations
            // One form is enough: a text with an inflected form passes if the glossary lists a
            // stem for it.
            const bool used = std::any_of(term.forms.begin(), term.forms.end(),
                                          [&](const auto& _form)
                                          { return Contains(found->second->folded, _form, anywhere); });
            if (!used)
                Problem(_report, found->second->pack, found->second->key,
                        _language + " names the " + thing + " without its word \"" + term.word + "\"");
        }
        for (const PackText& text : _texts)
            for (const auto& [avoided, folded] : term.avoided)
                if (Contains(text.folded, folded, anywhere))
                    Problem(_report, text.pack, text.key,
                            _language + " writes \"" + avoided + "\" where its word for " + thing + " is \"" +
                                term.word + "\"");
    }
    // One system of digits a language: a number reads the same in every text.
    const std::string digits = _entry.value("digits", "latin");
    for (const PackText& text : _texts)
        for (int32_t at = 0; at < text.folded.length(); at = text.folded.moveIndex32(at, 1))
        {
            const UChar32 character = text.folded.char32At(at);
            // The two sides differ when the digit is of the wrong kind. With "latin", an Arabic
            // "٣" is a problem; with another value, "3" is. The folded text is read, so digits
            // inside tags and variables do not count.
            if (u_isdigit(character) && (digits == "latin") != (character >= u'0' && character <= u'9'))
            {
                Problem(_report, text.pack, text.key,
                        _language + " writes the digit " + Utf8(icu::UnicodeString(character)) +
                            ", its numbers are written in " + digits + " digits");
                // One problem a text is enough, however many digits it holds.
                break;
            }
        }
}
} // namespace

void GlossaryCheck::Run(ContentReport& _report)
{
    const std::filesystem::path directory = Engine::Resources::ContentDirectory();
    std::ifstream file(directory / GLOSSARY_FILE);
    if (!file)
    {
        Problem(_report, GLOSSARY_FILE, "",
                "is missing: the game's words cannot be held to one per language");
        return;
    }
    const nlohmann::json glossary = nlohmann::json::parse(file, nullptr, false);
    // The shape is tested before the lookups below, because reading a missing member of a constant
    // JSON object with [] is undefined.
    if (!glossary.is_object() || !glossary.contains("things") || !glossary.contains("languages") ||
        !glossary["things"].is_object() || !glossary["languages"].is_object())
    {
        Problem(_report, GLOSSARY_FILE, "", "is not a glossary: an object with \"things\" and \"languages\"");
        return;
    }
    const nlohmann::json& languages = glossary["languages"];
    const auto texts = ReadPacks(_report, directory / "resources" / "LanguagePacks", languages);
    for (const auto& [language, entry] : languages.items())
    {
        const auto found = texts.find(language);
        // A glossary language without texts is passed over: the glossary may be ahead of the
        // packs.
        if (found == texts.end())
            continue;
        if (!entry.is_object())
            Problem(_report, GLOSSARY_FILE, language, "is not an object of words");
        else
        {
            // The glossary's list of prefixes for distinct names is optional; without it an empty
            // list is passed.
            CheckLanguage(_report, language, entry, glossary["things"], found->second);
            DistinctNames(_report, language, glossary.value("distinct", nlohmann::json::array()),
                          found->second);
        }
    }
    // Counts the languages the packs gave texts for, including those the glossary does not know.
    // The early returns above leave this entry out of the summary.
    _report.assetsByKind["glossary languages"] = static_cast<int>(texts.size());
}

} // namespace Brindell::Zintar2::Content
