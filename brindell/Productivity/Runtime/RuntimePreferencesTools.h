// Preference names unique to one installation: the name prefixed with the MD5 digest of the
// installation's data folder path.
#pragma once

#include <string>
#include <string_view>

namespace Brindell::Productivity
{

struct RuntimePreferencesTools
{
    static std::string PrepareSettingName(std::string_view _settingName);
    // 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view _bytes);
};

} // namespace Brindell::Productivity
