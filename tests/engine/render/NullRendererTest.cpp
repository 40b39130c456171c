// The null renderer draws nothing but records every draw, passes over the whole target included, so that
// tests without a window still see what a frame holds.
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

TEST(NullRenderer, RecordsMeshesScreenMeshesAndPostProcessPasses)
{
    Renderer renderer;
    const Mesh box = MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 2, "Box");
    const Material backdrop("Gradient", "Backdrop");
    const Material rewind("Rewind", "RewindFilter");
    renderer.BeginFrame(640, 360);
    renderer.BeginPostProcess();
    EXPECT_TRUE(renderer.InPostProcess());
    renderer.DrawFullScreen(backdrop);
    renderer.DrawMesh(box, Material(ShaderKind::Lit, "Lit"), glm::mat4(1.0f));
    renderer.DrawScreenMesh(box, Material(ShaderKind::Unlit, "Flat"));
    renderer.EndPostProcess(rewind);
    EXPECT_FALSE(renderer.InPostProcess());
    ASSERT_EQ(renderer.Records().size(), 4u);
    EXPECT_EQ(renderer.Records()[0].kind, DrawKind::FullScreen);
    EXPECT_EQ(renderer.Records()[0].material, "Backdrop");
    EXPECT_EQ(renderer.Records()[1].kind, DrawKind::Mesh);
    EXPECT_EQ(renderer.Records()[1].triangles, box.Indices().size() / 3);
    EXPECT_EQ(renderer.Records()[2].kind, DrawKind::Screen);
    EXPECT_EQ(renderer.Records()[3].kind, DrawKind::FullScreen);
    EXPECT_EQ(renderer.Records()[3].material, "RewindFilter");
    // A frame with no post-process asked for records no pass.
    renderer.BeginFrame(640, 360);
    renderer.EndPostProcess(rewind);
    EXPECT_TRUE(renderer.Records().empty());
}

TEST(OffscreenTargets, AWindowSizedPictureIsHeldOnlyWhileFramesUseIt)
{
    // A renderer that draws, as the window's does: the null one makes no targets.
    struct DrawingRenderer : Renderer
    {
        bool IsNull() const override { return false; }
    };
    const Material rewind("Rewind", "RewindFilter");
    const Material blur("Blur", "KawaseBlur");
    RenderTexture half(320, 180);
    struct Case
    {
        const char* what;
        std::function<void(Renderer&)> use;
    };
    const std::vector<Case> cases = {
        {"a post-process",
         [&](Renderer& _renderer)
         {
             _renderer.BeginPostProcess();
             _renderer.EndPostProcess(rewind);
         }},
        {"a pass reading the window", [&](Renderer& _renderer) { _renderer.Blit(nullptr, &half, &blur); }},
    };
    for (const Case& test : cases)
    {
        DrawingRenderer renderer;
        for (const bool used : {true, true, false})
        {
            renderer.BeginFrame(1280, 720);
            if (used)
                test.use(renderer);
            EXPECT_TRUE(renderer.HoldsWindowSizedTargets()) << test.what;
        }
        // The frame after one that used none lets it go.
        renderer.BeginFrame(1280, 720);
        EXPECT_FALSE(renderer.HoldsWindowSizedTargets()) << test.what;
    }
}
