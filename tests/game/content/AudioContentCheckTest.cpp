/*
 * Runs the audio content check twice, first on the shipped content, which must give no problem,
 * then on a temporary copy with three deliberate faults. The content directory is a process-wide
 * setting that both runs redirect, so the old one is kept and put back before the second report is
 * judged.
 */
#include "game/content/AudioContentCheck.h"
#include "engine/assets/Resources.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using Brindell::Zintar2::Content::AudioContentCheck;
using Brindell::Zintar2::Content::ContentReport;

namespace
{
// A fragment is enough, so the wording around it may change without breaking the test.
bool Reports(const ContentReport& _report, const std::string& _fragment)
{
    return std::any_of(_report.problems.begin(), _report.problems.end(),
                       [&](const auto& _problem)
                       { return _problem.message.find(_fragment) != std::string::npos; });
}
} // namespace

TEST(AudioContentCheck, TheShippedSoundIsWholeAndABrokenCopyShowsEachFault)
{
    const std::filesystem::path previous = Engine::Resources::ContentDirectory();
    {
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        ContentReport shipped;
        AudioContentCheck::Run(shipped);
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(shipped.problems.empty()) << shipped.problems.front().message;
    }
    // A copy of the shipped audio with one clip gone, one unreadable, and a sound named in the wrong case.
    const ZtTest::TempDir content;
    const auto audio = content.Path() / "resources" / "Audio";
    std::filesystem::create_directories(audio);
    std::filesystem::copy(ZtTest::ContentDir() / "resources" / "Audio", audio,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(audio / "Sounds" / "Run.wav");
    ZtTest::WriteFile(audio / "Music" / "Break.ogg", "OggS but not really");
    std::string table = ZtTest::ReadFile(audio / "AudioConfiguration.json");
    // 18 is the length of the text being replaced, quotes included. If the entry were not found,
    // replace would throw instead of leaving the table unbroken.
    table.replace(table.find("\"name\": \"Teleport\""), 18, "\"name\": \"teleport\"");
    ZtTest::WriteFile(audio / "AudioConfiguration.json", table);
    Engine::Resources::SetContentDirectory(content.Path());
    ContentReport broken;
    AudioContentCheck::Run(broken);
    Engine::Resources::SetContentDirectory(previous);
    EXPECT_TRUE(Reports(broken, "the sound Run: the clip Audio/Sounds/Run is missing"));
    EXPECT_TRUE(Reports(broken, "the music clip Break: the clip Audio/Music/Break cannot be decoded"));
    EXPECT_TRUE(Reports(broken, "the unknown sound teleport"));
    EXPECT_TRUE(Reports(broken, "no entry for the sound Teleport"));
    // Three faults make four problems: the name in the wrong case is unknown, and the right one
    // then has no entry.
    EXPECT_EQ(broken.problems.size(), 4u);
}
