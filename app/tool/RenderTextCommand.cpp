// "render-text": draws a text with the game's label stack (fonts, shaping, right-to-left order)
// into a PNG, through the window backend drawing off screen.
#include "ToolCommand.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "game/levels/GameLanguageProvider.h"

#include <cctype>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LabelPicture.h"

namespace Zintar2Tool
{
namespace
{
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto out = _args.Value("--out");
    const auto text = _args.Value("--text");
    // Either source of text will do, but --out is always needed. When both --text and --key are
    // given, --text is used and the key is ignored.
    if (!out || (!text && !_args.Has("--key")))
    {
        _err << "render-text: needs --text TEXT (or --key KEY) and --out FILE.png\n";
        return USAGE_ERROR;
    }
    Engine::UI::LabelPictureSettings settings;
    settings.languageTag = _args.Value("--lang").value_or("en");
    if (text)
        settings.text = *text;
    else
    {
        using namespace Brindell::Internationalization;
        Language language;
        // The language may be given as an ISO code or by name. The code lookup gets the tag as
        // typed, and this upper-case copy serves the name lookup, so a name can be typed in any
        // case.
        std::string upper = settings.languageTag;
        // Going through unsigned char is required: toupper has undefined behaviour for negative
        // values, which a plain char can hold for bytes above 127.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The order of the tests matters, since language has no value until one of the two lookups
        // succeeds. Only then is it checked for being a real language.
        if ((!LanguageExtensions::TryGetFromIsoCode(settings.languageTag, language) &&
             !LanguageExtensions::TryGetFromString(upper, language)) ||
            !LanguageExtensions::ExIsRealLanguage(language))
        {
            _err << "render-text: unknown language for --key: " << settings.languageTag << "\n";
            return 1;
        }
        // The provider is registered before the language is set, and the language is set before Tr
        // looks up the key, so that the translation is in the language asked for.
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        I18n::SetCurrentLanguage(language, false, false);
        settings.text = I18n::Tr(*_args.Value("--key"));
        // Replaces what was typed, possibly a name, by the language's own code, because the font
        // chain below is chosen from this tag.
        settings.languageTag = LanguageExtensions::ExGetIsoCode(language);
        // Translations of right-to-left languages come shaped and in display order already.
        if (LanguageExtensions::ExIsRightToLeft(language))
        {
            // Visual order keeps the label from reordering text that is already in display order,
            // which would turn it round a second time.
            settings.direction = Engine::TextDirection::Visual;
            settings.alignment = Engine::TextAlignment::Right;
        }
    }
    settings.fontChain = Engine::FontChain::ForLanguage(settings.languageTag);
    settings.rightToLeftText = _args.Has("--prepared-rtl");
    // Integer returns nothing both for an absent flag and for a bad number, and only the error
    // text tells them apart. Both flags share this string, so one check after them is enough.
    std::string error;
    if (const auto size = _args.Integer("--font-size", error))
        settings.fontSize = static_cast<float>(*size);
    if (const auto width = _args.Integer("--width", error))
        settings.wrapWidth = static_cast<float>(*width);
    if (!error.empty())
    {
        _err << "render-text: " << error << "\n";
        return USAGE_ERROR;
    }
    // Checks the final settings, whether they came from flags or are defaults. The ends of the
    // ranges are allowed, including a width of 0.
    if (settings.fontSize < 1.0f || settings.fontSize > 512.0f || settings.wrapWidth < 0.0f ||
        settings.wrapWidth > 8192.0f)
    {
        _err << "render-text: --font-size must be 1 to 512 and --width 0 to 8192\n";
        return USAGE_ERROR;
    }

    Engine::OffscreenRenderer surface;
    if (!surface.Open("render-text", 64, 64))
    {
        _err << "render-text: no OpenGL surface could be made: " << surface.Failure() << "\n";
        return 1;
    }
    Engine::UI::LabelPictureResult picture;
    // Saving is tried only if drawing succeeded, so a failed drawing does not touch the output
    // file.
    if (!Engine::UI::LabelPicture::Render(surface.Get(), settings, picture) || !picture.image.SavePng(*out))
    {
        _err << "render-text: could not draw or save " << *out << "\n";
        return 1;
    }
    _out << "wrote " << *out << " (" << picture.image.Width() << "x" << picture.image.Height() << ", "
         << picture.glyphCount << " glyphs, " << picture.missingCount << " without a font)\n";
    return 0;
}

const ToolRegistration registration{ToolCommand{
    "render-text", "draw a text with the game's labels into a PNG (off screen: no display needed)",
    "(--text TEXT | --key KEY) --out FILE.png [--lang TAG] [--font-size N] [--width PIXELS] [--prepared-rtl]",
    Run}};
} // namespace
} // namespace Zintar2Tool
