// Labels placed in the 3D scene are laid out only where they can be seen: between the camera's clipping
// planes, on the picture and smaller than it (a label the camera passes through would rasterise glyphs of
// thousands of pixels every frame).
#include "engine/ui/WorldLabelPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/WorldLabel.h"
#include "tests/engine/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

class WorldLabels : public EngineFixture
{
  protected:
    ~WorldLabels() override { loop.reset(); }

    void Place(const std::string& _text, const glm::vec3& _position, float _fontSize)
    {
        GameObject* object = GameObject::Create(_text);
        object->GetTransform().SetLocalPosition(_position);
        auto* label = object->AddComponent<UI::WorldLabel>();
        label->SetText(_text);
        label->fontSize = _fontSize;
    }
    // The texts laid out by the last paint.
    int Painted(UI::WorldLabelPainter& _painter) const
    {
        int count = 0;
        for (const auto& child : _painter.GetCanvas().Root().Children())
            count += child->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(WorldLabels, OnlyLabelsInFrontOnThePictureAndSmallerThanItAreLaidOut)
{
    // The camera at z = 10 looks down -z at the origin.
    Place("seen", {0.0f, 0.0f, 0.0f}, 0.5f);
    Place("behind", {0.0f, 0.0f, 20.0f}, 0.5f);
    Place("far to the side", {400.0f, 0.0f, 0.0f}, 0.5f);
    Place("passing through the camera", {0.0f, 0.0f, 9.95f}, 0.5f);
    // With the far plane 50 away: one just before it, one beyond it (where a mesh is not drawn either).
    Place("before the far plane", {0.0f, 0.0f, -39.0f}, 4.0f);
    Place("beyond the far plane", {0.0f, 0.0f, -41.0f}, 4.0f);
    RunFrames(1);
    Renderer renderer;
    renderer.BeginFrame(1280, 720);
    UI::WorldLabelPainter painter;
    Camera camera;
    camera.farClip = 50.0f;
    painter.Paint(renderer, camera, *SceneManager::Current());
    EXPECT_EQ(Painted(painter), 2);
}
