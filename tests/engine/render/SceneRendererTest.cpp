// What the scene renderer sends for the scene's meshes: a transparent mesh whose alphas multiply to nothing
// is left out, each alpha read from the object's own values before the material's.
#include "tests/engine/support/EngineFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Both drawing helpers begin a new frame first, which empties the records, so what they report
// belongs to that frame alone.
class SceneRendering : public EngineFixture
{
  protected:
    // Whether the one mesh of the scene is drawn this frame.
    bool Drawn()
    {
        renderer.BeginFrame(640, 360);
        SceneRenderer::Draw(renderer, camera, Scenes());
        // Exactly one record is required, so a mesh sent twice would count as not drawn.
        return renderer.Records().size() == 1 && renderer.Records()[0].name == "Glass";
    }

    // A mesh named _name at _z on the camera's axis (the camera stands at z = 10).
    void Place(const std::string& _name, float _z, std::shared_ptr<const Material> _material)
    {
        GameObject* object = GameObject::Create(_name);
        object->GetTransform().SetPosition({0.0f, 0.0f, _z});
        MeshRenderer* drawn = object->AddComponent<MeshRenderer>();
        // The mesh carries the same name as its object, so a record's name tells which placed
        // object it came from.
        drawn->mesh = std::make_shared<Mesh>(MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 1, _name));
        drawn->SetSharedMaterial(std::move(_material));
    }
    std::vector<std::string> DrawOrder()
    {
        renderer.BeginFrame(640, 360);
        SceneRenderer::Draw(renderer, camera, Scenes());
        std::vector<std::string> names;
        for (const DrawRecord& record : renderer.Records())
            names.push_back(record.name);
        return names;
    }

    // A plain Renderer is the null one: it keeps a record of each draw, and the tests read those.
    Renderer renderer;
    Camera camera;
};
} // namespace

TEST_F(SceneRendering, OpaqueMeshesGoNearestFirstAroundUntestedOnesAndTransparentOnesFarthestFirst)
{
    auto opaque = std::make_shared<Material>(ShaderKind::Unlit, "Opaque");
    auto untested = std::make_shared<Material>(ShaderKind::Unlit, "Untested");
    // What ignores depth paints over whatever was drawn before it, so moving other meshes across
    // it would change the picture. It splits the opaque meshes into runs that are sorted
    // separately.
    untested->depthTest = false;
    auto glass = std::make_shared<Material>(ShaderKind::Unlit, "Glass");
    // Blending needs what lies behind to be there already, so transparent meshes follow the opaque
    // ones and the farthest goes first.
    glass->transparent = true;
    // Made in this order; equal distances keep it.
    Place("FarA", 0.0f, opaque);
    Place("Near", 8.0f, opaque);
    Place("FarB", 0.0f, opaque);
    Place("Overlay", 9.0f, untested);
    Place("Middle", 5.0f, opaque);
    Place("GlassNear", 9.0f, glass);
    Place("GlassFarA", 1.0f, glass);
    Place("GlassFarB", 1.0f, glass);
    // With the camera at z = 10, the run before Overlay has distances 10, 2, 10 and becomes 2, 10,
    // 10. Middle, at 5, is nearer than FarA but stays after Overlay. The glass at distance 9 comes
    // before the glass at 1, though it was made later.
    const std::vector<std::string> expected = {"Near",   "FarA",      "FarB",      "Overlay",
                                               "Middle", "GlassFarA", "GlassFarB", "GlassNear"};
    EXPECT_EQ(DrawOrder(), expected);
    EXPECT_EQ(DrawOrder(), expected) << "a second frame sorts alike";
}

TEST_F(SceneRendering, ATransparentMeshIsLeftOutWhileItsAlphasAsTheObjectSeesThemMultiplyToNothing)
{
    auto material = std::make_shared<Material>(ShaderKind::Unlit, "GlassMaterial");
    material->transparent = true;
    auto mesh = std::make_shared<Mesh>(MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 1, "Glass"));
    MeshRenderer* glass = GameObject::Create("Glass")->AddComponent<MeshRenderer>();
    glass->mesh = mesh;
    glass->SetSharedMaterial(material);
    // Reads the object's values, changes them and sets them again, so that each step adds to the
    // earlier ones. Setting a fresh block would drop what the steps before had set.
    const auto own = [&](const std::function<void(MaterialPropertyBlock&)>& _change)
    {
        MaterialPropertyBlock block;
        glass->GetPropertyBlock(block);
        _change(block);
        glass->SetPropertyBlock(block);
    };
    // The steps build on each other, so their order matters. The object's _Alpha of 1 hides the
    // material's 0, then its _Color alpha of 0.5 hides the material's clear colour: 1 * 0.5 is
    // drawn. A clear _BaseColor makes the product 0, and a plain number in its place counts as 1,
    // giving 0.5 again. Clearing the block brings back both of the material's zeros.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        bool drawn;
    } steps[] = {
        {"nothing faded", [] {}, true},
        {"the material's alpha at 0", [&] { material->SetFloat("_Alpha", 0.0f); }, false},
        {"the object's own alpha at 1", [&] { own([](auto& _b) { _b.SetFloat("_Alpha", 1.0f); }); }, true},
        {"the material's colour clear",
         [&] {
             material->SetColor("_Color", Color{1, 1, 1, 0});
         },
         false},
        {"the object's own colour", [&] { own([](auto& _b) { _b.SetVector("_Color", glm::vec4(0.5f)); }); },
         true},
        {"the object's base colour clear",
         [&] { own(
                   [](auto& _b) {
                       // Red stays at 1, so the alpha alone makes the product nothing.
                       _b.SetColor("_BaseColor", Color{1, 0, 0, 0});
                   }); }, false},
        {"a number where the object's base colour was (read as 1)",
         [&] { own([](auto& _b) { _b.SetFloat("_BaseColor", 0.0f); }); }, true},
        {"the object's values cleared: the material's clear colour again",
         [&] { own([](auto& _b) { _b.Clear(); }); }, false},
        {"an opaque material draws whatever its alphas", [&] { material->transparent = false; }, true},
    };
    for (const auto& step : steps)
    {
        step.apply();
        // Twice: the second frame reads what the first worked out.
        EXPECT_EQ(Drawn(), step.drawn) << "with " << step.change;
        EXPECT_EQ(Drawn(), step.drawn) << "with " << step.change << ", a frame later";
    }
}
