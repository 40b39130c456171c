// The keyboard test controller: each key drives its part of the scene, and of two keys pressed in one
// frame only the first rule applies.
#include "tests/game/play/PlayFixture.h"

#include "engine/animation/Animator.h"
#include "engine/device/Input.h"
#include "game/app/BackgroundManager.h"
#include "game/devtools/TestInput/InputTestController.h"
#include "game/frontend/LevelsManager.h"
#include "game/play/cube/MainCharacterController.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::BackgroundManager;
using Brindell::Zintar2::Character::MainCharacterController;

namespace
{
// The level select's carousel, counting the moves it is asked for.
class CountingCarousel : public Brindell::Zintar2::FrontEnd::LevelsManager
{
  public:
    // The callback is dropped, so nothing that waits for the end of a move would go on; the tests
    // here only count the requests.
    void GotoNextItem(std::function<void()>) override { ++*nextItems; }
    // Points at the fixture's counter and has to be set before the first move, since the override
    // dereferences it unchecked.
    int* nextItems = nullptr;
};

class TestInput : public ZtTest::PlayFixture
{
  protected:
    TestInput()
    {
        // Input state is static and outlives a test, so it is cleared here and again in the
        // destructor; a key left down by one test would otherwise count in the next.
        Engine::Input::Reset();
        background = BackgroundManager::Build();
        Engine::GameObject* object = Engine::GameObject::Create("TestInput");
        controller = object->AddComponent<InputTestController>();
        auto* carousel = Engine::GameObject::Create("Levels")->AddComponent<CountingCarousel>();
        carousel->nextItems = &nextItems;
        for (int index = 0; index < 2; ++index)
        {
            // Two characters, so that a key acting on only the first one found would fail the
            // second test.
            Engine::GameObject* character = Engine::GameObject::Create("Character");
            animators.push_back(character->AddComponent<Engine::Animator>());
            character->AddComponent<MainCharacterController>();
        }
        manager->OnMovingPlayer.Subscribe([this] { ++moves; });
    }
    ~TestInput() override { Engine::Input::Reset(); }

    // One frame in which these keys went down: named keys, or letters by their character code.
    void Press(std::vector<Engine::Key> _keys, std::vector<char> _letters = {})
    {
        // Every key goes down before the single BeginFrame, so the controller meets them all in
        // the same frame; a frame between them would let each rule apply in turn.
        for (Engine::Key key : _keys)
            Engine::Input::HandleEvent({.type = Engine::InputEventType::KeyDown, .key = key});
        for (char letter : _letters)
            Engine::Input::HandleEvent(
                {.type = Engine::InputEventType::KeyDown, .key = Engine::Key::Other, .keyCode = letter});
        Engine::Input::BeginFrame();
        RunFrames(1);
        for (Engine::Key key : _keys)
            Engine::Input::HandleEvent({.type = Engine::InputEventType::KeyUp, .key = key});
        // A second BeginFrame takes in the releases, so the next call starts with the named keys
        // up and can press the same one again.
        Engine::Input::BeginFrame();
    }
    float Forward(std::size_t _index) const
    {
        // The index follows the order in which the constructor created the characters.
        return animators[_index]->GetFloat(MainCharacterController::FORWARD_PARAMETER);
    }

    BackgroundManager* background = nullptr;
    InputTestController* controller = nullptr;
    std::vector<Engine::Animator*> animators;
    int nextItems = 0;
    int moves = 0;
};
} // namespace

TEST_F(TestInput, OfTwoKeysInOneFrameOnlyTheFirstRuleApplies)
{
    Start("l1");
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->isInGame; }));
    // Guards the check further down: were the alpha already 0.5, that check would pass without any
    // change of backdrop.
    ASSERT_NE(background->CurrentParticleColor().a, 0.5f);
    // The rule for 'b' comes before the arrow's, so the backdrop changes and no swipe is made.
    Press({Engine::Key::Up}, {'b'});
    EXPECT_EQ(moves, 0) << "no swipe";
    Press({Engine::Key::Up});
    EXPECT_EQ(moves, 1) << "an arrow alone swipes as a player would";
    // The new backdrop's particles end half transparent.
    Seconds(2.0);
    EXPECT_EQ(background->CurrentParticleColor().a, 0.5f);

    // Here 'r' wins over 'n', so the carousel gets no request until 'n' is pressed alone.
    Press({}, {'r', 'n'});
    EXPECT_EQ(nextItems, 0);
    Press({}, {'n'});
    EXPECT_EQ(nextItems, 1);
}

TEST_F(TestInput, IStopsEveryCharacterAndRMakesThemRun)
{
    // Running comes first, so that the later 0 is the work of 'i' and not the parameter's starting
    // value.
    Press({}, {'r'});
    EXPECT_EQ(Forward(0), 1.0f);
    EXPECT_EQ(Forward(1), 1.0f);
    Press({}, {'i'});
    EXPECT_EQ(Forward(0), 0.0f);
    EXPECT_EQ(Forward(1), 0.0f);
    EXPECT_EQ(nextItems, 0);
    EXPECT_EQ(moves, 0);
}
