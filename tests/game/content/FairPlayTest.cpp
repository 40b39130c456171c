// The fair-play runner of the content check: the auto-player on the cube, slowed to a reader's pace.
#include "tests/game/content/ShippedContentTest.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "game/content/FairPlay.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"

using Brindell::Zintar2::Content::FairPlay;
using Brindell::Zintar2::Definitions::LevelDefinition;

namespace
{
class FairPlayOnTheCube : public ShippedContentTest
{
  protected:
    ~FairPlayOnTheCube() override { Brindell::Internationalization::I18n::Reset(); }
    static const LevelDefinition& Level(const char* _id)
    {
        const auto* level =
            Brindell::Collections::Definitions::GameConfig::GetDefinitionFromId<LevelDefinition>(
                Brindell::Zintar2::Definitions::DatabaseIds::LEVELS, _id);
        EXPECT_NE(level, nullptr) << _id;
        return *level;
    }
    ZtTest::TempPreferences preferences;
};
} // namespace

// The first classic level gives every room well over a second: a reader of 0.6 s earns its first star,
// one who needs longer than the room's timer dies in its first timed room.
TEST_F(FairPlayOnTheCube, AReaderEarnsTheFirstStarAndASlowerPlayerDiesAtTheFirstTimedRoom)
{
    FairPlay fairPlay;
    const FairPlay::Result reader = fairPlay.PlayToFirstStar(Level("WorldBasics-1"), 0);
    EXPECT_GT(reader.firstStar, 0);
    EXPECT_GE(reader.roomsPassed, reader.firstStar);

    const FairPlay::Result slow = fairPlay.PlayToFirstStar(Level("WorldBasics-1"), 0, 4.0f);
    EXPECT_EQ(slow.firstStar, reader.firstStar);
    EXPECT_LT(slow.roomsPassed, slow.firstStar);
}
