// The developer shortcut engine: panels per platform, the launch state, the keyboard, the repeat
// rule and the sorting of commands.
#include "tests/brindell/Platforms/PlatformTestDevice.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/devtools/DebugShortcuts/ButtonDebugShortcutList.h"
#include "game/devtools/DebugShortcuts/DebugShortcutList.h"
#include "game/devtools/DebugShortcuts/DebugShortcuts.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Brindell::DebugTools;
using Brindell::Platforms::PlatformGroup;
using Engine::Key;

namespace
{
// The button template of the tests: a button with its label one level down.
Engine::UI::UIElement* MakeButton(Engine::UI::UIElement& _container)
{
    // The new element is a child of the container it is given, so panels that share one container
    // pile their buttons up in it.
    Engine::UI::UIElement& element = _container.AddChild("Button");
    element.AddComponent<Engine::UI::Button>();
    element.AddChild("Text").AddComponent<Engine::UI::Label>();
    return &element;
}

// Relies on the shape MakeButton gives a button: a child named "Text" that carries the label.
// Change the two together.
std::string LabelOf(const Engine::UI::Button& _button)
{
    return _button.Element().FindChild("Text")->GetComponent<Engine::UI::Label>()->Text();
}

// Opens the abstract parts of the menu to the tests. The commands wait in toFill until the menu
// asks for them through FillShortcutList, so toFill has to be set before the menu's object is
// activated.
class TestMenu : public DebugShortcuts
{
  public:
    std::vector<Shortcut> toFill;
    void Sort() { SortShortuctList(); }

  protected:
    void FillShortcutList() override { shortcuts = toFill; }
};

// Keeps each test apart from the user's real preferences and from keys left held by an earlier
// test. Developer mode is switched on anew for every test, so a test that turns it off does not
// affect the next one here.
class DeveloperShortcuts : public EngineFixture
{
  protected:
    DeveloperShortcuts()
    {
        // The folder is redirected before the preferences are reloaded, so that the reload reads
        // from the temporary folder.
        Engine::UserFolders::SetOverride(m_folder.Path());
        Engine::PlayerPrefs::Reload();
        Engine::Input::Reset();
        DeveloperMode::SetOn(true);
    }
    ~DeveloperShortcuts() override
    {
        Engine::Input::Reset();
        // The override goes first and the reload second, so values written by the test do not stay
        // in memory. The temporary folder still exists here, because members are destroyed after
        // the destructor's body.
        Engine::UserFolders::SetOverride({});
        Engine::PlayerPrefs::Reload();
    }

    // The object is inactive while the component is added and its fields are set, then activated,
    // so the menu starts with its commands and holder in place. Adding the component to an active
    // object would start it with an empty list.
    TestMenu& MakeMenu(std::vector<Shortcut> _shortcuts, Engine::GameObject* _holder = nullptr)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Menu");
        object->SetActive(false);
        TestMenu* menu = object->AddComponent<TestMenu>();
        menu->toFill = std::move(_shortcuts);
        menu->shortcutListsHolder = _holder;
        object->SetActive(true);
        return *menu;
    }

    // One frame in which the given keys are held; only keys not held the frame before went down.
    void Frame(std::vector<Key> _held)
    {
        // Releases are sent before presses, and only for keys missing from the new list.
        // Frame({Tab}) followed by Frame({Tab, F2}) sends a single event, F2 down; a following
        // Frame({}) sends two releases.
        for (Key key : m_held)
            if (std::find(_held.begin(), _held.end(), key) == _held.end())
                Engine::Input::HandleEvent(
                    Engine::InputEvent{.type = Engine::InputEventType::KeyUp, .key = key});
        // Keys that are new in the same frame go down in the order in which the caller lists them.
        for (Key key : _held)
            if (std::find(m_held.begin(), m_held.end(), key) == m_held.end())
                Engine::Input::HandleEvent(
                    Engine::InputEvent{.type = Engine::InputEventType::KeyDown, .key = key});
        m_held = _held;
        // All events of the frame are handed over before the input frame begins, and the menu runs
        // after that, so it sees the presses in the very frame they belong to.
        Engine::Input::BeginFrame();
        RunFrames(1);
    }

    // The counter is captured by reference and must outlive the command. An empty chord makes a
    // command that no key starts.
    static Shortcut Counting(std::string _name, int& _calls, std::vector<Key> _chord = {},
                             PlatformGroup _groups = PlatformGroup::None,
                             std::optional<std::string> _category = {})
    {
        return Shortcut(
            std::move(_category), std::move(_name), [&_calls] { ++_calls; }, nullptr, nullptr, _groups, 0.0f,
            std::move(_chord));
    }

    ZtTest::TempDir m_folder;
    // The keys of the previous call to Frame, against which the next call works out its presses
    // and releases.
    std::vector<Key> m_held;
};

// The four bits together give 15, so a command with this value passes the platform check on
// whichever of these groups the tests run.
const PlatformGroup EVERY_GROUP = static_cast<PlatformGroup>(1 | 2 | 4 | 8);
} // namespace

// Runs the same commands through button panels and text panels. Seven commands suit this platform:
// button panels take a third of them, rounded up to 3, which gives 3, 3 and 1; text panels take 4
// and then 3.
TEST_F(DeveloperShortcuts, PanelsShareTheCommandsOfThisPlatform)
{
    int calls = 0;
    std::vector<Shortcut> shortcuts;
    for (int i = 0; i < 7; ++i)
        shortcuts.push_back(Counting("cmd" + std::to_string(i), calls, {}, EVERY_GROUP));
    // Placed in the middle and not at an end, so the filter must drop it before the commands are
    // shared out. Were it still counted, eight commands would fill the button panels as 3, 3 and
    // 2.
    shortcuts.insert(shortcuts.begin() + 3, Counting("phone only", calls, {Key::F2}, PlatformGroup::Mobile));

    struct Case
    {
        bool textPanels;
        std::vector<std::size_t> sizes;
    };
    for (const Case& row : {Case{false, {3, 3, 1}}, Case{true, {4, 3}}})
    {
        // Declared inside the loop and referred to by the model and its clones, so those objects
        // have to be destroyed before the end of each pass.
        Engine::UI::UIElement container("Container");
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        Engine::GameObject* object = Engine::GameObject::Create("Menu");
        object->SetActive(false);
        TestMenu* menu = object->AddComponent<TestMenu>();
        menu->toFill = shortcuts;
        menu->shortcutListsHolder = holder;
        // The model panel, switched off beside the holder: every panel is a clone of it.
        Engine::GameObject* model = Engine::GameObject::Create("Panel");
        model->SetActive(false);
        if (row.textPanels)
            menu->shortcutListPrefab.defaultValue = model->AddComponent<DebugShortcutList>();
        else
        {
            auto* buttons = model->AddComponent<ButtonDebugShortcutList>();
            buttons->panelElement = &container;
            buttons->shortcutButtonPrefab = &MakeButton;
            menu->shortcutListPrefab.defaultValue = buttons;
        }
        // Activation is what builds the panels, so the template and the holder must be set by now.
        object->SetActive(true);
        std::vector<AbstractDebugShortcutList*> panels;
        for (int i = 0; i < holder->GetTransform().GetChildCount(); ++i)
            panels.push_back(holder->GetTransform()
                                 .GetChild(i)
                                 ->GetGameObject()
                                 .GetComponent<AbstractDebugShortcutList>());
        EXPECT_FALSE(model->IsActiveSelf()) << "the model stays switched off";

        std::vector<std::size_t> sizes;
        std::string listed;
        for (AbstractDebugShortcutList* panel : panels)
        {
            if (auto* text = dynamic_cast<DebugShortcutList*>(panel))
            {
                // A text panel is measured by its line breaks: each command adds one line to
                // keyText, even when it has no chord.
                sizes.push_back(
                    static_cast<std::size_t>(std::count(text->keyText.begin(), text->keyText.end(), '\n')));
                listed += text->actionText;
            }
            else
            {
                const auto* buttons = static_cast<ButtonDebugShortcutList*>(panel);
                // Button labels are joined in the form text panels use, so one search below serves
                // both kinds.
                for (const Engine::UI::Button* button : buttons->Buttons())
                    listed += LabelOf(*button) + " :\r\n";
                sizes.push_back(buttons->Buttons().size());
            }
        }
        EXPECT_EQ(sizes, row.sizes);
        if (!row.textPanels)
        {
            EXPECT_EQ(container.Children().size(), 7u) << "the panels' buttons share the model's container";
        }
        EXPECT_EQ(listed.find("phone only"), std::string::npos);
        EXPECT_FALSE(holder->IsActiveSelf()) << "the panels start hidden";

        // Destroyed at once, because only one menu may exist at a time: a menu left from the first
        // row would make that of the second row remove itself.
        Engine::Object::DestroyImmediate(object);
        Engine::Object::DestroyImmediate(holder);
        Engine::Object::DestroyImmediate(model);
    }
}

TEST_F(DeveloperShortcuts, ThePanelsAreClonesOfTheRunningPlatformsTemplate)
{
    using Brindell::Platforms::Platform;
    using Brindell::Platforms::PlatformWithSubCategory;
    // Must come before the menu is activated, since the running platform decides which template is
    // cloned.
    ZtTest::PretendDevice device(Platform::Android);
    int calls = 0;
    Engine::UI::UIElement container("Container");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::GameObject* textModel = Engine::GameObject::Create("TextPanel");
    textModel->SetActive(false);
    Engine::GameObject* buttonModel = Engine::GameObject::Create("ButtonPanel");
    buttonModel->SetActive(false);
    auto* buttons = buttonModel->AddComponent<ButtonDebugShortcutList>();
    buttons->panelElement = &container;
    buttons->shortcutButtonPrefab = &MakeButton;

    Engine::GameObject* object = Engine::GameObject::Create("Menu");
    object->SetActive(false);
    TestMenu* menu = object->AddComponent<TestMenu>();
    menu->toFill = {Counting("one", calls, {}, EVERY_GROUP), Counting("two", calls, {}, EVERY_GROUP)};
    menu->shortcutListsHolder = holder;
    menu->shortcutListPrefab.defaultValue = textModel->AddComponent<DebugShortcutList>();
    // The two override lists are filled in step: the Android entry here belongs to the button
    // panel in the list below, while the text panel remains the default for other platforms.
    menu->shortcutListPrefab.platformOverrides = std::vector{PlatformWithSubCategory{Platform::Android}};
    menu->shortcutListPrefab.platformValueOverrides =
        std::vector<Engine::ObjectRef<AbstractDebugShortcutList>>{buttons};
    object->SetActive(true);

    // Two commands divided by three round up to 1 a panel, hence two panels.
    ASSERT_EQ(holder->GetTransform().GetChildCount(), 2) << "a third of the commands, rounded up, a panel";
    for (int i = 0; i < 2; ++i)
    {
        Engine::GameObject& panel = holder->GetTransform().GetChild(i)->GetGameObject();
        const auto* clone = panel.GetComponent<ButtonDebugShortcutList>();
        ASSERT_NE(clone, nullptr) << "the phone's template is cloned on a phone";
        // The template is switched off but its clones are switched on. Hiding is left to the
        // holder, so one switch shows or hides all panels together.
        EXPECT_TRUE(panel.IsActiveSelf());
        EXPECT_EQ(clone->Buttons().size(), 1u);
    }
    EXPECT_TRUE(buttons->Buttons().empty()) << "the template itself is left as it was";

    Engine::Object::DestroyImmediate(object);
    for (Engine::GameObject* made : {holder, textModel, buttonModel})
        Engine::Object::DestroyImmediate(made);
}

TEST_F(DeveloperShortcuts, AButtonRunsItsCommandThenClosesThePanelsAndOnlyPlainCommandsGetOne)
{
    int calls = 0;
    std::vector<std::string> trace;
    Shortcut plain(
        std::string("Meta"), "Plain", [&] { trace.push_back("command"); }, nullptr, nullptr, EVERY_GROUP);
    // Has only a callback that takes a number. A click has no number to pass on, so this command
    // gets no button.
    Shortcut valueOnly(
        std::nullopt, "Value only", nullptr, [&](float) { ++calls; }, nullptr, EVERY_GROUP);
    // Writes to the same trace as the command, so a single comparison shows both that each ran and
    // in which order.
    struct Handler : IDebugShortcutsVisibilityHandler
    {
        explicit Handler(std::vector<std::string>& _trace) : trace(_trace) {}
        void HideShortcuts() override { trace.push_back("hidden"); }
        void ShowShortcuts() override {}
        std::vector<std::string>& trace;
    } handler(trace);

    Engine::UI::UIElement panelElement("Panel");
    Engine::UI::UIElement container("Container");
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    auto* list = object->AddComponent<ButtonDebugShortcutList>();
    list->panelElement = &panelElement;
    // Checked before containerTransform is set, because the panel's own element is only the
    // fallback.
    EXPECT_EQ(list->ContainerTransform(), &panelElement) << "the panel's own element by default";
    list->containerTransform = &container;
    list->shortcutButtonPrefab = &MakeButton;
    // The command without a button comes first, so finding "Plain" at index 0 proves that the
    // other was skipped and not just placed later. The commands are passed by pointer and have to
    // outlive the list.
    list->InitShortcutList(handler, {&valueOnly, &plain});
    ASSERT_EQ(list->Buttons().size(), 1u);
    // The button shows the bare name, without the category "Meta", whereas a text panel adds the
    // category in brackets.
    EXPECT_EQ(LabelOf(*list->Buttons()[0]), "Plain");
    EXPECT_EQ(container.Children().size(), 1u);
    EXPECT_TRUE(panelElement.Children().empty());

    list->Buttons()[0]->onClick.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"command", "hidden"}));
    EXPECT_EQ(calls, 0);
    // A third, rounded up: 7 gives 3, and 1 still gives 1, so a lone command is not left without a
    // panel.
    EXPECT_EQ(list->GetShortcutCountPerInstance(7), 3);
    EXPECT_EQ(list->GetShortcutCountPerInstance(1), 1);
    Engine::Object::DestroyImmediate(object);
}

TEST_F(DeveloperShortcuts, NoMenuIsAuthorisedOutsideDeveloperMode)
{
    DeveloperMode::SetOn(false);
    int calls = 0;
    TestMenu& menu = MakeMenu({Counting("boost", calls, {Key::Tab, Key::F2}, EVERY_GROUP)});
    // Capturing starts before ForceActivate, because the refusal is reported during that call.
    Engine::LogCapture log;
    menu.ForceActivate();
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_FALSE(menu.IsDebugAuthorized());
    EXPECT_TRUE(log.Contains("developer mode is off"));
    // With activation refused, both routes are tried by keyboard: first the toggle chord Tab and
    // F12, then the command's own chord. The empty frames release the keys so that each chord is
    // pressed afresh.
    Frame({});
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F12});
    Frame({});
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F2});
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(DeveloperShortcuts, TextPanelsListEveryCommandWithItsChord)
{
    // Has no callback at all and is listed all the same: unlike a button panel, a text panel only
    // informs.
    Shortcut withCategory(std::string("Level"), "Win", nullptr, nullptr, nullptr, EVERY_GROUP, 0.0f,
                          {Key::Tab, Key::F5});
    Shortcut plain(
        std::nullopt, "Reset", [] {}, nullptr, nullptr, EVERY_GROUP);
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    DebugShortcutList* list = object->AddComponent<DebugShortcutList>();
    std::vector<Shortcut*> given{&withCategory, &plain};
    struct : IDebugShortcutsVisibilityHandler
    {
        void HideShortcuts() override {}
        void ShowShortcuts() override {}
    } handler;
    list->InitShortcutList(handler, given);
    // The two texts are read side by side, so each command takes exactly one line in both, and an
    // empty chord still prints its brackets.
    EXPECT_EQ(list->actionText, "Win (Level) :\r\nReset :\r\n");
    EXPECT_EQ(list->keyText, "[Tab + F5]\r\n[]\r\n");
    EXPECT_EQ(plain.ToString(), "Reset :\t\t[]");
}

TEST_F(DeveloperShortcuts, EveryLaunchStartsUnauthorisedAndInactive)
{
    // Stands for a previous run that ended with the shortcuts active. Starting the menu must write
    // this back to 0 and not resume from it.
    Engine::PlayerPrefs::SetInt(DebugShortcuts::DEBUG_ACTIVATION_PREFNAME, 1);
    Engine::GameObject* indicator = Engine::GameObject::Create("Indicator");
    TestMenu& menu = MakeMenu({});
    menu.activationIndicator = indicator;
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_FALSE(menu.IsDebugAuthorized());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugShortcuts::DEBUG_ACTIVATION_PREFNAME), 0);

    menu.ForceActivate();
    EXPECT_TRUE(DebugShortcuts::IsActive());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugShortcuts::DEBUG_ACTIVATION_PREFNAME), 1);
    EXPECT_TRUE(indicator->IsActiveSelf());
    // Hides only the indicator. It is made visible again before ForceDeactivate, so that its
    // disappearance afterwards can only come from the deactivation.
    DebugShortcuts::SetVisualActive(false);
    EXPECT_FALSE(indicator->IsActiveSelf());
    DebugShortcuts::SetVisualActive(true);
    menu.ForceDeactivate();
    EXPECT_FALSE(indicator->IsActiveSelf());

    Engine::LogCapture log;
    // This object is active from the start, so its menu starts as soon as it is added and finds
    // the first one already in place.
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<TestMenu>();
    EXPECT_EQ(DebugShortcuts::Instance(), &menu) << "a second menu removes itself";
}

TEST_F(DeveloperShortcuts, ChordsFireOnlyWhileAuthorisedAndActive)
{
    int calls = 0;
    // Both commands share one counter. If an empty chord ever counted as pressed, the second
    // command would raise the count and the checks below would fail.
    TestMenu& menu = MakeMenu({Counting("boost", calls, {Key::Tab, Key::F2}, EVERY_GROUP),
                               Counting("menu only", calls, {}, EVERY_GROUP)});
    Frame({});
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F2});
    EXPECT_EQ(calls, 0) << "unauthorised";

    Frame({});
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F12});
    EXPECT_FALSE(DebugShortcuts::IsActive()) << "the toggle chord does nothing while unauthorised";

    // Grants the authorisation and activates in one step; the keyboard alone could do neither
    // above.
    menu.ForceActivate();
    Engine::LogCapture log;
    Frame({});
    Frame({Key::F2});
    EXPECT_EQ(calls, 0) << "the chord's first key is not held";
    // Both keys are held now, but the one that went down in this frame is Tab. A chord fires on
    // the press of its last key, with the earlier ones already held.
    Frame({Key::F2, Key::Tab});
    EXPECT_EQ(calls, 0) << "the last key must go down last";
    Frame({});
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F2});
    // F2 stays down without a new press, so this frame must not add a second call.
    Frame({Key::Tab, Key::F2});
    EXPECT_EQ(calls, 1) << "one press, one call";
    EXPECT_TRUE(log.Contains("[Cheat Mode] boost"));

    // Releases F2 but keeps Tab, so that pressing F12 next completes the toggle chord.
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F12});
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_TRUE(menu.IsDebugAuthorized()) << "the chord keeps the authorisation";
    // The command's chord is pressed in the right order once more, and the count stays at 1
    // because the menu is authorised but no longer active.
    Frame({Key::Tab});
    Frame({Key::Tab, Key::F2});
    EXPECT_EQ(calls, 1);
}

TEST(DeveloperShortcutRepeat, HeldAttemptsRepeatOnlyAfterTheDelay)
{
    struct Case
    {
        float delay;
        int expectedCalls; // over 30 consecutive frames of 1/30 s, then a fresh press
    };
    // With no delay all 30 attempts call, and the fresh press makes 31. A negative delay never
    // repeats: one call, then one for the fresh press. With 0.5 s the first attempt calls and one
    // more follows about 15 frames later; a third would need a full second after the first, which
    // the 30 frames just miss, so the fresh press makes 3.
    const Case cases[] = {{0.0f, 31}, {-1.0f, 2}, {0.5f, 3}};
    for (const Case& row : cases)
    {
        Engine::Time::Reset();
        int calls = 0;
        Shortcut shortcut(
            std::nullopt, "held", [&] { ++calls; }, nullptr, nullptr, PlatformGroup::None, row.delay);
        for (int frame = 0; frame < 30; ++frame)
        {
            // Time moves on before each attempt, so that every attempt falls in a frame of its
            // own, directly after the last.
            Engine::Time::Advance(1.0 / 30.0);
            shortcut.TryCallAction(glm::vec2(0.0f));
        }
        // Two steps with no attempt between them leave one frame empty. That gap ends the hold,
        // and the next attempt counts as a new press.
        Engine::Time::Advance(1.0 / 30.0);
        Engine::Time::Advance(1.0 / 30.0);
        shortcut.TryCallAction(glm::vec2(0.0f));
        EXPECT_EQ(calls, row.expectedCalls) << row.delay;
    }
    // These tests have no fixture to restore the clock, so it is reset here for whatever runs
    // next.
    Engine::Time::Reset();
}

TEST(DeveloperShortcutRepeat, EveryCallbackFormGetsTheValue)
{
    std::vector<std::string> calls;
    Shortcut shortcut(
        std::nullopt, "all", [&] { calls.push_back("plain"); },
        [&](float _x) { calls.push_back(std::to_string(_x)); },
        [&](glm::vec2 _v) { calls.push_back(std::to_string(_v.y)); });
    // One attempt serves all three forms in a fixed order: the plain one, the one taking a number,
    // which gets x (2), and the one taking the vector, whose y (3) is recorded.
    shortcut.TryCallAction(glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "2.000000", "3.000000"}));
}

TEST_F(DeveloperShortcuts, SortingPutsCommandsWithoutCategoryUnderAnUnderscore)
{
    int calls = 0;
    TestMenu& menu = MakeMenu({Counting("zeta", calls, {}, EVERY_GROUP, std::string("b")),
                               Counting("alpha", calls, {}, EVERY_GROUP, std::string("a")),
                               Counting("beta", calls, {}, EVERY_GROUP)});
    // Category counts before name: "_" comes before "a" and "a" before "b", which gives beta,
    // alpha, zeta. Sorting by name alone would put alpha first.
    menu.Sort();
    std::vector<std::string> order;
    for (const Shortcut& shortcut : menu.Shortcuts())
        order.push_back(shortcut.name);
    EXPECT_EQ(order, (std::vector<std::string>{"beta", "alpha", "zeta"}));
}

TEST(DeveloperShortcutPlatforms, GroupsAndGamepadPaths)
{
    const Shortcut phone(std::nullopt, "p", nullptr, nullptr, nullptr, PlatformGroup::Mobile);
    // Asking for no particular group accepts a command of any group; only a named group is
    // compared.
    EXPECT_TRUE(phone.IsValidForPlatformGroup(PlatformGroup::None));
    EXPECT_TRUE(phone.IsValidForPlatformGroup(PlatformGroup::Mobile));
    EXPECT_FALSE(phone.IsValidForPlatformGroup(PlatformGroup::Standalone));

    // A double underscore in the key's name becomes a slash in the path, and a name without one is
    // used as it is.
    EXPECT_EQ(DebugGamepadKeyExtensions::ExToPathPart(DebugGamepadKey::dpad__up), "dpad/up");
    EXPECT_EQ(DebugGamepadKeyExtensions::ExToPathPart(DebugGamepadKey::buttonSouth), "buttonSouth");
    EXPECT_TRUE(
        DebugGamepadKeyExtensions::ExMatchesControlPath(DebugGamepadKey::dpad__up, "<Gamepad>/dpad/up"));
    // The whole path after the device must match; its last part alone is not enough.
    EXPECT_FALSE(DebugGamepadKeyExtensions::ExMatchesControlPath(DebugGamepadKey::dpad__up, "up"));

    Engine::LogCapture log;
    // No menu is created in this test, so the call has nothing to set up and is expected to report
    // that in the log.
    DebugShortcuts::InitDebug();
    EXPECT_TRUE(log.Contains("Cannot Initialize Debug Shortcuts"));
}
