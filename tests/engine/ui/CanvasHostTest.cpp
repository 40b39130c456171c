/*
 * Follows one canvas through the life of its scene object: drawn while the object is active, empty
 * while it is not, and gone from the UI system once it is destroyed.
 */
#include "engine/ui/CanvasHost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/EngineFixture.h"

using namespace Engine;

class CanvasHosts : public EngineFixture
{
  protected:
    // Runs before ui is destroyed, so the inherited loop ends while the UI system still exists;
    // left to the base class, it would end after it.
    ~CanvasHosts() override { loop.reset(); }
    UI::UISystem ui{*application};
};

TEST_F(CanvasHosts, ASceneObjectShowsItsCanvasWhileActiveAndRemovesItWhenDestroyed)
{
    GameObject* screen = GameObject::Create("Menu");
    auto* host = screen->AddComponent<UI::CanvasHost>(5);
    ASSERT_NE(host->GetCanvas(), nullptr);
    EXPECT_EQ(host->GetCanvas()->sortingOrder, 5);
    host->GetCanvas()->Root().AddChild("Panel").AddComponent<UI::Image>();
    RunFrames(1);
    UiDrawList list;
    host->GetCanvas()->Paint(list);
    EXPECT_EQ(list.QuadCount(), 1u);

    screen->SetActive(false);
    list.Clear();
    host->GetCanvas()->Paint(list);
    EXPECT_EQ(list.QuadCount(), 0u);

    Object::DestroyImmediate(screen);
    EXPECT_TRUE(ui.Canvases().empty());
}
