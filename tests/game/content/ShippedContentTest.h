// Tests that read the content the game ships: the asset store points at content/ for the test's length.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

class ShippedContentTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
    void TearDown() override
    {
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
};
