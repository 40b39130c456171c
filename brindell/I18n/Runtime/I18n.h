// The translation entry point: the current language, its packs, and key look-ups with group
// suffixes, platform variants, plural forms and named variables.
#pragma once

#include "brindell/I18n/Runtime/AbstractLanguageProvider.h"
#include "brindell/I18n/Runtime/Language.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Internationalization
{

// Variable names and values in turn: name, value, name, value ...
using TransVars = std::vector<std::string>;

class I18n
{
  public:
    static constexpr std::string_view VARIABLE_REGEX = "{{([^{}]+)}}";
    static constexpr std::string_view INVALID_CHAR_REGEX = "[^a-z0-9]+";
    static constexpr std::string_view PACK_COMMON_SUFFIX = "_TranslationPack";
    static constexpr std::string_view DEFAULT_PACK_PATH = "LanguagePacks/";
    static constexpr std::string_view MISSING_PREFIX = "MT:";

    static Language CurrentLanguage();
    // Null when no provider could be found (that is logged).
    static AbstractLanguageProvider* LanguageProvider();
    static void SetCurrentLanguage(Language _language, bool _save, bool _notify);
    static Engine::Event<>& OnCurrentLanguageChanged();
    // The authoring tools' pseudo-language of longest texts, for layout tests; never in the game.
    static bool IsUsingWorstLocalization() { return false; }

    static std::string Tr(const TranslationPack* _pack, bool _exactMatchOnly, std::string_view _key,
                          std::optional<std::string_view> _amountName, int _amount,
                          const TransVars& _transVars);
    static std::string Tr(std::string_view _key, const TransVars& _transVars = {});
    static std::string Tr(std::string_view _key, std::string_view _amountName, int _amount,
                          const TransVars& _transVars = {});
    static std::string Tr(bool _exactMatchOnly, std::string_view _key, std::string_view _amountName,
                          int _amount, const TransVars& _transVars = {});
    static std::string Tr(const TranslationPack* _pack, std::string_view _key);
    static std::string Tr(const TranslationPack* _pack, bool _exactMatchOnly, std::string_view _key);

    static bool TryTranslate(const TranslationPack* _pack, std::string_view _key, std::string& _translation,
                             std::optional<std::string_view> _amountName, int _amount,
                             const TransVars& _transVars);
    static bool TryTranslate(std::string_view _key, std::string& _translation,
                             const TransVars& _transVars = {});
    static bool TryTranslate(std::string_view _key, std::string& _translation, std::string_view _amountName,
                             int _amount, const TransVars& _transVars = {});
    static bool TryTranslate(const TranslationPack* _pack, std::string_view _key, std::string& _translation);
    static bool CanTranslate(std::string_view _key);
    static bool HasTranslation(std::string_view _key);

    static std::string PluralKeyFromCount(std::string_view _keyBase, int _count);
    static std::vector<std::string> GetAllReplacementVarsFromString(std::string_view _text);
    static std::string ReplaceVariables(std::string_view _text, std::optional<std::string_view> _amountName,
                                        int _amount, const TransVars& _transVars);

    static std::string ComputePackFullPath(Language _language, const LanguagePackDescriptor& _descriptor,
                                           std::string& _fileName);
    static TranslationPack* GetPack(Language _language, const LanguagePackDescriptor& _descriptor);
    static TranslationPack* GetPack(Language _language, int _definitionIndex);
    static bool HasLanguagePack(Language _language, const LanguagePackDescriptor& _descriptor);
    static bool HasLanguagePack(Language _language, int _definitionIndex);
    // The provider's pack descriptor at an index; nothing (and a logged check) outside its list.
    static std::optional<LanguagePackDescriptor> PackDescriptorAt(int _definitionIndex);
    // The packs of the current language, in descriptor order; a missing pack is a null slot.
    static const std::vector<TranslationPack*>& LoadedPacks();

    static std::string UpperCaseFirst(std::string_view _text);
    static std::string LowerCaseFirst(std::string_view _text);
    static std::string SanitizeKeyPart(std::string_view _text);
    static void FillWithIterativeKeys(std::string_view _keyFormat, std::vector<std::string>& _list);

    // Forgets the provider, the language and the packs, so that the next call starts afresh.
    static void Reset();
};

} // namespace Brindell::Internationalization
