// What every provider draws for the seeds 0 to 9, as the sequence tool prints it, against the reviewed
// copies in tests/golden/sequences. A change to a seed's rooms shows here first; when it is meant,
// scripts/update-sequence-goldens rewrites the copies for review.
#include "game/levels/RoomSequenceProviders.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using Brindell::Zintar2::Levels::Generation::RoomSequenceProviders;

namespace
{
// Raising this lengthens the text compared for each provider, so the stored copies must be
// rewritten along with it.
constexpr int GOLDEN_SEED_COUNT = 10;

std::vector<std::string> ProviderIds()
{
    std::vector<std::string> ids;
    for (std::string_view id : RoomSequenceProviders::Providers())
        ids.emplace_back(id);
    return ids;
}

std::filesystem::path GoldenFileOf(const std::string& _id)
{
    return ZtTest::GoldenDir() / "sequences" / (_id + ".txt");
}

class SequenceGolden : public testing::TestWithParam<std::string>
{
};

std::string TestNameOf(const testing::TestParamInfo<std::string>& _info)
{
    std::string name = _info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}
} // namespace

TEST_P(SequenceGolden, TheToolPrintsTheReviewedRoomsForTheFirstTenSeeds)
{
    const std::string& id = GetParam();
    const std::filesystem::path golden = GoldenFileOf(id);
    // Checked first, so a provider without a stored copy fails with the command to run instead of
    // a long text difference.
    ASSERT_TRUE(std::filesystem::exists(golden))
        << golden << " is missing: run scripts/update-sequence-goldens";
    std::string printed;
    for (int seed = 0; seed < GOLDEN_SEED_COUNT; ++seed)
    {
        const auto result = ZtTest::RunTool({"sequence", "--provider", id, "--seed", std::to_string(seed)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Error output is checked apart because it is not part of the compared text; a warning
        // would otherwise pass unnoticed.
        EXPECT_EQ(result.err, "") << id << " seed " << seed;
        // Each block starts with its seed, so a difference shows which seed changed. The stored
        // file must use the same layout.
        printed += "seed " + std::to_string(seed) + "\n" + result.out;
    }
    EXPECT_EQ(printed, ZtTest::ReadFile(golden)) << id;
}

// Creates one separately named test per provider id, so a failure points to its provider and the
// others still run.
INSTANTIATE_TEST_SUITE_P(Catalogue, SequenceGolden, testing::ValuesIn(ProviderIds()), TestNameOf);

// Comparing both sets also catches a file left behind by a removed or renamed provider, which the
// tests above cannot see because they start from the registered ids. Sets make the directory's
// unspecified listing order irrelevant.
TEST(SequenceGoldenFiles, HoldOneFilePerRegisteredProviderAndNoOther)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ZtTest::GoldenDir() / "sequences"))
        files.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const std::string& id : ProviderIds())
        expected.insert(id + ".txt");
    EXPECT_EQ(files, expected);
}
