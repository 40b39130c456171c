// The shipped configuration is the game's global settings: it loads only with the game's own types.
#include "brindell/Collections/Runtime/Definitions/BuiltinDatabaseIds.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/settings/GlobalSettings.h"

#include <gtest/gtest.h>

using namespace Brindell::Collections::Definitions;

TEST(Configuration, TheShippedConfigurationLoads)
{
    // The types must be known before the first access to the configuration below.
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    // Drops whatever an earlier test loaded, so the load happens under the log capture that
    // follows and its errors are seen.
    GameConfig::Reset();
    Engine::LogCapture log;
    ASSERT_NE(GameConfig::Definitions(), nullptr);
    // Asks for the settings by the game's own type; a configuration of another type would not do.
    EXPECT_NE(GameConfigOf<Brindell::Zintar2::Settings::GlobalSettings>::Configuration(), nullptr);
    EXPECT_NE(GameConfig::GetDatabase<TagFilterDatabase>(BuiltinDatabaseIds::TAG_FILTERS), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());
    // Leaves nothing loaded for the next test.
    GameConfig::Reset();
}
