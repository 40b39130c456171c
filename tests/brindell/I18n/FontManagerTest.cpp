// Fonts per language over the small database of tests/fixtures/fonts: which definitions load, how they
// link as fall-backs of the root font, and what a missing font file does to the chain.
#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/Fonts/FontDatabase.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Brindell::Internationalization;
using Brindell::Collections::Definitions::GameConfig;

namespace
{
// Gives each test the font fixture and a clean start. Configuration, language, fonts and the
// content directory are shared by the whole process, so they are reset before a test and again
// after it.
class FontManagerFixture : public ::testing::Test
{
  protected:
    FontManagerFixture()
    {
        Brindell::Collections::Definitions::DefinitionTypes::RegisterBuiltins();
        FontManager::RegisterAssetTypes();
        Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "fonts");
        GameConfig::Reset();
        I18n::Reset();
        // Missing files are reported once per process unless this memory is cleared. Without it,
        // an earlier test that loaded Thai would use up the warning that a later test counts.
        FontAsset::ForgetReportedFiles();
    }
    ~FontManagerFixture() override
    {
        // Fonts are unloaded first, while the configuration and the asset store they came from are
        // still in place.
        FontManager::UnloadFonts();
        GameConfig::Reset();
        I18n::Reset();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }

    // Keeps the order of ManagedFonts(), and the tests compare that order as well as the contents.
    static std::vector<std::string> ManagedIds()
    {
        std::vector<std::string> ids;
        for (const auto& [definition, asset] : FontManager::ManagedFonts())
            ids.push_back(definition->Id());
        return ids;
    }
    // Returns null for an id that is not managed, so callers assert on the result before they
    // dereference it.
    static FontAsset* Managed(const std::string& _id)
    {
        for (const auto& [definition, asset] : FontManager::ManagedFonts())
            if (definition->Id() == _id)
                return asset;
        return nullptr;
    }
    static std::vector<std::string> ChainFiles()
    {
        std::vector<std::string> files;
        // The chain is held in a local variable because a range-for over Sources() of a temporary
        // could outlive the chain it reads from.
        const Engine::FontChain chain = FontManager::CurrentChain();
        for (const Engine::FontSource& source : chain.Sources())
            files.push_back(source.file);
        return files;
    }
};
} // namespace

TEST_F(FontManagerFixture, EachLanguageLoadsTheRootFontAndItsOwnFontsButNeverDisabledSkippedOrDraftOnes)
{
    struct Case
    {
        Language language;
        std::vector<std::string> managed;
        std::vector<std::string> chain;
    };
    // The managed list can be longer than the chain. "orphan" is loaded but has no parent to link
    // to, and the file of "notInstalled" is missing, so neither adds its own file to the chain.
    const Case cases[] = {
        {Language::EN, {"latin"}, {"NotoSans-Regular.ttf"}},
        {Language::AR, {"latin", "arabic", "orphan"}, {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf"}},
        {Language::TH,
         {"latin", "notInstalled", "thai"},
         {"NotoSans-Regular.ttf", "NotoSansThai-Regular.ttf"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.language));
        // The languages are loaded one after another without an unload between them. Loading must
        // therefore drop what the previous language brought: "arabic" may not remain in the list
        // for Thai.
        FontManager::LoadFonts(test.language);
        EXPECT_EQ(ManagedIds(), test.managed);
        EXPECT_EQ(ChainFiles(), test.chain);
        EXPECT_EQ(FontManager::LoadedLanguage(), test.language);
    }
}

TEST_F(FontManagerFixture, AMissingFontFileIsLoggedOnceAndItsFallbackDrawsInstead)
{
    Engine::LogCapture log;
    // The second round shows that the fallback is still used when the warning is no longer
    // repeated.
    for (int round = 0; round < 2; ++round)
    {
        FontManager::LoadFonts(Language::TH);
        const std::vector<std::string> files = ChainFiles();
        EXPECT_EQ(std::count(files.begin(), files.end(), "NoSuchFont-Regular.ttf"), 0);
        EXPECT_EQ(std::count(files.begin(), files.end(), "NotoSansThai-Regular.ttf"), 1);
    }
    const std::vector<std::string> warnings = log.Warnings();
    // Just the warnings that name the missing file are counted, so unrelated ones do not disturb
    // the result.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& _message)
                            { return _message.find("NoSuchFont-Regular.ttf") != std::string::npos; }),
              1);
}

TEST_F(FontManagerFixture, LoadingTwiceLinksEachChildFontOnceAndUnloadingReleasesOnDemandAssets)
{
    FontManager::LoadFonts(Language::AR);
    // The second load must not append "arabic" to the root again; the exact comparison below would
    // fail on a list with the same font twice.
    FontManager::LoadFonts(Language::AR);
    FontAsset* root = Managed("latin");
    FontAsset* arabic = Managed("arabic");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(arabic, nullptr);
    // "orphan" names a parent that does not exist: it is loaded but linked nowhere.
    EXPECT_EQ(root->FallbackFontAssets(), std::vector<FontAsset*>{arabic});

    auto* database = GameConfig::GetDatabase<FontDatabase>("_fonts_database");
    ASSERT_NE(database, nullptr);
    // The definition is looked up before unloading so that its asset can be checked afterwards.
    // The definition itself stays in the database; what is released is the asset it loaded on
    // demand.
    FontDefinition* arabicDefinition = (*database)["arabic"];
    FontManager::UnloadFonts();
    EXPECT_TRUE(FontManager::ManagedFonts().empty());
    // The root pointer may still be read after the unload because its asset belongs to the
    // definition. Its links must be cleared, or they would point to released fonts.
    EXPECT_TRUE(root->FallbackFontAssets().empty());
    EXPECT_EQ(arabicDefinition->LoadedAsset(), nullptr);
    // The direct asset stays with its definition.
    EXPECT_EQ((*database)["latin"]->LoadedAsset(), root);
}

TEST_F(FontManagerFixture, AnAssetStoreStartedAnewTakesTheManagedFontsWithItAndTheNextLoadUsesTheNewOne)
{
    // A second game in one process starts the asset store again: the fonts and definitions of the first
    // are gone, and nothing of them may be touched when the fonts are unloaded or loaded again.
    FontManager::LoadFonts(Language::AR);
    ASSERT_EQ(ManagedIds(), (std::vector<std::string>{"latin", "arabic", "orphan"}));
    // Setting the same directory again still starts a new store. The managed list and the loaded
    // language must empty on their own, as no unload has been called yet.
    Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "fonts");
    EXPECT_TRUE(FontManager::ManagedFonts().empty());
    EXPECT_FALSE(FontManager::LoadedLanguage().has_value());
    // An unload with nothing left to unload must not reach for the fonts of the old store.
    FontManager::UnloadFonts();
    FontManager::LoadFonts(Language::AR);
    EXPECT_EQ(ManagedIds(), (std::vector<std::string>{"latin", "arabic", "orphan"}));
    // The root is asked for again because the asset from the first load went away with its store.
    FontAsset* root = Managed("latin");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FallbackFontAssets(), std::vector<FontAsset*>{Managed("arabic")})
        << "linked anew in the new store";
}

TEST_F(FontManagerFixture, WithoutAFontDatabaseLabelsKeepTheEnginesChainForTheLanguage)
{
    // The directory does not exist, so no font database can be found. The reset after it drops the
    // configuration already read, which could otherwise still supply one.
    Engine::Resources::SetContentDirectory(ZtTest::FixturesDir() / "no-such-fixture");
    GameConfig::Reset();
    Engine::LogCapture log;
    FontManager::LoadFonts(Language::JA);
    EXPECT_TRUE(FontManager::ManagedFonts().empty());
    EXPECT_EQ(FontManager::CurrentChain(), Engine::FontChain::ForLanguage("ja"));
}

TEST_F(FontManagerFixture, TranslatedLabelsDrawWithTheLoadedFontsAndKeepTheirOwnChainBefore)
{
    Engine::UI::Label before;
    // The chain is copied before the text is set, to show that localised text leaves the label
    // alone while no fonts are loaded.
    const Engine::FontChain initial = before.fontChain;
    RichTextLabelExtensions::SetLocalizedText(before, "text");
    EXPECT_EQ(before.fontChain, initial);

    FontManager::LoadFonts(Language::TH);
    Engine::UI::Label label;
    // The label takes over the chain at the moment its text is set, so the fonts have to be loaded
    // before this call.
    RichTextLabelExtensions::SetLocalizedText(label, "text");
    EXPECT_EQ(label.fontChain, FontManager::CurrentChain());
}
