/*
 * Pins the exact text of the game's name constant.
 */
#include "game/app/GameInfo.h"

#include <gtest/gtest.h>

TEST(GameInfo, NamesTheGame) { EXPECT_EQ(Brindell::Zintar2::App::GameInfo::NAME, "Zintar 2"); }
