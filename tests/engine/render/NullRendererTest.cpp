// The null renderer draws nothing but records every draw, passes over the whole target included, so that
// tests without a window still see what a frame holds.
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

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
