// The popup over the blurred scene: its buttons and keys, its fades on real time, its one answer per
// caller, its pause, and the blur registry behind it.
#include "tests/game/app/BootFixture.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/KawaseBlur.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/PopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZtTest;
using Brindell::Zintar2::App::KawaseBlur;
using Brindell::Zintar2::App::KawaseBlurManager;
using Brindell::Zintar2::App::PopupManager;

namespace
{
// Boots the whole game for each test, since the popup, the blur and the input they react to are
// wired together at boot. Answers are collected as text, such as "Hello:ok", so one comparison
// checks who was told, what, in which order and how often.
class Popup : public BootFixture
{
  protected:
    Popup()
    {
        // Both managers keep static state, so what an earlier test left is cleared before the boot
        // builds a new popup.
        PopupManager::Reset();
        KawaseBlurManager::Reset();
        Boot();
        // Past the loading screen.
        FramesUntil([] { return !RootManager::Instance()->IsLoading(); });
        // A few more frames, so that the tests start from a settled scene.
        RunFrames(10);
        view = PopupManager::Instance();
    }
    ~Popup() override
    {
        // The callbacks of a popup still open or waiting hold a pointer to this fixture, so the
        // manager is reset before `answers` is destroyed.
        PopupManager::Reset();
        KawaseBlurManager::Reset();
        Brindell::Platforms::FPSProfiler::SetIsInLowPowerMode(false);
    }

    // Shows a popup whose answers go to `answers`.
    void Show(std::string _title, std::string _cancel = "", std::string _third = "", bool _pause = false)
    {
        PopupManager::Popup popup;
        // Copied, not moved, because the description and the callback below still need the title.
        popup.title = _title;
        popup.description = "Some words about " + _title;
        popup.okLabel = "OK";
        popup.cancelLabel = std::move(_cancel);
        popup.thirdLabel = std::move(_third);
        popup.pause = _pause;
        popup.onClosed = [this, _title](bool _ok) { answers.push_back(_title + (_ok ? ":ok" : ":cancel")); };
        PopupManager::Show(std::move(popup));
    }
    Engine::HeadlessBackend& Backend()
    {
        // The cast is unchecked: it holds because the tests run on the headless backend, whose
        // queue and clock the helpers below need.
        return static_cast<Engine::HeadlessBackend&>(application->GetBackend());
    }
    // Queues a press and its release 0.01 s later, then runs two frames so that the interface can
    // react. Those two frames count towards any fade the key has started.
    void Key(Engine::Key _key)
    {
        Engine::InputEvent down;
        down.type = Engine::InputEventType::KeyDown;
        down.key = _key;
        down.time = Backend().NowSeconds();
        Backend().Enqueue(down);
        Engine::InputEvent up = down;
        up.type = Engine::InputEventType::KeyUp;
        up.time += 0.01;
        Backend().Enqueue(up);
        RunFrames(2);
    }
    // A click (or a tap of finger 0) at the middle of the button, in screen pixels.
    void Click(const Engine::UI::Button& _button, int _pointer = -1)
    {
        const Engine::UI::Canvas* canvas = _button.Element().OwnerCanvas();
        // The rectangle is in canvas units while pointer events are in pixels, hence the scale
        // factor.
        const glm::vec2 at = _button.Element().WorldRect().Center() * canvas->ScaleFactor();
        // A press and a release get a frame each, so one click takes two frames. The position is
        // worked out once, before the press, and both events use it.
        for (auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
        {
            Engine::InputEvent event;
            event.type = type;
            event.pointerId = _pointer;
            event.x = at.x;
            event.y = at.y;
            event.time = Backend().NowSeconds();
            Backend().Enqueue(event);
            RunFrames(1);
        }
    }
    // Real seconds of frames, whatever the time scale.
    void Wait(float _seconds) { RunFrames(static_cast<int>(_seconds * 30.0f + 0.5f)); }

    // Borrowed from the manager, and no longer to be used after its reset.
    PopupManager* view = nullptr;
    std::vector<std::string> answers;
};
} // namespace

TEST_F(Popup, APopupWithOnlyOkShowsOnlyItAndTheBackButtonPressesIt)
{
    ASSERT_NE(view, nullptr);
    Show("Hello");
    EXPECT_TRUE(view->okButton->Element().ActiveSelf());
    EXPECT_FALSE(view->cancelButton->Element().ActiveSelf());
    EXPECT_FALSE(view->thirdButton->Element().ActiveSelf());
    EXPECT_FALSE(view->image->Element().ActiveSelf());
    EXPECT_EQ(view->titleText->Text(), "Hello");
    // 0.3 s is nine frames, enough for the fade to finish; the tests below use the same wait
    // before they press anything.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1.0f);
    // With no cancel button to press, Escape falls to OK. The two frames inside Key are too few
    // for the fade, so the answer must still be missing below.
    Key(Engine::Key::Escape);
    EXPECT_TRUE(answers.empty()) << "told after the fade";
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"Hello:ok"});
    EXPECT_FALSE(PopupManager::IsShown());
    EXPECT_EQ(view->canvasGroup->alpha, 0.0f);
    // An invisible popup that still blocked raycasts would swallow the clicks meant for the screen
    // behind it.
    EXPECT_FALSE(view->canvasGroup->blocksRaycasts);
}

TEST_F(Popup, TheBackButtonPressesCancelWhenThereIsOneAndTheAnswerComesOnceAfterTheFade)
{
    Show("Leave", "Stay");
    Wait(0.3f);
    Key(Engine::Key::Escape);
    // The second press lands during the fade that the first has started. It must neither restart
    // the closing nor add an answer.
    Key(Engine::Key::Escape);
    // Two frames for each key and three here: seven frames after the first press the caller has
    // still not been told.
    Wait(0.1f);
    EXPECT_TRUE(answers.empty());
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"Leave:cancel"});
    // Nothing shown any more: a further back press reaches no popup.
    Key(Engine::Key::Escape);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Popup, PressingOkTwiceQuicklyAnswersOnce)
{
    Show("Twice");
    Wait(0.3f);
    Click(*view->okButton);
    // The first click took two frames, so this one meets a popup that is already fading out.
    Click(*view->okButton);
    Wait(0.4f);
    EXPECT_EQ(answers, std::vector<std::string>{"Twice:ok"});
}

TEST_F(Popup, AMouseClickOrAFingerPressesTheButtonUnderIt)
{
    // -1 is the mouse and 0 the first finger; both must go the same way to the button.
    for (const int pointer : {-1, 0})
    {
        answers.clear();
        Show("Pointer", "No");
        Wait(0.3f);
        // Cancel is pressed and not OK, so the answer proves that the position decided, and not
        // the default button.
        Click(*view->cancelButton, pointer);
        Wait(0.3f);
        EXPECT_EQ(answers, std::vector<std::string>{"Pointer:cancel"}) << "pointer " << pointer;
    }
}

TEST_F(Popup, ReturnPressesOkOrTheButtonTheArrowsFocused)
{
    Show("Keys", "Cancel", "More");
    Wait(0.3f);
    // Nothing has the focus yet, so Return takes the default, OK.
    Key(Engine::Key::Return);
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"Keys:ok"});

    answers.clear();
    Show("Keys", "Cancel", "More");
    Wait(0.3f);
    // From the left: cancel, the third button, OK.
    const std::vector<Engine::UI::Button*> order = view->ShownButtons();
    ASSERT_EQ(order,
              (std::vector<Engine::UI::Button*>{view->cancelButton, view->thirdButton, view->okButton}));
    // With no focus to move from, the first arrow lands on OK and not on its neighbour.
    Key(Engine::Key::Left);
    EXPECT_EQ(interfaceSystem.Events().currentSelectedGameObject(), &view->okButton->Element());
    // Three more to the left: the third button, then cancel, then cancel again, since the focus
    // stops at the end of the row and does not wrap round.
    Key(Engine::Key::Left);
    Key(Engine::Key::Left);
    Key(Engine::Key::Left);
    EXPECT_EQ(interfaceSystem.Events().currentSelectedGameObject(), &view->cancelButton->Element());
    EXPECT_TRUE(view->cancelButton->Element().FindChild("Focus")->ActiveSelf());
    // The same key that gave OK above now follows the focus, so the answer is cancel.
    Key(Engine::Key::Return);
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"Keys:cancel"});
    EXPECT_EQ(interfaceSystem.Events().currentSelectedGameObject(), nullptr)
        << "a hidden button keeps no focus";
}

TEST_F(Popup, ThePausingPopupRestoresTheTimeScaleItFoundAndFadesOnRealTime)
{
    // A scale other than 1 tells restoring the old value apart from simply setting it to 1.
    Engine::Time::timeScale = 0.5f;
    Show("Pause", "", "", true);
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    // Game time stands still here, so the alpha can reach 1 only if the fade runs on real time.
    // The extra 0.05 s keeps the check clear of the fade's last frame.
    Wait(PopupManager::FADE_DURATION + 0.05f);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1.0f);
    PopupManager::Close(true);
    Wait(PopupManager::FADE_DURATION + 0.05f);
    EXPECT_EQ(answers, std::vector<std::string>{"Pause:ok"});
    EXPECT_EQ(Engine::Time::timeScale, 0.5f);
    // Put back by hand, as the time scale is global and this test has changed it itself.
    Engine::Time::timeScale = 1.0f;
}

TEST_F(Popup, TheThirdButtonIsToldEachTimeAndNeverCloses)
{
    int thirds = 0;
    // The handler holds a reference to the local counter, so it must be unsubscribed before the
    // test returns.
    const auto subscription = PopupManager::OnThirdButtonClicked().Subscribe([&] { ++thirds; });
    Show("Policy", "", "Read it");
    Wait(0.3f);
    // Both clicks have to be counted, unlike those on OK, where the first one closes the popup and
    // the second is lost.
    Click(*view->thirdButton);
    Click(*view->thirdButton);
    Wait(0.3f);
    EXPECT_EQ(thirds, 2);
    EXPECT_TRUE(PopupManager::IsShown());
    EXPECT_TRUE(answers.empty());
    PopupManager::OnThirdButtonClicked().Unsubscribe(subscription);
}

TEST_F(Popup, APopupAskedForWhileOneIsOpenWaitsAndEachCallerGetsItsOwnAnswer)
{
    Show("First", "No");
    Wait(0.3f);
    Show("Second");
    // The first stays as it is.
    EXPECT_EQ(view->titleText->Text(), "First");
    // The second request is queued; showing it at once would take the first caller's popup away
    // before it was answered.
    EXPECT_EQ(PopupManager::WaitingCount(), 1u);
    // The Part's pattern, subscribing after Show: it is for the popup asked for last.
    std::vector<bool> late;
    // Bound to "Second", the request made last, although "First" is the one on the screen. Closing
    // "First" with false must therefore leave `late` empty.
    PopupManager::OncePopupClosed([&](bool _ok) { late.push_back(_ok); });
    PopupManager::Close(false);
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"First:cancel"});
    EXPECT_TRUE(late.empty());
    // The one wait covers both the fade of the first popup and the change to the next in the
    // queue.
    EXPECT_EQ(view->titleText->Text(), "Second");
    Wait(0.3f);
    PopupManager::Close(true);
    Wait(0.3f);
    EXPECT_EQ(answers, (std::vector<std::string>{"First:cancel", "Second:ok"}));
    // A single entry: the one-time callback is told of its own popup, with that popup's answer.
    EXPECT_EQ(late, std::vector<bool>{true});
}

TEST_F(Popup, TwoPausingPopupsLeaveTheGameRunningOnceBothAreClosed)
{
    Show("One", "", "", true);
    Show("Two", "", "", true);
    for (int closed = 0; closed < 2; ++closed)
    {
        // In the second round this runs after "One" has gone, and time must still be stopped, now
        // for "Two". If "Two" had taken that stopped scale for the one to restore, the game would
        // stay at 0 in the end.
        EXPECT_EQ(Engine::Time::timeScale, 0.0f);
        Wait(0.3f);
        PopupManager::Close(true);
        Wait(0.3f);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"One:ok", "Two:ok"}));
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
}

TEST_F(Popup, APopupHiddenWithoutAButtonAnswersCancelSoItsCallerGoesOn)
{
    Show("Gone");
    Wait(0.3f);
    // Goes past the buttons and past Close. The caller must still be told, since it may be waiting
    // for the answer before it goes on, and cancel is the answer that agrees to nothing.
    view->Hide(false);
    Wait(0.3f);
    EXPECT_EQ(answers, std::vector<std::string>{"Gone:cancel"});
    EXPECT_FALSE(PopupManager::IsShown());
}

TEST_F(Popup, RightToLeftTextMirrorsTheRowOfButtons)
{
    Show("Row", "Cancel", "More");
    // Marking the OK label alone is enough to turn the whole row, from cancel, third, OK to OK,
    // third, cancel.
    view->okButtonText->isRightToLeftText = true;
    EXPECT_EQ(view->ShownButtons(),
              (std::vector<Engine::UI::Button*>{view->okButton, view->thirdButton, view->cancelButton}));
}

TEST_F(Popup, TheBlurTurnsOnAtTheNextFrameAndStaysOffInLowPowerMode)
{
    // Relies on the blur being the first feature in the pipeline; if it is not, the cast gives
    // null and the test stops at the next line.
    auto* blur = dynamic_cast<KawaseBlur*>(pipeline.Features().front().get());
    ASSERT_NE(blur, nullptr);
    EXPECT_FALSE(blur->IsActive());
    Show("Blurred");
    EXPECT_FALSE(blur->IsActive()) << "applied at the next frame";
    RunFrames(1);
    EXPECT_TRUE(blur->IsActive());
    EXPECT_TRUE(view->blurBackground->ActiveSelf());
    // Half opaque over the blur, but 0.85 where the blur is off: the plain veil has to hide more
    // of the scene by itself.
    EXPECT_FLOAT_EQ(view->colorBackground->color.a, 0.5f);

    Brindell::Platforms::FPSProfiler::SetIsInLowPowerMode(true);
    KawaseBlurManager::RegisterConsumer(view); // a change of the registry re-applies the state
    RunFrames(1);
    EXPECT_FALSE(blur->IsActive());
    EXPECT_FALSE(view->blurBackground->ActiveSelf());
    EXPECT_FLOAT_EQ(view->colorBackground->color.a, 0.85f);

    // Lifted before closing, so the blur found off at the end is off for want of a consumer and
    // not because of low power.
    Brindell::Platforms::FPSProfiler::SetIsInLowPowerMode(false);
    PopupManager::Close(true);
    Wait(0.3f);
    // Closing also removes the registration made by hand above, so registering the same view twice
    // leaves nothing behind.
    EXPECT_TRUE(KawaseBlurManager::Consumers().empty());
    EXPECT_FALSE(blur->IsActive());
}

TEST_F(Popup, APopupWithoutTheBlurShowsThePlainVeil)
{
    // Built by hand because the fixture's Show has no parameter for the blur.
    PopupManager::Popup popup;
    popup.title = "Plain";
    popup.okLabel = "OK";
    popup.withBlurredBackground = false;
    PopupManager::Show(std::move(popup));
    RunFrames(1);
    EXPECT_TRUE(KawaseBlurManager::Consumers().empty());
    EXPECT_FALSE(view->blurBackground->ActiveSelf());
    EXPECT_FLOAT_EQ(view->colorBackground->color.a, 0.85f);
}

// A label too long for its button goes on two lines, larger than one squeezed line would be, with the
// first words on top, in either direction; a short one stays on one line at its full size.
TEST_F(Popup, ALongButtonLabelTakesTwoLinesWithItsFirstWordsOnTop)
{
    const std::string longLabel = "Don't tell me again";
    Show("Long", longLabel, "More");
    // The label is broken and sized when it is laid out, so a frame has to run before the text is
    // read.
    RunFrames(1);
    const std::string& shown = view->cancelButtonText->Text();
    ASSERT_NE(shown.find('\n'), std::string::npos) << shown;
    // Looking backwards from position 0 can match only at the start, so a result of 0 means that
    // the first line begins with this word.
    EXPECT_EQ(shown.substr(0, shown.find('\n')).rfind("Don't", 0), 0u) << shown;
    // Smaller than the full 46 but above 30: breaking the line has to gain size over squeezing it
    // into one.
    EXPECT_GT(view->cancelButtonText->fontSize, 30.0f);
    EXPECT_EQ(view->okButtonText->Text(), "OK");
    EXPECT_FLOAT_EQ(view->okButtonText->fontSize, 46.0f);
    // Without this the next Show would only join the queue, and the old label would be checked a
    // second time.
    view->Close(false);
    Wait(0.3f);

    // A right-to-left label as the language's own setter leaves it: in reading order, turned line by line
    // when it is laid out.
    Show("Long", longLabel, "More");
    // The flag and the text are both set before the frame that lays them out, so the line break is
    // worked out for right-to-left text.
    view->cancelButtonText->isRightToLeftText = true;
    view->cancelButtonText->SetText(longLabel + " ");
    RunFrames(1);
    const std::string& mirrored = view->cancelButtonText->Text();
    ASSERT_NE(mirrored.find('\n'), std::string::npos) << mirrored;
    // Turning the whole string at once would bring the last words to the top line; turned line by
    // line, the first words stay there.
    EXPECT_EQ(mirrored.substr(0, mirrored.find('\n')).rfind("Don't", 0), 0u) << mirrored;
    view->Close(false);
    Wait(0.3f);
}
