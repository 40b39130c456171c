// Look-ups try the packs of the current language in descriptor order; a key none of them has is
// logged and shows as "MT:" and the key, so that a missing translation is seen, never hidden behind
// another language's text (the translation coverage test proves that no shipped key is missing).
#include "brindell/I18n/Runtime/I18n.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/I18n/Runtime/ArabicFixer.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Brindell::Internationalization
{
namespace
{
using namespace Brindell::Platforms;

// Turns a key into the text of the current language, and holds that language, its packs and the
// provider in one shared state. Calls that need the provider first run EnsureInitialization, which
// discovers it and applies the starting language. A look-up adds a plural suffix when an amount is
// named, then walks the packs in order, trying the more specific groups of each before its default
// group. Tr finally fills in placeholders and shapes right-to-left text. The packs live in the
// asset store, so CurrentPacks compares generations before handing them out.
struct State
{
    std::unique_ptr<AbstractLanguageProvider> provider;
    Language currentLanguage = Language::UNKNOWN;
    // An entry is null where a pack could not be loaded, so readers test each one.
    std::vector<TranslationPack*> packs;
    // The asset store's generation the packs were loaded from: a store started anew has dropped them.
    std::optional<std::uint64_t> packsGeneration;
    // Limits the missing-provider error to one log entry until Reset, since every look-up tries
    // discovery again.
    bool reportedMissingProvider = false;
    Engine::Event<> onCurrentLanguageChanged;
};

State& GetState()
{
    static State state;
    return state;
}

// Needs the provider to be set. A pack that fails to load keeps its place as null, so positions
// follow the descriptors that are not editor-only.
std::vector<TranslationPack*> LoadPacks(Language _language)
{
    std::vector<TranslationPack*> packs;
    for (const LanguagePackDescriptor& descriptor : GetState().provider->LanguagePackDefinitions())
    {
        if (!descriptor.isEditorOnly)
            packs.push_back(I18n::GetPack(_language, descriptor));
    }
    return packs;
}

// The steps run in this order so that listeners, called last, already see the new packs, culture
// and saved preference. Choosing the language that is already current returns at once: nothing is
// loaded, saved or raised.
void ApplyLanguage(Language _language, bool _save, bool _notify)
{
    State& state = GetState();
    if (_language == state.currentLanguage)
        return;
    state.currentLanguage = _language;
    state.packsGeneration = Engine::Resources::Generation();
    std::vector<TranslationPack*> packs = LoadPacks(_language);
    // With an equal count the pointers are overwritten in place, so iterators into the list stay
    // valid; a different count replaces the buffer.
    if (state.packs.size() == packs.size())
        std::copy(packs.begin(), packs.end(), state.packs.begin());
    else
        state.packs = std::move(packs);
    std::string culture;
    // A language without a culture gets the invariant one, so the culture of the previous language
    // does not linger.
    Engine::Culture::SetCurrent(
        LanguageExtensions::ExTryGetCultureInfo(_language, culture) ? culture : Engine::Culture::INVARIANT);
    if (_save)
        state.provider->SetLanguageUserPreference(_language);
    if (_notify)
        state.onCurrentLanguageChanged.Raise();
}

// The current language's packs, loaded again from the store when it dropped them (another content
// folder, everything unloaded), so that no look-up reads a pack that is gone.
const std::vector<TranslationPack*>& CurrentPacks()
{
    State& state = GetState();
    if (state.provider && state.currentLanguage != Language::UNKNOWN &&
        state.packsGeneration != Engine::Resources::Generation())
    {
        // The new generation is recorded even when some packs fail to load, so look-ups do not
        // request them again until it changes.
        state.packsGeneration = Engine::Resources::Generation();
        state.packs = LoadPacks(state.currentLanguage);
    }
    return state.packs;
}

bool EnsureInitialization()
{
    State& state = GetState();
    if (state.provider)
        return true;
    state.provider = LanguageProviderSource::Discover();
    if (!state.provider)
    {
        if (!state.reportedMissingProvider)
            Engine::Log::Error("Unable to find a language provider");
        state.reportedMissingProvider = true;
        return false;
    }
    Language language = state.provider->LanguageUserPreference();
    const std::vector<Language> offered = state.provider->LanguagesInGame();
    // UNKNOWN stands for no saved choice and takes the default silently; only a saved language
    // that the game does not offer is worth a warning.
    if (language == Language::UNKNOWN)
        language = state.provider->DefaultLanguage();
    else if (std::find(offered.begin(), offered.end(), language) == offered.end())
    {
        Engine::Log::Warning("I18n: the language " + LanguageExtensions::ExToString(language) +
                             " is not offered by the game; " +
                             LanguageExtensions::ExToString(state.provider->DefaultLanguage()) + " is used");
        language = state.provider->DefaultLanguage();
    }
    // Not saved, so that a default is not written as the user's preference, and not announced,
    // since the call that got here goes on with it.
    ApplyLanguage(language, false, false);
    return true;
}

// The groups a key without suffixes is tried in before the default group: the running platform's
// key, its group's key, then the fallback identifier's group or platform key.
std::vector<std::string> PlatformGroupsToTry()
{
    std::vector<std::string> groups;
    const Platform platform = PlatformOverride::GetCurrentRuntimePlatform();
    groups.push_back(RuntimePlatformExtensions::ExGetKey(platform));
    groups.push_back(PlatformGroupExtensions::ExGetKey(PlatformOverride::GetCurrentPlatformGroup()));
    PlatformIdentifier fallback;
    // Order matters, as the caller takes the first group with a text; a fallback that names
    // neither a group nor a platform adds nothing.
    if (PlatformOverrideFallbacks::Instance().TryGetFallback(
            platform, PlatformOverride::GetCurrentSubCategory(), fallback))
    {
        if (fallback.type == PlatformIdentifierType::Group)
            groups.push_back(PlatformGroupExtensions::ExGetKey(fallback.platformGroup));
        else if (const std::optional<Platform> fallbackPlatform = fallback.IdentifierPlatform())
            groups.push_back(RuntimePlatformExtensions::ExGetKey(*fallbackPlatform));
    }
    return groups;
}

// Explicit groups written into the key with "~" are tried in their order; when there are any, the
// running platform is not considered. _exactMatchOnly skips the platform groups but not the
// explicit ones. The default group is the last resort.
std::optional<std::string> GetRawText(const TranslationPack& _pack, bool _exactMatchOnly,
                                      std::string_view _key)
{
    if (_key.empty())
        return std::nullopt;
    const Translation* entry = nullptr;
    bool triedGroups = false;
    if (_key.find('~') != std::string_view::npos)
    {
        std::string baseKey;
        const std::vector<std::string> groups = TranslationPack::ExtractGroups(_key, baseKey);
        triedGroups = !groups.empty();
        for (const std::string& group : groups)
        {
            if (std::optional<std::string> text = _pack.Translate(entry, baseKey, group))
                return text;
        }
    }
    if (!triedGroups && !_exactMatchOnly)
    {
        for (const std::string& group : PlatformGroupsToTry())
        {
            if (std::optional<std::string> text = _pack.Translate(entry, _key, group))
                return text;
        }
    }
    return _pack.Translate(entry, _key, TranslationPack::DEFAULT_GROUP_ID);
}

// The first pack of the list with a text; _language takes that pack's language.
std::optional<std::string> FindInPacks(const std::vector<TranslationPack*>& _packs, bool _exactMatchOnly,
                                       std::string_view _key, Language& _language)
{
    for (const TranslationPack* pack : _packs)
    {
        if (pack == nullptr)
            continue;
        // Written before the look-up, so after a complete miss it names the last pack tried; with
        // no pack it keeps the caller's value.
        _language = pack->GetLanguage();
        if (std::optional<std::string> text = GetRawText(*pack, _exactMatchOnly, _key))
            return text;
    }
    return std::nullopt;
}

// Byte length of the first UTF-8 character, from its lead byte: 0xC3 shifted right by 5 is 6, so
// 2. A stray continuation byte counts as 1, and the result never passes the end of a cut text.
std::size_t Utf8Length(std::string_view _text)
{
    if (_text.empty())
        return 0;
    const unsigned char lead = static_cast<unsigned char>(_text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    return std::min(length, _text.size());
}

bool IsKeyCharacter(char _character)
{
    // The cast keeps bytes above 0x7F from becoming negative, which isalnum does not accept.
    return std::isalnum(static_cast<unsigned char>(_character)) != 0;
}
} // namespace

// UNKNOWN when no provider is found.
Language I18n::CurrentLanguage()
{
    EnsureInitialization();
    return GetState().currentLanguage;
}

AbstractLanguageProvider* I18n::LanguageProvider()
{
    EnsureInitialization();
    return GetState().provider.get();
}

void I18n::SetCurrentLanguage(Language _language, bool _save, bool _notify)
{
    if (EnsureInitialization())
        ApplyLanguage(_language, _save, _notify);
}

// Does not initialise, so subscribing early triggers no discovery and no pack loading.
Engine::Event<>& I18n::OnCurrentLanguageChanged()
{
    return GetState().onCurrentLanguageChanged;
}

// The other Tr overloads end here. A given pack is the only one searched; null means all current
// packs. Without an amount name the key is used as it is. A miss gives the prefix and the key, in
// which placeholders are still replaced.
std::string I18n::Tr(const TranslationPack* _pack, bool _exactMatchOnly, std::string_view _key,
                     std::optional<std::string_view> _amountName, int _amount, const TransVars& _transVars)
{
    const std::string key = _amountName ? PluralKeyFromCount(_key, _amount) : std::string(_key);
    if (!EnsureInitialization())
        return std::string(MISSING_PREFIX) + key;
    State& state = GetState();
    Language language = state.currentLanguage;
    std::optional<std::string> text =
        _pack != nullptr ? FindInPacks({const_cast<TranslationPack*>(_pack)}, _exactMatchOnly, key, language)
                         : FindInPacks(CurrentPacks(), _exactMatchOnly, key, language);
    if (!text)
    {
        DebugTools::Assert::IsTrue(false, "Unable to find key: '{0}' from language '{1}'", key,
                                   LanguageExtensions::ExToString(language));
        text = std::string(MISSING_PREFIX) + key;
    }
    std::string result = ReplaceVariables(*text, _amountName, _amount, _transVars);
    // Shaping follows the language of the pack the text came from, not the current one, and runs
    // after replacement so that inserted values are shaped with their surroundings.
    if (!result.empty() && LanguageExtensions::ExIsRightToLeft(language))
        result = ArabicFixer::FixAndPreserveHTML(result, false);
    return result;
}

std::string I18n::Tr(std::string_view _key, const TransVars& _transVars)
{
    return Tr(nullptr, false, _key, std::nullopt, 0, _transVars);
}

std::string I18n::Tr(std::string_view _key, std::string_view _amountName, int _amount,
                     const TransVars& _transVars)
{
    return Tr(nullptr, false, _key, _amountName, _amount, _transVars);
}

std::string I18n::Tr(bool _exactMatchOnly, std::string_view _key, std::string_view _amountName, int _amount,
                     const TransVars& _transVars)
{
    return Tr(nullptr, _exactMatchOnly, _key, _amountName, _amount, _transVars);
}

std::string I18n::Tr(const TranslationPack* _pack, std::string_view _key)
{
    return Tr(_pack, false, _key, std::nullopt, 0, {});
}

std::string I18n::Tr(const TranslationPack* _pack, bool _exactMatchOnly, std::string_view _key)
{
    return Tr(_pack, _exactMatchOnly, _key, std::nullopt, 0, {});
}

// The quiet counterpart of Tr: a miss asserts nothing and leaves _translation empty. _key must not
// view _translation, which is cleared before the key is read.
bool I18n::TryTranslate(const TranslationPack* _pack, std::string_view _key, std::string& _translation,
                        std::optional<std::string_view> _amountName, int _amount, const TransVars& _transVars)
{
    _translation.clear();
    if (!EnsureInitialization())
        return false;
    const std::string key = _amountName ? PluralKeyFromCount(_key, _amount) : std::string(_key);
    Language language = GetState().currentLanguage;
    const std::optional<std::string> text =
        _pack != nullptr ? FindInPacks({const_cast<TranslationPack*>(_pack)}, false, key, language)
                         : FindInPacks(CurrentPacks(), false, key, language);
    if (!text)
        return false;
    _translation = ReplaceVariables(*text, _amountName, _amount, _transVars);
    return true;
}

bool I18n::TryTranslate(std::string_view _key, std::string& _translation, const TransVars& _transVars)
{
    return TryTranslate(nullptr, _key, _translation, std::nullopt, 0, _transVars);
}

bool I18n::TryTranslate(std::string_view _key, std::string& _translation, std::string_view _amountName,
                        int _amount, const TransVars& _transVars)
{
    return TryTranslate(nullptr, _key, _translation, _amountName, _amount, _transVars);
}

bool I18n::TryTranslate(const TranslationPack* _pack, std::string_view _key, std::string& _translation)
{
    return TryTranslate(_pack, _key, _translation, std::nullopt, 0, {});
}

// Follows the full look-up with its platform groups, whereas HasTranslation only asks each pack
// whether the key exists.
bool I18n::CanTranslate(std::string_view _key)
{
    std::string discarded;
    return TryTranslate(_key, discarded);
}

bool I18n::HasTranslation(std::string_view _key)
{
    if (!EnsureInitialization())
        return false;
    for (const TranslationPack* pack : CurrentPacks())
    {
        if (pack != nullptr && pack->Exists(_key))
            return true;
    }
    return false;
}

// Zero and negative counts share one form: "coins" gives "coins.$none" for 0 or -2, "coins.$one"
// for 1 and "coins.$plural" for 5.
std::string I18n::PluralKeyFromCount(std::string_view _keyBase, int _count)
{
    const char* suffix = _count <= 0 ? ".$none" : _count == 1 ? ".$one" : ".$plural";
    return std::string(_keyBase) + suffix;
}

namespace
{
// Calls _visit(start, length, name) for every placeholder "{{name}}", left to right.
template <class Visit> void ForEachPlaceholder(std::string_view _text, Visit _visit)
{
    std::size_t position = 0;
    while (position + 1 < _text.size())
    {
        const std::size_t open = _text.find("{{", position);
        if (open == std::string_view::npos)
            return;
        std::size_t end = open + 2;
        while (end < _text.size() && _text[end] != '{' && _text[end] != '}')
            ++end;
        // An empty name or a missing end moves on by one character only, so the name in
        // "{{{name}}" is still found: the try at 0 fails, the one at 1 succeeds.
        if (end > open + 2 && _text.substr(end, 2) == "}}")
        {
            _visit(open, end + 2 - open, _text.substr(open + 2, end - open - 2));
            position = end + 2;
        }
        else
            position = open + 1;
    }
}
} // namespace

std::vector<std::string> I18n::GetAllReplacementVarsFromString(std::string_view _text)
{
    std::vector<std::string> names;
    ForEachPlaceholder(_text,
                       [&](std::size_t, std::size_t, std::string_view _name) { names.emplace_back(_name); });
    return names;
}

// "{{n}} of {{item}}" with amount name "n", amount 3 and the pair "item", "coins" gives "3 of
// coins". The amount name must match in case, other names need not, and the amount wins over a
// pair of the same name. Inserted values are not searched for placeholders.
std::string I18n::ReplaceVariables(std::string_view _text, std::optional<std::string_view> _amountName,
                                   int _amount, const TransVars& _transVars)
{
    DebugTools::Assert::IsTrue(_transVars.size() % 2 == 0, "_transVars must have an even count");
    if (!_amountName && _transVars.size() < 2)
        return std::string(_text);
    std::string out;
    out.reserve(_text.size());
    std::size_t copied = 0;
    ForEachPlaceholder(_text,
                       [&](std::size_t _start, std::size_t _length, std::string_view _name)
                       {
                           out.append(_text.substr(copied, _start - copied));
                           copied = _start + _length;
                           if (_amountName && _name == *_amountName)
                           {
                               out += std::to_string(_amount);
                               return;
                           }
                           for (std::size_t i = 0; i + 1 < _transVars.size(); i += 2)
                           {
                               if (Engine::Culture::EqualsOrdinalIgnoreCase(_transVars[i], _name))
                               {
                                   out += _transVars[i + 1];
                                   return;
                               }
                           }
                           // An unknown placeholder stays in the text as written.
                           out.append(_text.substr(_start, _length));
                       });
    out.append(_text.substr(copied));
    return out;
}

// Suffix "ui" and path "Texts" give "Texts/", the language name, "-ui" and the common ending. No
// path means the default folder, whereas an empty path adds no folder at all. _fileName returns
// the name without the folder.
std::string I18n::ComputePackFullPath(Language _language, const LanguagePackDescriptor& _descriptor,
                                      std::string& _fileName)
{
    _fileName = LanguageExtensions::ExToString(_language);
    if (_descriptor.suffix && !_descriptor.suffix->empty())
        _fileName += "-" + *_descriptor.suffix;
    _fileName += PACK_COMMON_SUFFIX;
    std::string folder = _descriptor.path.value_or(std::string(DEFAULT_PACK_PATH));
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + _fileName;
}

// The asset type is registered ahead of the load, whichever caller comes first. A failed load is
// reported and returned as null.
TranslationPack* I18n::GetPack(Language _language, const LanguagePackDescriptor& _descriptor)
{
    TranslationPack::RegisterAssetType();
    std::string fileName;
    TranslationPack* pack =
        Engine::Resources::Load<TranslationPack>(ComputePackFullPath(_language, _descriptor, fileName));
    if (pack == nullptr)
        DebugTools::Assert::IsTrue(false,
                                   "Unable to find translation pack {0} in path \"{1}\" with suffix \"{2}\"",
                                   LanguageExtensions::ExToString(_language), _descriptor.path.value_or(""),
                                   _descriptor.suffix.value_or(""));
    return pack;
}

// The index counts every descriptor, editor-only ones included, so it may differ from a position
// in LoadedPacks. An index out of range is reported and gives no value.
std::optional<LanguagePackDescriptor> I18n::PackDescriptorAt(int _definitionIndex)
{
    AbstractLanguageProvider* provider = LanguageProvider();
    if (provider == nullptr)
        return std::nullopt;
    const std::vector<LanguagePackDescriptor> descriptors = provider->LanguagePackDefinitions();
    if (!DebugTools::Assert::IsTrue(_definitionIndex >= 0,
                                    "Definition index must be greater or equal to 0") ||
        !DebugTools::Assert::IsTrue(_definitionIndex < static_cast<int>(descriptors.size()),
                                    "Definition index must be strictly lesser than {0}",
                                    static_cast<int>(descriptors.size())))
        return std::nullopt;
    return descriptors[static_cast<std::size_t>(_definitionIndex)];
}

TranslationPack* I18n::GetPack(Language _language, int _definitionIndex)
{
    const auto descriptor = PackDescriptorAt(_definitionIndex);
    return descriptor ? GetPack(_language, *descriptor) : nullptr;
}

bool I18n::HasLanguagePack(Language _language, const LanguagePackDescriptor& _descriptor)
{
    std::string fileName;
    return Engine::Resources::Exists(ComputePackFullPath(_language, _descriptor, fileName));
}

bool I18n::HasLanguagePack(Language _language, int _definitionIndex)
{
    const auto descriptor = PackDescriptorAt(_definitionIndex);
    return descriptor && HasLanguagePack(_language, *descriptor);
}

// The reference is to the shared list, whose contents change with the language or the store, so
// its pack pointers must not be kept across such a change.
const std::vector<TranslationPack*>& I18n::LoadedPacks()
{
    EnsureInitialization();
    return CurrentPacks();
}

// Converts the whole first UTF-8 character rather than its first byte; the current culture decides
// the casing.
std::string I18n::UpperCaseFirst(std::string_view _text)
{
    const std::size_t first = Utf8Length(_text);
    if (first == 0)
        return {};
    return Engine::Culture::ToUpper(_text.substr(0, first), Engine::Culture::Current()) +
           std::string(_text.substr(first));
}

std::string I18n::LowerCaseFirst(std::string_view _text)
{
    const std::size_t first = Utf8Length(_text);
    if (first == 0)
        return {};
    return Engine::Culture::ToLower(_text.substr(0, first), Engine::Culture::Current()) +
           std::string(_text.substr(first));
}

// Joins the parts in camel case: "My key-name" becomes "MyKey-name", then "MyKeyName", and at last
// "myKeyName". A leading run is dropped without raising the next letter, a trailing one simply
// vanishes, and text without letters or digits ends empty.
std::string I18n::SanitizeKeyPart(std::string_view _text)
{
    std::string text(_text);
    while (true)
    {
        const auto runStart =
            std::find_if(text.begin(), text.end(), [](char _c) { return !IsKeyCharacter(_c); });
        if (runStart == text.end())
            break;
        const auto runEnd = std::find_if(runStart, text.end(), IsKeyCharacter);
        if (runStart == text.begin())
            text = std::string(runEnd, text.end());
        else
            text = std::string(text.begin(), runStart) + UpperCaseFirst(std::string(runEnd, text.end()));
    }
    return LowerCaseFirst(text);
}

// Collects the numbered keys from 0 to the first gap: with tip0, tip1 and tip3 present, "tip{0}"
// gives tip0 and tip1. Without the marker the list is left untouched.
void I18n::FillWithIterativeKeys(std::string_view _keyFormat, std::vector<std::string>& _list)
{
    const std::size_t marker = _keyFormat.find("{0}");
    // Needed for the loop to end: without the marker every index would give the same key, and an
    // existing one would never run out.
    if (marker == std::string_view::npos)
    {
        Engine::Log::Error("String must contains \"{0}\" to use this method.");
        return;
    }
    _list.clear();
    for (int index = 0;; ++index)
    {
        std::string key(_keyFormat);
        for (std::size_t at = key.find("{0}"); at != std::string::npos; at = key.find("{0}", at))
            key.replace(at, 3, std::to_string(index));
        if (!HasTranslation(key))
            return;
        _list.push_back(std::move(key));
    }
}

// The next call that needs the provider starts afresh. Listeners of the change event and the
// engine's culture stay.
void I18n::Reset()
{
    State& state = GetState();
    state.provider.reset();
    // Without this, applying the same language again would return early and leave the packs empty.
    state.currentLanguage = Language::UNKNOWN;
    state.packs.clear();
    state.packsGeneration.reset();
    state.reportedMissingProvider = false;
}

} // namespace Brindell::Internationalization
