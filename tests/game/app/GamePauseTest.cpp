// Overlapping pauses: time stops with the first holder and comes back at its old scale with the last.
#include "game/app/GamePause.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Brindell::Zintar2::App::GamePause;

// Each case is a script of holds and releases, and the global time scale is checked after every
// step, not just at the end.
TEST(GamePause, TimeComesBackAtItsOldScaleOnlyWhenEveryHolderHasLetGo)
{
    struct Step
    {
        char holder;
        bool hold;
        // The scale expected right after this step; it is compared, not set.
        float timeScale;
    };
    struct Case
    {
        const char* name;
        float startScale;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"one holder", 0.5f, {{'p', true, 0.0f}, {'p', false, 0.5f}}},
        {"nested", 1.0f, {{'p', true, 0.0f}, {'q', true, 0.0f}, {'q', false, 0.0f}, {'p', false, 1.0f}}},
        {"crossed", 1.0f, {{'p', true, 0.0f}, {'q', true, 0.0f}, {'p', false, 0.0f}, {'q', false, 1.0f}}},
        {"held twice", 1.0f, {{'p', true, 0.0f}, {'p', true, 0.0f}, {'p', false, 1.0f}}},
        {"let go unheld",
         0.75f,
         {{'q', false, 0.75f}, {'p', true, 0.0f}, {'q', false, 0.0f}, {'p', false, 0.75f}}},
    };
    // A holder is known by its address alone, so two elements of one array serve as two distinct
    // holders.
    const char holders[] = {'p', 'q'};
    for (const Case& c : cases)
    {
        // The start scale is set after the reset, so the first hold finds exactly the case's own
        // value: 0.5 goes to 0 and must come back as 0.5.
        GamePause::Reset();
        Engine::Time::timeScale = c.startScale;
        for (const Step& step : c.steps)
        {
            const void* holder = step.holder == 'p' ? &holders[0] : &holders[1];
            if (step.hold)
                GamePause::Hold(holder);
            else
                GamePause::Release(holder);
            EXPECT_EQ(Engine::Time::timeScale, step.timeScale) << c.name;
        }
        EXPECT_FALSE(GamePause::IsPaused()) << c.name;
    }
    // The time scale is global, so it goes back to 1 for the tests that run after this one.
    GamePause::Reset();
    Engine::Time::timeScale = 1.0f;
}
