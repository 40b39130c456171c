// The platform tables are built once, on first use, and never change afterwards.
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Brindell::Platforms
{
namespace
{
// Supplies platform names, keys and lists. Member names come from a constant table and serve
// stored data, while display names and keys come from tables derived from it on first use. Lookups
// that miss the derived tables fall back to the member name, and that falls back to the number.
// Reverse lookup from a key covers just the eligible platforms, so a key can be produced for a
// platform that it will not find again.
struct MemberName
{
    Platform platform;
    const char* name;
};

// The size must equal the number of rows: a larger one adds zeroed rows whose name is a null
// pointer, a smaller one does not compile.
constexpr std::array<MemberName, 15> MEMBER_NAMES{{
    {Platform::Windows, "Windows"},
    {Platform::macOS, "macOS"},
    {Platform::Linux, "Linux"},
    {Platform::iOS, "iOS"},
    {Platform::Android, "Android"},
    {Platform::tvOS, "tvOS"},
    {Platform::PS4, "PS4"},
    {Platform::Switch, "Switch"},
    {Platform::XboxOne, "XboxOne"},
    {Platform::WebGLPlayer, "WebGLPlayer"},
    {Platform::WindowsEditor, "WindowsEditor"},
    {Platform::macOSEditor, "macOSEditor"},
    {Platform::LinuxEditor, "LinuxEditor"},
    {Platform::PS5, "PS5"},
    {Platform::EmbeddedLinux, "EmbeddedLinux"},
}};

struct Tables
{
    std::vector<std::pair<Platform, std::string>> names;
    std::vector<std::pair<Platform, std::string>> keys;
    std::vector<Platform> values;
};

// Returns a pointer into _map, valid as long as that vector is not changed, or null when the
// platform has no entry.
const std::string* Find(const std::vector<std::pair<Platform, std::string>>& _map, Platform _platform)
{
    for (const auto& [platform, text] : _map)
    {
        if (platform == _platform)
            return &text;
    }
    return nullptr;
}

const Tables& GetTables()
{
    // The initialiser must not call anything that comes back to GetTables, such as ExGetName or
    // TryFromKey, because re-entering a static's initialisation is undefined. It therefore
    // searches its own unfinished tables.
    static const Tables tables = []
    {
        Tables built;
        built.names = {{Platform::macOS, "macOS"},
                       {Platform::Windows, "Windows"},
                       {Platform::iOS, "iOS"},
                       {Platform::Linux, "Linux"},
                       {Platform::WindowsEditor, "Editor"},
                       {Platform::macOSEditor, "Editor"},
                       {Platform::LinuxEditor, "Editor"}};
        // Fills the gaps with member names, so tvOS gets "tvOS" while names set above are kept.
        for (Platform platform : RuntimePlatformExtensions::EligiblePlatforms())
        {
            if (Find(built.names, platform) == nullptr)
                built.names.emplace_back(platform, ExMemberName(platform));
        }
        // Needs the loop above to have run: each eligible platform then has a name, and Find
        // cannot return null here.
        for (Platform platform : RuntimePlatformExtensions::EligiblePlatforms())
            built.keys.emplace_back(
                platform, RuntimePlatformExtensions::PlatformNameToKey(*Find(built.names, platform)));
        built.values = RuntimePlatformExtensions::LoadPlatformValues();
        return built;
    }();
    return tables;
}
} // namespace

std::string ExMemberName(Platform _platform)
{
    for (const MemberName& member : MEMBER_NAMES)
    {
        if (member.platform == _platform)
            return member.name;
    }
    // A value outside the table is rendered as its number, so the result is still usable in
    // messages.
    return std::to_string(static_cast<int>(_platform));
}

const std::vector<Platform>& AllPlatformMembers()
{
    static const std::vector<Platform> members = []
    {
        std::vector<Platform> all;
        for (const MemberName& member : MEMBER_NAMES)
            all.push_back(member.platform);
        return all;
    }();
    return members;
}

const std::vector<Platform>& RuntimePlatformExtensions::EditorPlatforms()
{
    static const std::vector<Platform> editors{Platform::WindowsEditor, Platform::macOSEditor,
                                               Platform::LinuxEditor};
    return editors;
}

const std::vector<Platform>& RuntimePlatformExtensions::EligiblePlatforms()
{
    static const std::vector<Platform> eligible{
        Platform::Windows, Platform::macOS, Platform::Linux,  Platform::iOS,     Platform::Android,
        Platform::tvOS,    Platform::PS4,   Platform::Switch, Platform::XboxOne, Platform::WebGLPlayer};
    return eligible;
}

const std::vector<Platform>& RuntimePlatformExtensions::PlatformValues()
{
    return GetTables().values;
}

std::string RuntimePlatformExtensions::ExGetName(Platform _platform)
{
    if (const std::string* name = Find(GetTables().names, _platform))
        return *name;
    return ExMemberName(_platform);
}

std::string RuntimePlatformExtensions::ExGetKey(Platform _platform)
{
    if (const std::string* key = Find(GetTables().keys, _platform))
        return *key;
    // Platforms without a table key get one from the member name: PS5 gives "ps5", and LinuxEditor
    // gives "linuxeditor", not "editor".
    return PlatformNameToKey(ExMemberName(_platform));
}

bool RuntimePlatformExtensions::TryFromKey(std::string_view _key, Platform& _platform)
{
    // Keys are compared exactly, so callers must pass lower case: "xboxone" is found, "XboxOne" is
    // not. "ps5" is not found either, as PS5 is not eligible.
    for (const auto& [platform, key] : GetTables().keys)
    {
        if (key == _key)
        {
            _platform = platform;
            return true;
        }
    }
    // The zero value written on failure is no marker for an unknown platform; the return value has
    // to be checked.
    _platform = Platform{};
    return false;
}

bool RuntimePlatformExtensions::ExIsEditorPlatform(Platform _platform)
{
    const auto& editors = EditorPlatforms();
    return std::find(editors.begin(), editors.end(), _platform) != editors.end();
}

std::string RuntimePlatformExtensions::PlatformNameToKey(std::string_view _name)
{
    std::string key(_name);
    // Invariant lower case: the names are ASCII.
    for (char& character : key)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return key;
}

std::vector<Platform> RuntimePlatformExtensions::LoadPlatformValues()
{
    // Works on a copy, so the declaration order returned by AllPlatformMembers stays as it is
    // while this list is sorted by enum number.
    std::vector<Platform> values = AllPlatformMembers();
    std::sort(values.begin(), values.end(),
              [](Platform _a, Platform _b) { return static_cast<int>(_a) < static_cast<int>(_b); });
    return values;
}

} // namespace Brindell::Platforms
