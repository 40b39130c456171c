// What a font is drawn for: translated texts, or the native language names of a language menu.
#pragma once

namespace Brindell::Internationalization
{

enum class FontKind
{
    Translation = 0,
    LocalizedLanguageNames = 1,
};

} // namespace Brindell::Internationalization
