// The group table: Standalone, Mobile, Consoles and Other, walked in that order.
#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"

#include <algorithm>

namespace Brindell::Platforms
{
namespace
{
// Translates platform groups to and from text and finds the group a platform belongs to. Names and
// keys come from one constant row table, while the platforms of each group sit in a separate list
// built on first call. A new group therefore has to go into the row table, the value list and the
// platform lists together, or the lookups disagree with each other. The lists do not change once
// built, so callers can hold the returned references.
struct GroupRow
{
    PlatformGroup group;
    const char* name;
    const char* key;
};

constexpr GroupRow GROUP_ROWS[] = {
    {PlatformGroup::None, "None", "none"},       {PlatformGroup::Standalone, "Standalone", "standalone"},
    {PlatformGroup::Mobile, "Mobile", "mobile"}, {PlatformGroup::Consoles, "Consoles", "consoles"},
    {PlatformGroup::Other, "Other", "other"},
};

const GroupRow* FindRow(PlatformGroup _group)
{
    for (const GroupRow& row : GROUP_ROWS)
    {
        if (row.group == _group)
            return &row;
    }
    return nullptr;
}
} // namespace

const std::vector<PlatformGroup>& PlatformGroupExtensions::PlatformGroupValues()
{
    static const std::vector<PlatformGroup> values{PlatformGroup::None, PlatformGroup::Standalone,
                                                   PlatformGroup::Mobile, PlatformGroup::Consoles,
                                                   PlatformGroup::Other};
    return values;
}

const std::vector<std::pair<PlatformGroup, std::vector<Platform>>>&
PlatformGroupExtensions::PlatformsByGroup()
{
    static const std::vector<std::pair<PlatformGroup, std::vector<Platform>>> byGroup{
        {PlatformGroup::Standalone, {Platform::Windows, Platform::macOS, Platform::Linux}},
        {PlatformGroup::Mobile, {Platform::iOS, Platform::Android}},
        {PlatformGroup::Consoles, {Platform::PS4, Platform::XboxOne, Platform::Switch}},
        {PlatformGroup::Other,
         {Platform::WebGLPlayer, Platform::macOSEditor, Platform::WindowsEditor, Platform::LinuxEditor}},
    };
    return byGroup;
}

std::string PlatformGroupExtensions::ExGetName(PlatformGroup _group)
{
    const GroupRow* row = FindRow(_group);
    // A value with no row comes back as its decimal number instead of an empty text.
    return row != nullptr ? row->name : std::to_string(static_cast<int>(_group));
}

std::string PlatformGroupExtensions::ExGetKey(PlatformGroup _group)
{
    const GroupRow* row = FindRow(_group);
    return row != nullptr ? row->key : std::to_string(static_cast<int>(_group));
}

bool PlatformGroupExtensions::TryFromKey(std::string_view _key, PlatformGroup& _group)
{
    // Keys are compared exactly, so "mobile" is found and "Mobile" is not.
    for (const GroupRow& row : GROUP_ROWS)
    {
        if (_key == row.key)
        {
            _group = row.group;
            return true;
        }
    }
    // None is written on failure too, but the key "none" succeeds with the same group; the return
    // value tells the two apart.
    _group = PlatformGroup::None;
    return false;
}

PlatformGroup PlatformGroupExtensions::FromRuntimePlatform(Platform _platform)
{
    for (const auto& [group, platforms] : PlatformsByGroup())
    {
        if (std::find(platforms.begin(), platforms.end(), _platform) != platforms.end())
            return group;
    }
    // A platform in no list, such as tvOS or PS5, ends up here.
    return PlatformGroup::None;
}

} // namespace Brindell::Platforms
