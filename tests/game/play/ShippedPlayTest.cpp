#include "tests/game/play/PlayFixture.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/AutoPlayManager.h"
#include "game/play/cube/GameCubeBuilder.h"

using namespace ZtTest;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Game::AutoPlayManager;

namespace
{
class ShippedPlay : public PlayFixture
{
  protected:
    ShippedPlay() : PlayFixture(ContentDir().string())
    {
        Brindell::Internationalization::I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    }
    ~ShippedPlay() override
    {
        AutoPlayManager::debugShortcutEnabled = false;
        Brindell::Internationalization::I18n::Reset();
    }

    // The first level of each world of the track, in the classic track's current variant.
    static std::vector<const LevelDefinition*> FirstLevels(const std::string& _trackGameId)
    {
        using namespace Brindell::Zintar2::Definitions;
        std::vector<const LevelDefinition*> levels;
        const auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
        const auto* tracks =
            Brindell::Collections::Definitions::GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS);
        for (const auto& [id, track] : *tracks)
        {
            if (track == nullptr || track->GameId() != _trackGameId ||
                track->Variant() != settings->CurrentClassicTrackVariantID())
                continue;
            for (const auto* world : track->WorldDefinitions())
                if (!world->LevelDefinitions().empty())
                    levels.push_back(world->LevelDefinitions().front());
        }
        return levels;
    }
};
} // namespace

TEST_F(ShippedPlay, TheAutoPlayerEarnsTheFirstStarOfEachWorldsFirstLevelOnTheCubeWithoutAnError)
{
    AutoPlayManager::debugShortcutEnabled = true;
    host->AddComponent<AutoPlayManager>(*manager);
    manager->SetCube(Brindell::Zintar2::Game::GameCubeBuilder::Build(host));
    // The early classic worlds, which continue by themselves, and the first challenge world, which does not.
    std::vector<const LevelDefinition*> levels = FirstLevels("ClassicTrack");
    levels.resize(std::min<std::size_t>(levels.size(), 3));
    const std::vector<const LevelDefinition*> challenge = FirstLevels("ChallengeTrack");
    if (!challenge.empty())
        levels.push_back(challenge.front());
    ASSERT_EQ(levels.size(), 4u);
    // The game-over screen closes the level; it is completed from the first threshold on.
    manager->OnShowContinueRequested.Subscribe(
        [this](int _room) { manager->OnGameOverCallback(manager->GetStarLevel(_room) >= 1, _room); });
    for (const LevelDefinition* level : levels)
    {
        Engine::LogCapture log;
        trace.clear();
        Brindell::Zintar2::FrontEnd::LevelSelection::SelectInItsTrack(*level);
        manager->overridingSeed = 11;
        manager->StartLevel(level);
        // Up to the first threshold right, then one wrong answer, or every room right in the early levels.
        const bool ended = FramesUntil(
            [this] { return manager->LastVictoryResult().has_value() && manager->IsGameOver(); }, 30 * 600);
        EXPECT_TRUE(ended) << level->GameId();
        if (ended)
        {
            EXPECT_GE(manager->LastVictoryResult()->unlockedStars, 1) << level->GameId();
        }
        EXPECT_TRUE(log.Errors().empty())
            << level->GameId() << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
}

TEST_F(ShippedPlay, TheStarBarCountsRoomsOfALevelThatEndsAndNoneOfOneThatRunsUntilAFailure)
{
    // The endless twist's level has the largest room count there is; a classic level its own.
    struct Case
    {
        const char* level;
        bool counted;
    };
    for (const Case c :
         {Case{"WorldBasics-1", true}, Case{"WorldExtra-5", false}, Case{"WorldTwists-9", false}})
    {
        Start(c.level);
        ASSERT_TRUE(FramesUntil([this] { return manager->RoomGenerator() != nullptr; })) << c.level;
        const std::optional<int> shown = manager->ShownRoomCount();
        EXPECT_EQ(shown.has_value(), c.counted) << c.level;
        if (shown)
        {
            EXPECT_EQ(*shown, manager->RoomGenerator()->LevelRoomCount()) << c.level;
        }
    }
}
