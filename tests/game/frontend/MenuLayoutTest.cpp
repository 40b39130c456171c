// The menu's screens laid out on windows of every shape: wide, portrait, the old 4:3 and a narrow 1:2.
// Every button, tab bar, counter, caption and card stays inside the window by the safe margin, and no two
// of them lie over each other; the window is resized between the shapes, as a player drags its edge.
#include "tests/game/frontend/MenuFixture.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/ScreenAspectRatioAdapter.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/ShapeLayout.h"
#include "game/frontend/WorldsAccessItem.h"
#include "game/frontend/WorldsAccessManager.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/levels/GameLanguageProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Brindell::Zintar2::FrontEnd;
using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Engine::UI::Rect;
using Engine::UI::UIElement;

namespace
{
struct Shape
{
    int width;
    int height;
};
const Shape SHAPES[] = {{1280, 720}, {720, 1280}, {1024, 768}, {400, 800}};

std::string NameOf(const Shape& _shape)
{
    return std::to_string(_shape.width) + "x" + std::to_string(_shape.height);
}

// The first element of that name under _root, depth first.
UIElement* Find(UIElement& _root, const std::string& _name)
{
    for (const auto& child : _root.Children())
    {
        if (child->name == _name)
            return child.get();
        if (UIElement* found = Find(*child, _name))
            return found;
    }
    return nullptr;
}

bool Overlap(const Rect& _a, const Rect& _b)
{
    return _a.min.x < _b.Max().x && _b.min.x < _a.Max().x && _a.min.y < _b.Max().y && _b.min.y < _a.Max().y;
}

class MenuLayout : public ZtTest::MenuFixture
{
  protected:
    // The shipped content and its translations: the real names are the ones that must fit.
    MenuLayout() : MenuFixture((ZtTest::ContentDir() / "").string())
    {
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        I18n::SetCurrentLanguage(Language::EN, false, false);
        interfaceRoot = &canvas.Root();
        hooks.openSettings = [this] { ++settingsOpened; };
    }
    ~MenuLayout() override
    {
        // The menu's objects let go of their buttons while this fixture's canvas, which holds them, is
        // still there.
        loop.reset();
        I18n::Reset();
    }

    // Frames with the canvas's own components and layout run after the scene's.
    void Step(int _frames)
    {
        for (int frame = 0; frame < _frames; ++frame)
        {
            RunFrames(1);
            canvas.Update();
        }
    }
    void Resize(const Shape& _shape)
    {
        // The camera's lenses follow the window's shape, as the canvas does.
        Engine::ScreenInfo screen;
        screen.width = _shape.width;
        screen.height = _shape.height;
        screen.safeWidth = static_cast<float>(_shape.width);
        screen.safeHeight = static_cast<float>(_shape.height);
        static_cast<Engine::HeadlessBackend&>(application->GetBackend()).SetScreen(screen);
        canvas.SetScreenSize(_shape.width, _shape.height);
        canvas.matchWidthOrHeight = static_cast<float>(_shape.width) / _shape.height > 0.5625f ? 1.0f : 0.0f;
        Step(30);
    }
    glm::vec2 Size() const { return ShapeLayout::CanvasSize(const_cast<Engine::UI::Canvas&>(canvas).Root()); }

    // The named elements shown now, each whole inside the window and clear of the others.
    void ExpectLaidOut(const std::string& _screen, const std::vector<std::string>& _names,
                       const std::vector<Rect>& _more = {}, const char* _under = "Menu",
                       float _margin = ShapeLayout::SAFE_MARGIN)
    {
        UIElement& under = *Find(canvas.Root(), _under);
        const glm::vec2 size = Size();
        std::vector<std::pair<std::string, Rect>> shown;
        for (const std::string& name : _names)
        {
            UIElement* element = Find(under, name);
            ASSERT_NE(element, nullptr) << name;
            if (element->ActiveInHierarchy())
                shown.emplace_back(name, element->WorldRect());
        }
        // The caption's lines are one block of text: each is held clear of everything else.
        const std::size_t lines = shown.size();
        for (std::size_t i = 0; i < _more.size(); ++i)
            shown.emplace_back(_screen + " caption line " + std::to_string(i), _more[i]);
        EXPECT_FALSE(shown.empty()) << _screen;
        const float margin = _margin - 1.0f;
        for (const auto& [name, rect] : shown)
        {
            EXPECT_GE(rect.min.x, margin) << _screen << ": " << name << " reaches the left edge";
            EXPECT_GE(rect.min.y, margin) << _screen << ": " << name << " reaches the bottom";
            EXPECT_LE(rect.Max().x, size.x - margin) << _screen << ": " << name << " reaches the right edge";
            EXPECT_LE(rect.Max().y, size.y - margin) << _screen << ": " << name << " reaches the top";
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (i < lines || j < lines)
                {
                    EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
                        << _screen << ": " << shown[i].first << " lies on " << shown[j].first;
                }
    }

    // Where the caption's words are drawn: from each line's start, as wide as its text.
    std::vector<Rect> CaptionText()
    {
        std::vector<Rect> words;
        ContextualLabel& label = *menu.contextualLabel;
        for (Engine::UI::Label* line :
             {label.listNameText, label.listTitleText, label.itemNumberText, label.itemTitleText})
        {
            if (line == nullptr || !line->Element().ActiveInHierarchy() || line->Text().empty())
                continue;
            const Rect& place = line->Element().WorldRect();
            const glm::vec2 text = line->PreferredSize(1.0f) * line->Element().WorldScale();
            words.push_back(Rect{{place.min.x, place.min.y + (place.size.y - text.y) / 2.0f}, text});
        }
        return words;
    }

    // Each shape in turn, with _check run on it.
    void ForEachShape(const std::function<void(const std::string&)>& _check)
    {
        for (const Shape& shape : SHAPES)
        {
            Resize(shape);
            _check(NameOf(shape));
        }
    }

    Engine::UI::Canvas canvas{"Menu"};
    int settingsOpened = 0;
};
} // namespace

TEST_F(MenuLayout, EveryMenuScreenFitsEveryWindowShape)
{
    Engine::GameObject::Create("ScreenAspectRatioAdapter")
        ->AddComponent<Brindell::Zintar2::App::ScreenAspectRatioAdapter>();
    BuildMenu();
    ForEachShape(
        [&](const std::string& _shape) {
            ExpectLaidOut(_shape + " landing", {"Logo", "Play", "Settings"}, {}, "Landing");
        });

    OpenLevelSelect();
    const std::vector<std::string> levelSelect = {"PlayButton",   "Settings",    "CollectionsButton",
                                                  "WorldsButton", "DailyButton", "TrackTabs",
                                                  "RankCounter"};
    ForEachShape(
        [&](const std::string& _shape)
        {
            ASSERT_TRUE(Find(canvas.Root(), "TrackTabs")->ActiveInHierarchy()) << _shape;
            ExpectLaidOut(_shape + " level select", levelSelect, CaptionText());
        });

    menu.worldsAccessManager->Show();
    Step(60);
    ForEachShape(
        [&](const std::string& _shape)
        {
            UIElement& list = *Find(canvas.Root(), "Worlds");
            std::vector<std::string> cards;
            for (const auto& card : list.Children())
                cards.push_back(card->name);
            ASSERT_GE(cards.size(), 4u);
            cards.push_back("Back");
            ExpectLaidOut(_shape + " world picker", cards, {}, "WorldPicker");
        });
    // A card names its levels as a range, in the plural.
    const auto& worldCards = menu.worldsAccessManager->Items();
    ASSERT_GE(worldCards.size(), 2u);
    EXPECT_EQ(worldCards[0]->levelsTranslate->Element().GetComponent<Engine::UI::Label>()->Text(),
              "Levels 1–9");
    EXPECT_EQ(worldCards[1]->levelsTranslate->Element().GetComponent<Engine::UI::Label>()->Text(),
              "Levels 10–18");
    menu.worldsAccessManager->Hide();
    Step(60);

    menu.statistics->Show();
    Step(60);
    ForEachShape(
        [&](const std::string& _shape)
        {
            UIElement& screen = *Find(canvas.Root(), "Statistics");
            // The page keeps its own margins.
            ExpectLaidOut(_shape + " statistics", {"Frame"}, {}, "Statistics", 0.0f);
            // The back button of the screen, in its corner over the page's margin.
            UIElement& back = *screen.FindChild("Back");
            ASSERT_TRUE(back.ActiveInHierarchy());
            EXPECT_GE(back.WorldRect().min.x, 0.0f) << _shape;
            EXPECT_LE(back.WorldRect().Max().y, Size().y) << _shape;
        });
    {
        // A best reaction not yet timed is said in words, without a dash for its number or its unit.
        std::vector<std::string> shown;
        std::function<void(UIElement&)> collect = [&](UIElement& _element)
        {
            if (!_element.ActiveInHierarchy())
                return;
            if (const auto* label = _element.GetComponent<Engine::UI::Label>())
                shown.push_back(label->Text());
            for (const auto& child : _element.Children())
                collect(*child);
        };
        // The best reaction's tile: the first of the second row.
        UIElement* tile = Find(*Find(canvas.Root(), "Statistics"), "Tile3");
        ASSERT_NE(tile, nullptr);
        collect(*tile);
        ASSERT_NE(std::find(shown.begin(), shown.end(), "Best reaction"), shown.end());
        EXPECT_NE(std::find(shown.begin(), shown.end(), "Not timed yet"), shown.end());
        EXPECT_EQ(std::find(shown.begin(), shown.end(), "-"), shown.end()) << "a dash for a number";
        EXPECT_EQ(std::find(shown.begin(), shown.end(), "ms"), shown.end()) << "a unit without a number";
    }
    menu.statistics->Hide();
    Step(60);

    Menu().GoToCollections();
    Step(90);
    ASSERT_EQ(Menu().CurrentSection(), Section::collections);
    ForEachShape(
        [&](const std::string& _shape)
        {
            ExpectLaidOut(_shape + " collections",
                          {"CollectionMainButton", "CollectionsBack", "CollectionTabs"}, CaptionText());
        });

    // The daily levels, with the countdown panel over their row.
    Menu().GoToLevels();
    Step(90);
    Brindell::Zintar2::App::ServerTimeUpdater::UpdateTimeFromInternet(true, Engine::Clock::LocalNow());
    Step(2);
    Menu().GoToDaily();
    Step(90);
    ASSERT_EQ(Menu().CurrentSection(), Section::daily);
    std::vector<std::string> daily = levelSelect;
    daily.push_back("DailyTimer");
    ForEachShape(
        [&](const std::string& _shape)
        {
            ASSERT_TRUE(Find(canvas.Root(), "DailyTimer")->ActiveInHierarchy()) << _shape;
            ExpectLaidOut(_shape + " daily levels", daily, CaptionText());
        });
}
