// The map of a pack is rebuilt from its stored entries after every load; a later entry with the same
// base key in the same group replaces the earlier one.
#include "brindell/I18n/Runtime/TranslationPack.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace Brindell::Internationalization
{
namespace
{
// Keeps one language's entries and finds their texts through a two-level index, folded group name
// first and folded key second. The entry list owns the entries and the index only points at them,
// so the index must be refilled whenever the list is replaced; each entry has its own allocation,
// so a growing list leaves the pointers valid. Loading needs the stored list filled before
// OnAfterDeserialize turns it into owned entries, rebuilds the index and logs broken entries.
// Entries added later go into list and index together.
bool IsAsciiLetter(char _character)
{
    // The cast matters for bytes of 128 and up: where char is signed they are negative, and
    // std::isalpha is undefined for such values.
    return std::isalpha(static_cast<unsigned char>(_character)) != 0;
}

std::string Origin(const TranslationPack& _pack)
{
    return _pack.ResourcePath().empty() ? _pack.Name() : _pack.ResourcePath();
}
} // namespace

TranslationPack::TranslationPack()
{
    m_translationMap[std::string(DEFAULT_GROUP_ID)];
}

std::string TranslationPack::FoldKey(std::string_view _key)
{
    std::string folded(_key);
    // Folds byte by byte, so in the default C locale only A to Z change and the bytes of longer
    // UTF-8 characters stay as they are. The length never changes, which ReportBrokenEntries
    // relies on.
    for (char& character : folded)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return folded;
}

// "menu.start~Mobile~Short!x" gives the groups Mobile and Short and the base key "menu.start";
// "!x" is dropped. A key without groups is its own base key.
std::vector<std::string> TranslationPack::ExtractGroups(std::string_view _key, std::string& _baseKey)
{
    // The first run of one or more "~letters" parts; anything after the run is ignored.
    for (std::size_t tilde = _key.find('~'); tilde != std::string_view::npos;
         tilde = _key.find('~', tilde + 1))
    {
        std::vector<std::string> groups;
        std::size_t position = tilde;
        while (position < _key.size() && _key[position] == '~')
        {
            std::size_t end = position + 1;
            while (end < _key.size() && IsAsciiLetter(_key[end]))
                ++end;
            // A tilde with no letter after it ends the run. In "a~1~b" the first tilde yields no
            // group, so the outer loop moves on to the second and the base key becomes "a~1" with
            // the group b.
            if (end == position + 1)
                break;
            groups.emplace_back(_key.substr(position + 1, end - position - 1));
            position = end;
        }
        if (!groups.empty())
        {
            _baseKey = std::string(_key.substr(0, tilde));
            return groups;
        }
    }
    _baseKey = std::string(_key);
    return {};
}

// Both names are folded here, so callers pass them in any letter case. An entry with empty text
// still counts as found, and _entry points into this pack, so it is valid only until the entries
// are next replaced.
std::optional<std::string> TranslationPack::Translate(const Translation*& _entry, std::string_view _key,
                                                      std::string_view _group) const
{
    // Cleared first so that a failed lookup cannot leave the entry of an earlier one behind.
    _entry = nullptr;
    const auto group = m_translationMap.find(FoldKey(_group));
    if (group == m_translationMap.end())
        return std::nullopt;
    const auto found = group->second.find(FoldKey(_key));
    if (found == group->second.end())
        return std::nullopt;
    _entry = found->second;
    return _entry->Text();
}

// Tries the key's groups in order, then the default group, so "title~Mobile" exists as soon as
// plain "title" does. The reverse does not hold: an entry stored as "title~Mobile" is not in the
// default group.
bool TranslationPack::Exists(std::string_view _key) const
{
    std::string baseKey;
    const std::vector<std::string> groups = ExtractGroups(_key, baseKey);
    const Translation* entry = nullptr;
    for (const std::string& group : groups)
    {
        if (Translate(entry, baseKey, group))
            return true;
    }
    return Translate(entry, baseKey, DEFAULT_GROUP_ID).has_value();
}

// Looks up the whole key with its group parts, without splitting it and without falling back to
// the default group.
bool TranslationPack::TryGetRawTranslation(std::string_view _key, const Translation*& _entry) const
{
    return Translate(_entry, _key, RAW_GROUP_ID).has_value();
}

// Ids keep their stored spelling, so "Title" and "title" are two ids here although the index
// treats them as one key.
std::unordered_set<std::string> TranslationPack::GetAllIds() const
{
    std::unordered_set<std::string> ids;
    for (const auto& entry : m_translations)
        ids.insert(entry->Id());
    return ids;
}

// Refuses only an exact repeat: same id, text and modification ticks. The same id with another
// text is appended, and the index then points to the new entry while the older one stays in the
// list.
bool TranslationPack::AddTranslation(const Translation& _entry)
{
    for (const auto& entry : m_translations)
    {
        if (entry->Id() == _entry.Id() && entry->Text() == _entry.Text() &&
            entry->LastModificationTicks() == _entry.LastModificationTicks())
            return false;
    }
    m_translations.push_back(std::make_unique<Translation>(_entry));
    // Indexes the owned copy; a pointer to the caller's _entry could outlive it.
    AddToMap(*m_translations.back());
    return true;
}

// Returns true only when an entry was added, false after an update. Ids are compared with their
// letter case here, unlike in lookups.
bool TranslationPack::AddOrUpdateTranslation(const Translation& _entry)
{
    for (const auto& entry : m_translations)
    {
        if (entry->Id() != _entry.Id())
            continue;
        // The entry is changed in place and keeps its address, so the index needs no update.
        entry->SetText(_entry.Text());
        if (_entry.AutoTranslated())
            entry->SetAutoTranslatedText(_entry.Text());
        return false;
    }
    return AddTranslation(_entry);
}

void TranslationPack::CopyKeyFromPack(const TranslationPack* _pack)
{
    if (_pack == nullptr)
        return;
    for (const auto& entry : _pack->m_translations)
    {
        // Exists falls back to the default group, so "title~Mobile" is not copied into a pack that
        // already has "title". Copied keys start with empty text.
        if (!Exists(entry->Id()))
            AddTranslation(Translation(entry->Id(), "", true));
    }
}

// Each column is one entry, with its key in the first row and its text in the second; further rows
// are ignored. A key row of four cells gives at most three entries.
void TranslationPack::FromCSV(const std::vector<std::vector<std::string>>& _grid)
{
    if (_grid.size() < 2)
        return;
    const std::vector<std::string>& keys = _grid[0];
    const std::vector<std::string>& texts = _grid[1];
    // The sheet ends with an empty column, which is not read.
    for (std::size_t column = 0; column + 1 < keys.size() && column < texts.size(); ++column)
    {
        const std::string& sheetText = texts[column];
        std::string text;
        for (std::size_t from = 0;;)
        {
            const std::size_t at = sheetText.find("[newline]", from);
            text.append(sheetText, from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos)
                break;
            text += '\n';
            // Skips the nine characters of "[newline]": in "a[newline]b" the marker is found at 1
            // and reading goes on at 10.
            from = at + 9;
        }
        std::string key = keys[column];
        key.erase(0, key.find_first_not_of(" \t\r\n"));
        // For a blank key the erase above has already emptied the string; here npos + 1 wraps to
        // 0, so erasing from 0 is still valid.
        key.erase(key.find_last_not_of(" \t\r\n") + 1);
        AddTranslation(Translation(key, text, true));
    }
}

// Only the flat list is transferred; the index is never stored.
void TranslationPack::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("language", language);
    _fields.Field("masterLanguage", masterLanguage);
    _fields.Field("serializedTranslations", serializedTranslations);
}

void TranslationPack::OnBeforeSerialize()
{
    // Emptied first so that a second save does not append the entries again.
    serializedTranslations.clear();
    for (const auto& entry : m_translations)
        serializedTranslations.push_back(*entry);
}

std::size_t TranslationPack::CharacterCount(std::string_view _text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "é" is C3 A9 and
    // counts once.
    return static_cast<std::size_t>(
        std::count_if(_text.begin(), _text.end(),
                      [](char _byte) { return (static_cast<unsigned char>(_byte) & 0xC0) != 0x80; }));
}

void TranslationPack::OnAfterDeserialize()
{
    // From here until RebuildMap the index still holds pointers to the destroyed entries, so
    // nothing may be looked up in between.
    m_translations.clear();
    for (const Translation& entry : serializedTranslations)
    {
        // A text of exactly 10000 characters is kept, one of 10001 is not. An entry left out here
        // is also missing from the next save, which writes the owned entries.
        if (const std::size_t length = CharacterCount(entry.Text()); length > MAX_TEXT_CHARACTERS)
        {
            Engine::Log::Error("TranslationPack: " + Origin(*this) + ": key '" + entry.Id() + "' holds " +
                               std::to_string(length) + " characters, more than any screen shows (at most " +
                               std::to_string(MAX_TEXT_CHARACTERS) + "); it is left out");
            continue;
        }
        m_translations.push_back(std::make_unique<Translation>(entry));
    }
    serializedTranslations.clear();
    serializedTranslations.shrink_to_fit();
    RebuildMap();
    ReportBrokenEntries();
}

void TranslationPack::RebuildMap()
{
    // Empties the groups but keeps their names, so a group that lost its entries stays as an empty
    // map.
    for (auto& [group, keys] : m_translationMap)
        keys.clear();
    m_translationMap[FoldKey(RAW_GROUP_ID)];
    for (const auto& entry : m_translations)
        AddToMap(*entry);
}

// "Title~Mobile~Short" is stored under [mobile][title], [short][title] and
// [raw][title~mobile~short], but not in the default group. Assignment lets a later entry take over
// the slot.
void TranslationPack::AddToMap(const Translation& _entry)
{
    std::string baseKey;
    const std::vector<std::string> groups = ExtractGroups(_entry.Id(), baseKey);
    if (groups.empty())
        m_translationMap[std::string(DEFAULT_GROUP_ID)][FoldKey(_entry.Id())] = &_entry;
    for (const std::string& group : groups)
        m_translationMap[FoldKey(group)][FoldKey(baseKey)] = &_entry;
    m_translationMap[FoldKey(RAW_GROUP_ID)][FoldKey(_entry.Id())] = &_entry;
}

void TranslationPack::ReportBrokenEntries() const
{
    const std::string origin = Origin(*this);
    if (!LanguageExtensions::ExIsMember(static_cast<int>(language)))
        Engine::Log::Error("TranslationPack: " + origin + ": \"language\" holds " +
                           std::to_string(static_cast<int>(language)) + ", which is no language");
    std::map<std::string, std::set<std::string>> pluralForms;
    std::set<std::string> seen;
    for (std::size_t index = 0; index < m_translations.size(); ++index)
    {
        const Translation& entry = *m_translations[index];
        if (entry.Id().empty())
        {
            Engine::Log::Error("TranslationPack: " + origin + ": entry " + std::to_string(index) +
                               " has no key and is never found");
            continue;
        }
        // Compares folded keys, as the index does, so "Title" and "title" count as the same key.
        if (!seen.insert(FoldKey(entry.Id())).second)
            Engine::Log::Warning("TranslationPack: " + origin + ": key '" + entry.Id() +
                                 "' appears twice; the later text is used");
        const std::string& text = entry.Text();
        std::size_t open = 0;
        int depth = 0;
        // Writing i + 1 < size rather than i < size - 1 keeps an empty text from wrapping the
        // unsigned size.
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
        {
            if (text[i] == '{' && text[i + 1] == '{')
            {
                ++depth;
                open = i;
                // Skips the second brace, so "{{{" opens one placeholder and not two.
                ++i;
            }
            else if (text[i] == '}' && text[i + 1] == '}' && depth > 0)
            {
                --depth;
                ++i;
            }
        }
        if (depth > 0)
            Engine::Log::Warning("TranslationPack: " + origin + ": key '" + entry.Id() +
                                 "' has a placeholder that never closes, at character " +
                                 std::to_string(open) + "; it is shown as written");
        for (const char* form : {".$none", ".$one", ".$plural"})
        {
            const std::string folded = FoldKey(entry.Id());
            // The form must end the key: "items.$one" is filed under "items", while
            // "items.$one~Mobile" is not counted. The position found in the folded key also fits
            // the original, as both have the same length.
            const std::size_t at = folded.rfind(form);
            if (at != std::string::npos && at + std::string_view(form).size() == folded.size())
                pluralForms[entry.Id().substr(0, at)].insert(form);
        }
    }
    for (const auto& [baseKey, forms] : pluralForms)
    {
        // The set holds each form once, so a size of three means all are there. Keys without any
        // plural form never enter this map.
        if (forms.size() != 3)
            Engine::Log::Warning("TranslationPack: " + origin + ": plural key '" + baseKey +
                                 "' lacks some of its forms .$none, .$one and .$plural");
    }
}

void TranslationPack::RegisterAssetType()
{
    // The initializer of a local static runs once, so later calls do nothing.
    static const bool registered = []
    {
        Engine::AssetTypeRegistry::Register<TranslationPack>("TranslationPack");
        // A player sees one language of 23: the others' packs are parsed when the language is switched
        // to (or the content is checked), not at start.
        Engine::AssetStore::ReadOnFirstUse(std::string(I18n::DEFAULT_PACK_PATH), "TranslationPack");
        return true;
    }();
    (void)registered;
}

} // namespace Brindell::Internationalization
