// Writes translated text into a rich-text label: in the right-to-left languages the label lays its
// lines from the right and each line is reversed, its tags kept readable and paired.
#pragma once

#include <string>
#include <string_view>

namespace Engine::UI
{
class Label;
class WorldLabel;
} // namespace Engine::UI

namespace Brindell::Internationalization
{

class RichTextLabelExtensions
{
  public:
    static void SetLocalizedText(Engine::UI::Label& _label, std::string_view _text);
    // The same for a label standing in the scene.
    static void SetLocalizedText(Engine::UI::WorldLabel& _label, std::string_view _text);
    // The characters of one line in reverse order; each tag pair still encloses the (reversed) text it
    // enclosed, opening tag first; a closing tag that meets no opening tag is dropped.
    static std::string ReverseArabicString(std::string_view _line);
    // Whether a soft hyphen (U+00AD) shows as a hyphen where a line breaks at it (on by default; off in
    // Thai, which marks its breaks without one). Soft hyphens are never drawn anywhere else.
    static void SetSoftHyphenReplacement(bool _replace);
    static bool ReplacesSoftHyphens();

  private:
    // The text as a label of the current language shows it: every line reversed in right-to-left languages.
    static std::string DisplayText(std::string_view _text, bool _rightToLeft);
};

} // namespace Brindell::Internationalization
