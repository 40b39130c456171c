// The shipped font database: every language of the game draws a letter of its own script with the font
// meant for it (the CJK collection's face of that language, never a neighbour's).
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "game/levels/definitions/GameContentTypes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Brindell::Internationalization;

namespace
{
// The first source of the chain that has the character.
std::optional<Engine::FontSource> DrawingSource(const Engine::FontChain& _chain, char32_t _character)
{
    // Order decides: an earlier font that has the character hides the later ones. A source whose
    // face cannot be opened is passed over, so a missing file shows up as a wrong or absent source
    // and not as a crash.
    for (const Engine::FontSource& source : _chain.Sources())
        if (Engine::FontFace* face = Engine::FontLibrary::Instance().Face(source, 32);
            face && face->HasGlyph(_character))
            return source;
    return std::nullopt;
}
} // namespace

// Loads the fonts of one language after another and asks which source of the resulting chain draws
// a sample letter.
TEST(ShippedFonts, EveryLanguageDrawsItsScriptWithItsOwnFont)
{
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    Brindell::Collections::Definitions::GameConfig::Reset();
    // Definitions and language state are both dropped first, so the fonts come from the shipped
    // content and not from an earlier test's.
    I18n::Reset();
    Engine::LogCapture log;

    const Engine::FontSource latin{"NotoSans-Regular.ttf", 0};
    const Engine::FontSource cjk{"NotoSansCJK-Regular.ttc", 0};
    struct Case
    {
        Language language;
        char32_t letter;
        // File and face index together: the four CJK rows share one file and differ only in the
        // index, 0 for Japanese to 3 for traditional Chinese. One letter can exist in several
        // faces, so having the glyph alone would prove little.
        Engine::FontSource font;
    };
    const Case cases[] = {
        {Language::EN, U'w', latin},
        {Language::FR, U'é', latin},
        {Language::DE, U'ß', latin},
        {Language::ES, U'ñ', latin},
        {Language::IT, U'è', latin},
        {Language::PT, U'ã', latin},
        {Language::NL, U'ĳ', latin},
        {Language::FI, U'ä', latin},
        {Language::SV, U'å', latin},
        {Language::NO, U'ø', latin},
        {Language::DA, U'æ', latin},
        {Language::PL, U'ł', latin},
        {Language::TR, U'ğ', latin},
        {Language::MS, U'm', latin},
        {Language::RU, U'Ж', latin},
        {Language::UK, U'ї', latin},
        {Language::AR, U'ب', {"NotoSansArabic-Regular.ttf", 0}},
        {Language::FA, U'پ', {"NotoSansArabic-Regular.ttf", 0}},
        {Language::TH, U'ก', {"NotoSansThai-Regular.ttf", 0}},
        {Language::JA, U'あ', {cjk.file, 0}},
        {Language::KO, U'한', {cjk.file, 1}},
        {Language::ZH, U'们', {cjk.file, 2}},
        {Language::ZHT, U'們', {cjk.file, 3}},
    };
    // Ties the table to the game's list of languages: adding a language without a row here fails
    // the test.
    EXPECT_EQ(std::size(cases), LanguageExtensions::GetRealLanguageValues().size());
    for (const Case& test : cases)
    {
        SCOPED_TRACE(LanguageExtensions::ExToString(test.language));
        // Replaces the chain of the language before it, so each row also exercises the switch from
        // its predecessor.
        FontManager::LoadFonts(test.language);
        const std::optional<Engine::FontSource> drawing =
            DrawingSource(FontManager::CurrentChain(), test.letter);
        // Has to end the test on failure, since the next line reads the optional's value.
        ASSERT_TRUE(drawing.has_value());
        EXPECT_EQ(*drawing, test.font);
        // Latin stays drawable in every language: keys, digits and player names.
        EXPECT_EQ(DrawingSource(FontManager::CurrentChain(), U'A'), latin);
    }
    // Unloading comes before the warnings are read, so warnings it raises count too.
    FontManager::UnloadFonts();
    // Only warnings that mention "Font" fail the test; others are let through.
    for (const std::string& warning : log.Warnings())
        EXPECT_EQ(warning.find("Font"), std::string::npos) << warning;
    Brindell::Collections::Definitions::GameConfig::Reset();
    I18n::Reset();
}
