// The settings screen's hidden button: a burst of taps opens the developer menu only in developer mode,
// shows the button and ignores it for a moment; a tap on the shown button withdraws the menu.
#include "tests/game/app/ServicesFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/SettingsManager.h"
#include "game/app/settings/SettingsScreenBuilder.h"
#include "game/devtools/DebugShortcuts/DebugShortcuts.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"

#include <gtest/gtest.h>

using Brindell::DebugTools::DebugShortcuts;
using Brindell::DebugTools::DeveloperMode;
using Brindell::Zintar2::App::SettingsManager;

namespace
{
class EmptyMenu : public DebugShortcuts
{
  protected:
    void FillShortcutList() override {}
};

class SettingsDeveloperGesture : public ZtTest::ServicesFixture
{
  protected:
    SettingsDeveloperGesture()
    {
        Engine::GameObject::Create("Menu")->AddComponent<EmptyMenu>();
        settings = Brindell::Zintar2::App::SettingsScreenBuilder::Build(canvas.Root());
        RunFrames(2);
        settings->Show();
        RunFrames(30);
    }

    // Taps on the hidden button, _seconds of frames apart; a button that is not pressable takes none.
    void Taps(int _count, double _seconds = 1.0 / 30.0)
    {
        for (int tap = 0; tap < _count; ++tap)
        {
            if (settings->debugShortcutsButton->IsInteractable())
                settings->debugShortcutsButton->onClick.Raise();
            RunFrames(std::max(1, static_cast<int>(_seconds * 30.0 + 0.5)));
        }
    }
    float ButtonAlpha() const
    {
        return settings->debugShortcutsButton->Element().GetComponent<Engine::UI::Image>()->color.a;
    }

    Engine::UI::Canvas canvas;
    SettingsManager* settings = nullptr;
};
} // namespace

TEST_F(SettingsDeveloperGesture, ABurstDoesNothingOutsideDeveloperMode)
{
    Taps(SettingsManager::DEBUG_TAP_COUNT * 2);
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_EQ(ButtonAlpha(), 0.0f);
    EXPECT_FALSE(settings->debugShortcutsEnabled);
}

TEST_F(SettingsDeveloperGesture, AQuickBurstOpensTheMenuAndATapOnTheShownButtonWithdrawsIt)
{
    DeveloperMode::SetOn(true);
    Taps(SettingsManager::DEBUG_TAP_COUNT - 1);
    EXPECT_FALSE(DebugShortcuts::IsActive());
    Taps(1);
    EXPECT_TRUE(DebugShortcuts::IsActive());
    EXPECT_TRUE(DebugShortcuts::Instance()->IsDebugAuthorized());
    EXPECT_GT(ButtonAlpha(), 0.0f) << "the button shows";
    EXPECT_FALSE(settings->debugShortcutsButton->IsInteractable()) << "and waits a moment";

    // A tap during the pause is not taken; after it, a tap withdraws the menu.
    Taps(1);
    EXPECT_TRUE(DebugShortcuts::IsActive());
    RunFrames(30);
    EXPECT_TRUE(settings->debugShortcutsButton->IsInteractable());
    Taps(1);
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_FALSE(DebugShortcuts::Instance()->IsDebugAuthorized());
    EXPECT_EQ(ButtonAlpha(), 0.0f);

    // The count starts afresh.
    Taps(SettingsManager::DEBUG_TAP_COUNT);
    EXPECT_TRUE(DebugShortcuts::IsActive());
}

TEST_F(SettingsDeveloperGesture, TapsTooSlowStartANewBurst)
{
    DeveloperMode::SetOn(true);
    Taps(SettingsManager::DEBUG_TAP_COUNT * 2, 1.0);
    EXPECT_FALSE(DebugShortcuts::IsActive());
}
