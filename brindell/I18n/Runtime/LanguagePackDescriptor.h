// One translation pack that every language has: its resource folder, its name suffix and whether
// only the authoring tools load it.
#pragma once

#include <optional>
#include <string>

namespace Brindell::Internationalization
{

struct LanguagePackDescriptor
{
    std::optional<std::string> path; // none: "LanguagePacks/"
    bool isEditorOnly = false;
    std::optional<std::string> suffix; // none or empty: no suffix

    std::string ToString() const;
};

} // namespace Brindell::Internationalization
