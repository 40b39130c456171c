// A real window with the frame loop running, for tests that build the play cube and look at it. The
// interface's visibility rules start afresh for each test.
#pragma once

#include "tests/window/WindowFixture.h"

#include "engine/runtime/FrameLoop.h"
#include "game/frontend/UIElementsVisibilityManager.h"

#include <memory>

class CubeWindowFixture : public WindowFixture
{
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        loop = std::make_unique<Engine::FrameLoop>(*m_application);
    }
    void TearDown() override
    {
        loop.reset();
        WindowFixture::TearDown();
    }

    std::unique_ptr<Engine::FrameLoop> loop;
};
