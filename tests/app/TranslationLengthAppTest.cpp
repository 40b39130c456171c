// A translation longer than any screen shows is refused when its pack is read, naming the pack and the
// key, and the game plays on: laid out on the menu's main button, ten megabytes of text stalled every frame.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

TEST(TranslationLengthApp, ATenMegabyteTextIsLeftOutOfItsPackAndTheMenuStillOpens)
{
    ZtTest::TempDir content;
    for (const char* folder : {"resources", "sprites", "shaders", "models"})
        std::filesystem::copy(ZtTest::ContentDir() / folder, content.Path() / folder,
                              std::filesystem::copy_options::recursive);
    const std::filesystem::path pack =
        content.Path() / "resources/LanguagePacks/EN-Menu_TranslationPack.json";
    nlohmann::json record = nlohmann::json::parse(ZtTest::ReadFile(pack));
    bool replaced = false;
    for (nlohmann::json& entry : record["fields"]["serializedTranslations"])
        if (entry["translationId"] == "main.button.play.label")
        {
            entry["translationText"] = std::string(10 * 1024 * 1024, 'P');
            replaced = true;
        }
    ASSERT_TRUE(replaced);
    ZtTest::WriteFile(pack, record.dump());

    const ZtTest::ScopedEnvironment language("LANGUAGE", "en");
    ZtTest::TempDir data;
    const auto result = ZtTest::RunGame({"--headless", "--frames", "300", "--data-dir", data.Path().string(),
                                         "--content", content.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err.substr(0, 2000);
    EXPECT_NE(
        result.err.find("TranslationPack: LanguagePacks/EN-Menu_TranslationPack: key "
                        "'main.button.play.label' holds 10485760 characters, more than any screen shows"),
        std::string::npos)
        << result.err.substr(0, 2000);
    EXPECT_NE(result.out.find("menu: section landing"), std::string::npos) << result.out.substr(0, 2000);

    // The content check names the file and the key too.
    const auto check =
        ZtTest::RunTool({"content", "--check", "--seeds", "0", "--content", content.Path().string()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("LanguagePacks/EN-Menu_TranslationPack.json: main.button.play.label: a text of "
                             "10485760 characters, more than any screen shows (at most 10000)"),
              std::string::npos)
        << check.out.substr(0, 2000);
}
