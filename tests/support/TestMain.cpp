// Test entry point: the log's echo stays off so that failures read cleanly; set ZT_TEST_LOG=1 to see it.
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    const char* verbose = std::getenv("ZT_TEST_LOG");
    Engine::Log::SetEchoEnabled(verbose != nullptr && verbose[0] == '1');
    // Tests that open SDL never look for a real display or sound card unless they ask for one.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Neither the tests nor the programs they run read or write the user's own preferences and profile.
    const ZtTest::TempDir userFolders;
    ::setenv("XDG_CONFIG_HOME", (userFolders.Path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (userFolders.Path() / "data").c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
