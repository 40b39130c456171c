// A game started the wrong way says what is wrong and how to put it right, and starts nothing.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LaunchMessages, AMistakenStartSaysWhatIsWrongAndExitsWithAnError)
{
    ZtTest::TempDir folder;
    const std::string data = folder.Path().string();
    struct Row
    {
        std::vector<std::string> arguments;
        int exitCode;
        // Each of these texts must appear somewhere in the error output.
        std::vector<std::string> told;
    };
    // A window size or content folder that is refused exits with 2, a level that does not exist
    // with 1. The third row names a folder that exists but holds no content, unlike the missing
    // one in the row before it.
    const Row rows[] = {
        {{"--size", "99999x99999"}, 2, {"--size: a window is at most 16384x16384 pixels"}},
        {{"--content", data + "/nowhere"}, 2, {"--content " + data + "/nowhere: no such folder"}},
        {{"--content", data}, 2, {"not a content folder"}},
        {{"--level", "NoSuchLevel"}, 1, {"no level NoSuchLevel", "zintar2-tool track --id", "ClassicTrack"}},
    };
    for (const Row& row : rows)
    {
        std::vector<std::string> arguments = {"--headless", "--frames", "2", "--data-dir", data};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const auto result = ZtTest::RunGame(arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments.front();
        for (const std::string& text : row.told)
            EXPECT_NE(result.err.find(text), std::string::npos) << result.err;
        // The error must be about the argument, so the hint about a missing display may not appear
        // with it.
        EXPECT_EQ(result.err.find("is there a display"), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("play: "), std::string::npos) << "nothing is played: " << result.out;
    }
}
