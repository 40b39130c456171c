// Writes translated text into a rich-text label: in the right-to-left languages the label lays its
// lines from the right and each line is reversed, its tags kept readable and paired.
#pragma once

#include <string>
#include <string_view>

namespace Engine::UI
{
class Label;
}

namespace Brindell::Internationalization
{

class RichTextLabelExtensions
{
  public:
    static void SetLocalizedText(Engine::UI::Label& _label, std::string_view _text);
    // The characters of one line in reverse order; each tag pair still encloses the (reversed) text it
    // enclosed, opening tag first; a closing tag that meets no opening tag is dropped.
    static std::string ReverseArabicString(std::string_view _line);
};

} // namespace Brindell::Internationalization
