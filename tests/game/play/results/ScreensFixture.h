// The result screens built on a real canvas of a headless application: the play screens of one play
// manager and the diamonds with the daily gift, on the play content with a fresh profile.
#pragma once

#include "tests/game/play/PlayFixture.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/device/Input.h"
#include "engine/ui/UISystem.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/PopupManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/frontend/results/RewardScreensBuilder.h"
#include "game/play/results/GameOverManager.h"
#include "game/play/results/GoldCubeScreenManager.h"
#include "game/play/results/ModifierTutorialManager.h"
#include "game/play/results/ResultScreensBuilder.h"
#include "game/play/results/UnlockPopup.h"
#include "game/play/results/VictoryManager.h"

#include <memory>

namespace ZtTest
{

class ScreensFixture : public PlayFixture
{
  protected:
    explicit ScreensFixture(const std::string& _content = "play") : PlayFixture(_content)
    {
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        Brindell::Zintar2::App::KawaseBlurManager::Reset();
        Brindell::Zintar2::App::AudioManager::Reset();
        Brindell::Zintar2::App::PopupManager::Reset();
        interfaceSystem = std::make_unique<Engine::UI::UISystem>(*application);
        canvas = &interfaceSystem->AddCanvas("Results", 10);
        screens =
            Brindell::Zintar2::Game::ResultScreensBuilder::Build(*manager, canvas->Root(), *host, nullptr);
        Engine::GameObject* menuHost = Engine::GameObject::Create("Menu");
        money = Brindell::Zintar2::FrontEnd::RewardScreensBuilder::BuildMoney(canvas->Root(), *menuHost);
        gift = Brindell::Zintar2::FrontEnd::RewardScreensBuilder::BuildDailyGift(canvas->Root(), *menuHost);
        Frames(1);
    }
    ~ScreensFixture() override
    {
        for (auto* consumer :
             std::vector(Brindell::Platforms::AndroidBackButtonManager::RegisteredConsumers()))
            Brindell::Platforms::AndroidBackButtonManager::UnregisterConsumer(consumer);
        loop.reset();
        interfaceSystem.reset();
        // The input reader follows the application, which the engine fixture destroys next.
        Engine::Input::Detach();
        Brindell::Zintar2::App::KawaseBlurManager::Reset();
        Brindell::Zintar2::App::PopupManager::Reset();
        Engine::Time::timeScale = 1.0f;
    }

    // A back press, as the stack hands it to the screen on top.
    static bool PressBack()
    {
        const auto& stack = Brindell::Platforms::AndroidBackButtonManager::RegisteredConsumers();
        for (auto consumer = stack.rbegin(); consumer != stack.rend(); ++consumer)
            if ((*consumer)->HandleAndroidBackButtonPressed())
                return true;
        return false;
    }

    std::unique_ptr<Engine::UI::UISystem> interfaceSystem;
    Engine::UI::Canvas* canvas = nullptr;
    Brindell::Zintar2::Game::ResultScreens screens;
    Brindell::Zintar2::FrontEnd::MoneyManager* money = nullptr;
    Brindell::Zintar2::FrontEnd::DailyRewardManager* gift = nullptr;
};

} // namespace ZtTest
