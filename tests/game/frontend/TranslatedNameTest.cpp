// A track's name put into a popup's sentence reads the right way round in a right-to-left language.
#include "tests/support/TempPreferences.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/assets/Resources.h"
#include "game/frontend/TranslatedName.h"
#include "game/levels/GameLanguageProvider.h"

#include <gtest/gtest.h>

using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Zintar2::FrontEnd::TranslatedName;

namespace
{
// Starts each test with the translations reset and the game's language provider registered over
// the test content. The preferences object is a member, so it is constructed before the
// constructor's body and outlives the destructor's.
class TranslatedNames : public ::testing::Test
{
  protected:
    TranslatedNames()
    {
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    }
    ~TranslatedNames() override
    {
        // The translations and the content directory are static state shared by the whole test
        // program, so both are put back for the next test.
        I18n::Reset();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }
    static std::string Sentence(const std::string& _track)
    {
        // The list holds name and value in turn: TRACK takes the given name and LEVEL takes 27.
        return I18n::Tr("lockedLevelInfo.description", {"TRACK", _track, "LEVEL", "27"});
    }

    ZtTest::TempPreferences preferences;
};
} // namespace

TEST_F(TranslatedNames, ANameInASentenceIsShapedOnceWithTheSentence)
{
    // English and French read left to right, Arabic and Persian right to left, and the same check
    // has to hold for both directions.
    for (Language language : {Language::EN, Language::AR, Language::FA, Language::FR})
    {
        I18n::SetCurrentLanguage(language, false, false);
        const std::string shown = I18n::Tr("levels.track.ClassicTrack");
        const std::string sentence = Sentence(TranslatedName::Of("levels.track.ClassicTrack"));
        EXPECT_NE(sentence.find(shown), std::string::npos)
            << static_cast<int>(language) << ": the name reads as it does on its own tab\n"
            << sentence;
    }
    // The opposite case: the text from Tr is already in display form, so the sentence no longer
    // contains it unchanged.
    I18n::SetCurrentLanguage(Language::AR, false, false);
    EXPECT_EQ(Sentence(I18n::Tr("levels.track.ClassicTrack")).find(I18n::Tr("levels.track.ClassicTrack")),
              std::string::npos)
        << "a name shaped for display on its own is turned around again in the sentence";
}

TEST_F(TranslatedNames, AKeyTheLanguageLacksFallsBackToTheShownText)
{
    I18n::SetCurrentLanguage(Language::AR, false, false);
    EXPECT_EQ(TranslatedName::Of("no.such.key"), I18n::Tr("no.such.key"));
}

TEST_F(TranslatedNames, BothTwistPopupsDismissWithTheSameWordsInEveryLanguage)
{
    // Counts through the enum's numeric values, so it relies on EN being the first language, UK
    // the last and no gaps between them.
    for (int code = static_cast<int>(Language::EN); code <= static_cast<int>(Language::UK); ++code)
    {
        I18n::SetCurrentLanguage(static_cast<Language>(code), false, false);
        const std::string levelPopup = I18n::Tr("twistedLevelTutorial.discardButton");
        // Checked first because two empty texts would compare equal below.
        EXPECT_FALSE(levelPopup.empty()) << code;
        EXPECT_EQ(levelPopup, I18n::Tr("twistsTutorial.discardButton")) << "language " << code;
    }
}
