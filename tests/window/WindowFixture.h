// A real window with a GL renderer for one test; skipped with a message when no display exists.
#pragma once

#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <memory>

// Opens a window and its renderer before each test and releases them afterwards, renderer first.
class WindowFixture : public ::testing::Test
{
  protected:
    void SetUp() override { Open(640, 360); }

    void Open(int _width, int _height)
    {
        // A repeated call, say for another size, drops the old renderer before the application it
        // was drawing with.
        renderer.reset();
        m_application.reset();
        auto backend = std::make_unique<Engine::SdlBackend>();
        // Taken before the move, which leaves the local pointer empty.
        m_backend = backend.get();
        m_application = std::make_unique<Engine::Application>(std::move(backend));
        Engine::BackendSettings settings;
        settings.width = _width;
        settings.height = _height;
        // The skip returns from here with renderer still null; during SetUp it also keeps the test
        // body from running.
        if (!m_application->Start(settings))
            GTEST_SKIP() << "no display for a window";
        renderer = Engine::Renderer::Create(*m_backend);
        ASSERT_FALSE(renderer->IsNull());
    }
    void TearDown() override
    {
        // Explicit because members are destroyed in reverse order, which would end m_application
        // before renderer.
        renderer.reset();
        m_application.reset();
    }

    int Width() const { return m_backend->Screen().width; }
    int Height() const { return m_backend->Screen().height; }

    std::unique_ptr<Engine::Renderer> renderer;
    Engine::SdlBackend* m_backend = nullptr;
    std::unique_ptr<Engine::Application> m_application;
};
