// The languages a desktop user has asked for, read from the environment the way gettext reads it:
// LANGUAGE (a colon-separated list) first, unless the messages locale is C or POSIX, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. Locale names ("zh_TW.UTF-8@x") become tags ("zh-TW").
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class SystemLocales
{
  public:
    SystemLocales() = delete;

    // _lookup answers a variable's value, or null when it is not set.
    using Lookup = std::function<const char*(const char* _name)>;

    // Best first; empty when the environment names no language (nothing set, or C / POSIX).
    static std::vector<std::string> FromEnvironment(const Lookup& _lookup);
    // The same over this process's environment.
    static std::vector<std::string> FromProcessEnvironment();
    // "pt_BR.UTF-8" -> "pt-BR"; "C", "POSIX" and "" -> "".
    static std::string TagOfLocaleName(const std::string& _name);
};

} // namespace Engine
