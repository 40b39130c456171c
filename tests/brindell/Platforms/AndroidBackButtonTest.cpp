// The back-button stack: newest consumer first, snapshots per press, and consumers that leave.
#include "PlatformTestDevice.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Brindell::Platforms;
using ZtTest::PretendDevice;

namespace
{
// Writes its name to a journal shared by the screens of a test, so the journal's text is the order
// in which they were asked.
struct Screen : IAndroidBackButtonConsumer
{
    Screen(std::string _name, std::string& _journal, bool _takes)
        : name(std::move(_name)), journal(_journal), takes(_takes)
    {
    }
    bool HandleAndroidBackButtonPressed() override
    {
        // Written before the callback, so that a screen whose callback throws still appears in the
        // journal.
        journal += name;
        if (onPress)
            onPress();
        // Reads a member after the callback has returned, so a callback may destroy other screens
        // but not its own.
        return takes;
    }
    std::string name;
    std::string& journal;
    bool takes;
    std::function<void()> onPress;
};

// The consumer stack and the manager are static and outlive each test, so the fixture empties them
// both before and after.
class BackButtonStack : public ::testing::Test
{
  protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        // Reads the list anew in each round, since unregistering changes it. The loop ends because
        // the consumer at the back leaves the list each time.
        while (!AndroidBackButtonManager::RegisteredConsumers().empty())
            AndroidBackButtonManager::UnregisterConsumer(
                AndroidBackButtonManager::RegisteredConsumers().back());
        AndroidBackButtonManager::DestroyInstance();
    }
    void Press()
    {
        // A manager comes into being when a consumer is registered, so tests register before they
        // press. A failed assertion here leaves this helper, not the calling test.
        ASSERT_NE(AndroidBackButtonManager::Instance(), nullptr);
        AndroidBackButtonManager::Instance()->Update(true);
    }
    // As a member it is constructed before SetUp runs, so the pretended platform is already in
    // place when the stack is first cleared.
    PretendDevice device{Platform::Android, "", {1080, 2340, 400.0f, 400.0f}};
    std::string journal;
};
} // namespace

TEST_F(BackButtonStack, PressesGoNewestFirstAndStopAtTheFirstTaker)
{
    Screen a("A", journal, true), b("B", journal, false), c("C", journal, false);
    for (Screen* screen : {&a, &b, &c})
        AndroidBackButtonManager::RegisterConsumer(screen);
    // None of the newer two takes the press, so it travels from C through B down to A.
    Press();
    EXPECT_EQ(journal, "CBA");
    journal.clear();
    // Changed without registering again: the answer is asked for at each press, and now A is no
    // longer reached.
    b.takes = true;
    Press();
    EXPECT_EQ(journal, "CB");
    journal.clear();
    // A frame without the button asks nobody, not even a consumer that would take the press.
    AndroidBackButtonManager::Instance()->Update(false);
    EXPECT_EQ(journal, "");
}

TEST_F(BackButtonStack, RegisteringAgainMovesAConsumerToTheTop)
{
    Screen a("A", journal, false), b("B", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&a);
    AndroidBackButtonManager::RegisterConsumer(&b);
    // The old entry is moved, not doubled, so the stack keeps two entries and A is asked once per
    // press, ahead of B.
    AndroidBackButtonManager::RegisterConsumer(&a);
    EXPECT_EQ(AndroidBackButtonManager::RegisteredConsumers().size(), 2u);
    Press();
    EXPECT_EQ(journal, "AB");
}

TEST_F(BackButtonStack, ChangesMadeWhileHandlingShowFromTheNextPress)
{
    Screen a("A", journal, false), b("B", journal, false), c("C", journal, false), d("D", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&a);
    AndroidBackButtonManager::RegisterConsumer(&b);
    AndroidBackButtonManager::RegisterConsumer(&c);
    // C removes itself and adds D in the middle of a press. That press goes on with the consumers
    // it started with, so B and A are still asked and D is not.
    c.onPress = [&]
    {
        AndroidBackButtonManager::UnregisterConsumer(&c);
        AndroidBackButtonManager::RegisterConsumer(&d);
    };
    Press();
    EXPECT_EQ(journal, "CBA");
    journal.clear();
    Press();
    // D is now the newest and C is gone, as the list stands after the first press.
    EXPECT_EQ(journal, "DBA");
}

TEST_F(BackButtonStack, ADestroyedConsumerIsNeverAskedAgain)
{
    Screen a("A", journal, false);
    auto b = std::make_unique<Screen>("B", journal, false);
    auto c = std::make_unique<Screen>("C", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&a);
    AndroidBackButtonManager::RegisterConsumer(b.get());
    AndroidBackButtonManager::RegisterConsumer(c.get());
    // C closes B's screen for good while this press is dispatched.
    c->onPress = [&] { b.reset(); };
    Press();
    // B was registered when the press began, but it must be skipped: calling it would use a
    // destroyed object. A, further down, is still asked.
    EXPECT_EQ(journal, "CA");
    c.reset();
    journal.clear();
    Press();
    EXPECT_EQ(journal, "A");
    // Neither B nor C was unregistered by hand; destroying them is enough to take them off the
    // stack.
    EXPECT_EQ(AndroidBackButtonManager::RegisteredConsumers().size(), 1u);
}

TEST_F(BackButtonStack, AFailingConsumerEndsThePressButNotTheNext)
{
    Screen a("A", journal, false), b("B", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&a);
    AndroidBackButtonManager::RegisterConsumer(&b);
    // The exception must not leave Update. It is logged with its message and ends the press, so A
    // is not asked.
    b.onPress = [&] { throw std::runtime_error("broken screen"); };
    Engine::LogCapture log;
    Press();
    EXPECT_EQ(journal, "B");
    EXPECT_TRUE(log.Contains("broken screen"));
    // The failing screen stays registered, so once its callback is gone it answers first again.
    b.onPress = nullptr;
    journal.clear();
    Press();
    EXPECT_EQ(journal, "BA");
}

TEST_F(BackButtonStack, ADestroyedManagerIsRecreatedWithTheSameStack)
{
    Screen a("A", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&a);
    // Destroys the manager but not the list of consumers. Registering B creates a new manager,
    // which finds A still below it.
    AndroidBackButtonManager::DestroyInstance();
    Screen b("B", journal, false);
    AndroidBackButtonManager::RegisterConsumer(&b);
    Press();
    EXPECT_EQ(journal, "BA");
}

TEST(BackButtonWithoutABackKey, ConsumersAreRecordedButNoManagerExists)
{
    PretendDevice device(Platform::iOS);
    std::string journal;
    Screen a("A", journal, true);
    // Removes a manager that an earlier test may have left, so the null check below speaks for
    // this platform alone.
    AndroidBackButtonManager::DestroyInstance();
    AndroidBackButtonManager::RegisterConsumer(&a);
    EXPECT_EQ(AndroidBackButtonManager::Instance(), nullptr);
    EXPECT_EQ(AndroidBackButtonManager::RegisteredConsumers().size(), 1u);
    AndroidBackButtonManager::SendAppToBackground();
    EXPECT_EQ(device.tasksMovedToBack, 0);
    // Done by hand because this test does not use the fixture, and the static list would carry the
    // pointer into later tests.
    AndroidBackButtonManager::UnregisterConsumer(&a);
}

TEST(BackButtonOnADesktop, EscapeIsTheBackButtonButNothingGoesToTheBackground)
{
    PretendDevice device(Platform::Linux);
    std::string journal;
    Screen a("A", journal, true);
    AndroidBackButtonManager::DestroyInstance();
    AndroidBackButtonManager::RegisterConsumer(&a);
    ASSERT_NE(AndroidBackButtonManager::Instance(), nullptr);
    // The manager is driven directly here; the test at the end of the file sends a real key event
    // through an application.
    AndroidBackButtonManager::Instance()->Update(true);
    EXPECT_EQ(journal, "A");
    AndroidBackButtonManager::SendAppToBackground();
    EXPECT_EQ(device.tasksMovedToBack, 0);
    AndroidBackButtonManager::UnregisterConsumer(&a);
    AndroidBackButtonManager::DestroyInstance();
}

TEST(BackButtonOnAndroid, SendingToTheBackgroundMovesTheTask)
{
    // No consumer and no manager are needed: the call depends on the platform, here the one where
    // the task is moved.
    PretendDevice device(Platform::Android);
    AndroidBackButtonManager::SendAppToBackground();
    EXPECT_EQ(device.tasksMovedToBack, 1);
}

TEST_F(BackButtonStack, TheEscapeKeyOfEveryNewApplicationReachesTheStack)
{
    Screen a("A", journal, true);
    // One application after the other in the same place, as tests and tools make them.
    for (int run = 0; run < 3; ++run)
    {
        SCOPED_TRACE(run);
        // The optional builds the application in place and destroys it at the end of the round,
        // before the next one starts, so two never exist at once.
        std::optional<Engine::Application> application(std::in_place,
                                                       std::make_unique<Engine::HeadlessBackend>());
        application->Start();
        AndroidBackButtonManager::RegisterConsumer(&a);
        Engine::InputEvent escape;
        escape.type = Engine::InputEventType::KeyDown;
        escape.key = Engine::Key::Escape;
        // The cast is unchecked and holds because the application was given a HeadlessBackend just
        // above.
        auto& backend = static_cast<Engine::HeadlessBackend&>(application->GetBackend());
        // Stamped with the backend's own clock, so the event belongs to the time line the
        // application runs on.
        escape.time = backend.NowSeconds();
        backend.Enqueue(escape);
        application->RunFrames(2);
        // Two frames ran but one key press was queued, so the name must appear once. A repeat
        // would mean that the press was still seen in the second frame.
        EXPECT_EQ(journal, "A");
        journal.clear();
        // The manager is not destroyed between rounds, so the next application has to reach the
        // stack without such a reset.
        AndroidBackButtonManager::UnregisterConsumer(&a);
    }
}
