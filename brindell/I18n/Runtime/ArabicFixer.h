// The Arabic letter shaper: contextual presentation forms, lam-alef ligatures and left-to-right
// visual order, so that a label that does not reorder shows Arabic and Persian text correctly.
#pragma once

#include <string>
#include <string_view>

namespace Brindell::Internationalization
{

class ArabicFixer
{
  public:
    // Shapes each line of the text; vowel marks are dropped; digits become Arabic-Indic ones when
    // asked.
    static std::string Fix(std::string_view _text, bool _useHinduNumbers);
    // The same for the text between rich-text tags; the tags are copied unchanged.
    static std::string FixAndPreserveHTML(std::string_view _text, bool _useHinduNumbers);
};

} // namespace Brindell::Internationalization
