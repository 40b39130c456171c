/*
 * Sends made-up touches and mouse events to a small canvas and checks which element handles them.
 * Each test opens the panel, adds elements, lays the canvas out and only then sends input. Raw
 * presses, releases, moves and wheel events are followed by Frame() before their effect is read,
 * while Tap is used without one. Clicks are counted in local ints, and hover and scroll events go
 * into one shared list so that their order across elements can be compared.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/brindell/UI/GestureFixture.h"

#include <string>
#include <vector>

using Engine::InputEventType;
using namespace Engine::UI;

namespace
{
// Writes each event it takes into a shared journal, with its element's name.
class Journal : public UIComponent,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IScrollHandler
{
  public:
    explicit Journal(std::vector<std::string>& _lines) : m_lines(_lines) {}
    void OnPointerEnter(PointerEventData&) override { m_lines.push_back("enter " + Element().name); }
    void OnPointerExit(PointerEventData&) override { m_lines.push_back("exit " + Element().name); }
    void OnScroll(PointerEventData& _data) override
    {
        m_lines.push_back("scroll " + Element().name + " " +
                          std::to_string(static_cast<int>(_data.scrollDelta.y)));
    }

  private:
    // Held by reference so several elements write to one list; the vector has to outlive the last
    // event sent to them.
    std::vector<std::string>& m_lines;
};
} // namespace

class PointerDispatch : public GestureFixture
{
  protected:
    Button& AddButton(UIElement& _parent, const std::string& _name, glm::vec2 _position, int& _clicks)
    {
        UIElement& element = _parent.AddChild(_name);
        element.rect.sizeDelta = {80, 60};
        element.rect.anchoredPosition = _position;
        element.AddComponent<Image>();
        Button& button = element.AddComponent<Button>();
        // Captures the caller's counter by reference, so the counter must stay alive as long as
        // the button can be clicked.
        button.onClick.Subscribe([&_clicks] { ++_clicks; });
        return button;
    }
};

TEST_F(PointerDispatch, ClicksReachTheNearestHandlerUpTheHierarchy)
{
    Open(400, 300, 100.0f, 30);
    int clicks = 0;
    Button& button = AddButton(*panel, "Play", {0, 0}, clicks);
    UIElement& icon = button.Element().AddChild("Icon"); // a picture inside the button, no handler of its own
    icon.rect.sizeDelta = {20, 20};
    icon.AddComponent<Image>();
    canvas->Layout();
    // The centre of the 400 by 300 screen, where the icon covers the button; the click has to
    // climb from the icon to its parent.
    Tap(200, 150);
    EXPECT_EQ(clicks, 1);
    Tap(20, 20); // the bare panel has no click handler
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, ButtonsInANonInteractableGroupIgnoreClicks)
{
    Open(400, 300, 100.0f, 30);
    int clicks = 0;
    AddButton(*panel, "Play", {0, 0}, clicks);
    auto& group = panel->AddComponent<CanvasGroup>();
    group.interactable = false;
    canvas->Layout();
    Tap(200, 150);
    EXPECT_EQ(clicks, 0);
    // No layout call stands between this change and the next tap, so the flag has to take effect
    // without one.
    group.interactable = true;
    Tap(200, 150);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, EachFingerHasItsOwnRecord)
{
    Open(400, 300, 100.0f, 30);
    int left = 0;
    int right = 0;
    // An offset of -100 from the centre at x 200 puts this button under the press at x 100; its
    // twin lies at x 300.
    AddButton(*panel, "Left", {-100, 0}, left);
    AddButton(*panel, "Right", {100, 0}, right);
    canvas->Layout();
    Press(100, 150, 0);
    Press(300, 150, 1);
    Frame();
    EXPECT_NE(module->FindPointerData(0), nullptr);
    EXPECT_NE(module->FindPointerData(1), nullptr);
    Release(100, 150, 0);
    Frame();
    Release(300, 150, 1);
    Frame();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(module->FindPointerData(0), nullptr) << "a lifted finger's record is dropped";
}

TEST_F(PointerDispatch, TheMouseEntersLeavesAndScrollsWhatIsUnderIt)
{
    Open(400, 300, 100.0f, 30);
    std::vector<std::string> journal;
    panel->AddComponent<Journal>(journal);
    UIElement& card = panel->AddChild("Card");
    card.rect.sizeDelta = {100, 100};
    card.AddComponent<Image>();
    card.AddComponent<Journal>(journal);
    canvas->Layout();
    MoveTo(10, 10, -1);
    Frame();
    MoveTo(200, 150, -1);
    Frame();
    Engine::InputEvent wheel;
    wheel.type = InputEventType::Scroll;
    wheel.pointerId = -1;
    wheel.scrollY = 3;
    wheel.x = 200;
    wheel.y = 150;
    wheel.time = backend_->NowSeconds();
    backend_->Enqueue(wheel);
    Frame();
    MoveTo(10, 10, -1);
    Frame();
    // The panel gets no exit when the pointer moves onto its child and no second enter when it
    // comes back, and the scroll stops at the card.
    const std::vector<std::string> expected{"enter Panel", "enter Card", "scroll Card 3", "exit Card"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerDispatch, AnElementDestroyedWhilePressedLeavesNoDanglingRecord)
{
    Open(400, 300, 100.0f, 30);
    int clicks = 0;
    Button& button = AddButton(*panel, "Play", {0, 0}, clicks);
    canvas->Layout();
    Press(200, 150);
    Frame();
    // Destroyed between press and release; the button reference must not be used from here on.
    panel->DestroyChild(button.Element());
    canvas->Layout();
    Release(200, 150);
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(module->FindPointerData(0), nullptr);
}
