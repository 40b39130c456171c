// A value authored once for every platform and overridable per platform (optionally per device
// sub-category), per platform group and for the authoring tool; resolved on first read and kept.
#pragma once

#include "brindell/Platforms/Runtime/IPlatformIdentifierProvider.h"
#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"
#include "brindell/Platforms/Runtime/PlatformWithSubCategory.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"

#include <optional>
#include <utility>
#include <vector>

namespace Brindell::Platforms
{

// The order of precedence is the editor override, a named group, the platform list, then the group
// deduced from the platform. If none matches, the same search runs once for the fallback platform,
// and defaultValue comes last. T must be default-constructible and copyable, since results start
// as T{} and are copied out of the lists.
template <class T> class OverridableProperty : public IPlatformIdentifierProvider
{
  public:
    OverridableProperty() = default;
    explicit OverridableProperty(T _defaultValue) : defaultValue(std::move(_defaultValue)) {}

    // Authored fields. Each value list runs parallel to its key list; a property made by code has no
    // lists at all until data fills them, and an absent list matches nothing.
    T defaultValue{};
    std::optional<std::vector<PlatformWithSubCategory>> platformOverrides;
    std::optional<std::vector<T>> platformValueOverrides;
    std::optional<std::vector<PlatformGroup>> platformGroupOverrides;
    std::optional<std::vector<T>> platformGroupValueOverrides;
    bool hasEditorOverride = false;
    T editorValueOverride{};

    const T& Value()
    {
        // Later changes to the authored fields or the current platform do not alter a value
        // already resolved. The returned reference points into this property, so a later SetValue
        // changes what it shows.
        if (!m_runtimeValueHasBeenSet)
            Resolve();
        return m_runtimeValue;
    }
    // Overrides whatever the lists would give and leaves defaultValue alone. Called before the
    // first read, it prevents resolution altogether.
    void SetValue(T _value) { SetRuntimeOrDefaultValue(std::move(_value)); }
    operator const T&() { return Value(); }

    const T& DefaultValue() const { return defaultValue; }
    bool RuntimeValueHasBeenSet() const { return m_runtimeValueHasBeenSet; }

    std::optional<PlatformGroup> GetIdentifierGroup(bool _deductFromPlatform) const final
    {
        // TryGetValue asks both ways: the undeduced group outranks the platform list, while the
        // deduced one is only tried after it.
        if (_deductFromPlatform)
            return PlatformOverride::GetCurrentPlatformGroup(hasEditorOverride);
        return PlatformOverride::PlatformGroupOverride();
    }
    std::optional<Platform> IdentifierPlatform() const final
    {
        return PlatformOverride::GetCurrentRuntimePlatform(hasEditorOverride);
    }
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const final
    {
        return PlatformOverride::GetCurrentSubCategory(hasEditorOverride);
    }

  private:
    void Resolve()
    {
        T value{};
        // The property is its own provider here, describing the current platform; the second
        // search passes the fallback identifier instead. The fallback's own fallback is not
        // followed, so chains of rows have no effect.
        if (!TryGetValue(value, *this))
        {
            PlatformIdentifier fallback;
            const std::optional<Platform> platform = IdentifierPlatform();
            if (!(platform &&
                  PlatformOverrideFallbacks::Instance().TryGetFallback(
                      *platform, IdentifierPlatformSubCategory(), fallback) &&
                  TryGetValue(value, fallback)))
                value = defaultValue;
        }
        SetRuntimeOrDefaultValue(std::move(value));
    }

    bool TryGetValue(T& _value, const IPlatformIdentifierProvider& _provider) const
    {
        const std::optional<Platform> platform = _provider.IdentifierPlatform();
        const std::optional<RuntimePlatformSubCategory> subCategory =
            _provider.IdentifierPlatformSubCategory();
        const std::optional<PlatformGroup> namedGroup = _provider.GetIdentifierGroup(false);
        const std::optional<PlatformGroup> deducedGroup = _provider.GetIdentifierGroup(true);

        // Checked before any list, so in the editor this value beats even a matching group or
        // platform entry.
        if (platform && RuntimePlatformExtensions::ExIsEditorPlatform(*platform) && hasEditorOverride)
        {
            _value = editorValueOverride;
            return true;
        }
        if (m_runtimeValueHasBeenSet)
            return false;

        bool searchPlatforms = true;
        // A named group with a group list present shuts out the platform list, even when that
        // group has no entry. With Mobile named and only Consoles listed, platform entries are
        // ignored and the deduced group is tried next. Without a group list, the platform entries
        // are searched by their group.
        if (namedGroup && platformGroupOverrides)
        {
            searchPlatforms = false;
            if (FindGroupValue(*namedGroup, _value))
                return true;
        }
        if (searchPlatforms && platformOverrides && platformValueOverrides)
        {
            const std::vector<PlatformWithSubCategory>& entries = *platformOverrides;
            // The first match wins, so an entry for a whole platform hides a sub-category entry
            // placed after it. Keys without a value are ignored: with three keys and two values,
            // the third key never matches.
            for (std::size_t i = 0; i < entries.size() && i < platformValueOverrides->size(); ++i)
            {
                if (EntryMatches(entries[i], platform, subCategory, namedGroup))
                {
                    _value = (*platformValueOverrides)[i];
                    return true;
                }
            }
        }
        if (deducedGroup && platformGroupOverrides && FindGroupValue(*deducedGroup, _value))
            return true;
        // A failed search leaves T{} behind, so the caller must supply its own value on false.
        _value = T{};
        return false;
    }

    static bool EntryMatches(const PlatformWithSubCategory& _entry, std::optional<Platform> _platform,
                             std::optional<RuntimePlatformSubCategory> _subCategory,
                             std::optional<PlatformGroup> _namedGroup)
    {
        // Under a named group, any entry whose platform belongs to it matches, whatever its
        // sub-category.
        if (_namedGroup)
            return PlatformGroupExtensions::FromRuntimePlatform(_entry.platform) == *_namedGroup;
        if (!_platform || _entry.platform != *_platform)
            return false;
        // An iOS entry that considers iOS_iPad matches only when that sub-category is reported;
        // with Undefined, or with the flag off, it matches every iOS device.
        return !_entry.considerSubCategory || _entry.subCategory == RuntimePlatformSubCategory::Undefined ||
               (_subCategory && *_subCategory == _entry.subCategory);
    }

    bool FindGroupValue(PlatformGroup _group, T& _value) const
    {
        // Callers must have checked that platformGroupOverrides is set, since it is dereferenced
        // below. Only the value list is checked here.
        if (!platformGroupValueOverrides)
            return false;
        const std::vector<PlatformGroup>& groups = *platformGroupOverrides;
        for (std::size_t i = 0; i < groups.size() && i < platformGroupValueOverrides->size(); ++i)
        {
            if (groups[i] == _group)
            {
                _value = (*platformGroupValueOverrides)[i];
                return true;
            }
        }
        return false;
    }

    void SetRuntimeOrDefaultValue(T _value)
    {
        m_runtimeValue = std::move(_value);
        // The flag, not the value, marks resolution, so a result equal to T{} is also kept and not
        // searched for again.
        m_runtimeValueHasBeenSet = true;
    }

    T m_runtimeValue{};
    bool m_runtimeValueHasBeenSet = false;
};

} // namespace Brindell::Platforms
