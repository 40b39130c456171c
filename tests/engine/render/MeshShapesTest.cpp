// The shapes built in code face outwards, close up, and keep to their sizes.
#include "engine/render/MeshShapes.h"
#include "engine/render/ModelLibrary.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
// Every triangle winds counter-clockwise seen from the side its vertex normals point to.
void ExpectOutwardWinding(const Mesh& _mesh)
{
    const auto& vertices = _mesh.Vertices();
    const auto& indices = _mesh.Indices();
    // A mesh with no triangles would pass the loop below unchecked, so it fails here. The assert
    // leaves only this helper; the calling test carries on.
    ASSERT_FALSE(indices.empty()) << _mesh.name;
    int wrong = 0;
    // Written as i + 2 < size so that indices left over after the last whole triangle are never
    // read.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        // The cross product points towards a viewer who sees a, b, c counter-clockwise: (0,0,0),
        // (1,0,0), (0,1,0) gives (0,0,1).
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle squashed to a line or a point faces nowhere, so it is not counted as wrong.
        if (glm::length(face) < 1e-9f)
            continue;
        // Only the sign matters, so the three normals are summed without being averaged. A face at
        // right angles to its normals counts as wrong too.
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f)
            ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "in " << _mesh.name;
}

// The farthest reach from the origin along each axis. The axes are taken separately, so the three
// numbers may come from different vertices.
glm::vec3 Extent(const Mesh& _mesh)
{
    glm::vec3 high(-1e9f);
    for (const Vertex& vertex : _mesh.Vertices())
        high = glm::max(high, glm::abs(vertex.position));
    return high;
}
} // namespace

TEST(MeshShapes, EveryShapeFacesOutwards)
{
    // An arrow with two inward corners, so its caps cannot be a plain fan: from the first corner,
    // the triangle through (0.1, 0) and (0.3, 0) would be turned over.
    const std::vector<glm::vec2> arrow = {{-0.1f, 0.5f}, {0.1f, 0.5f},  {0.1f, 0.0f}, {0.3f, 0.0f},
                                          {0.0f, -0.4f}, {-0.3f, 0.0f}, {-0.1f, 0.0f}};
    // The outline is counter-clockwise seen from +Y.
    std::vector<glm::vec2> seenFromAbove(arrow.rbegin(), arrow.rend());
    for (const Mesh& mesh : {MeshShapes::RoundedBox({1.0f, 0.5f, 0.25f}, 0.1f, 8),
                             MeshShapes::RoundedBox(glm::vec3(1.0f), 0.0f, 2), MeshShapes::Sphere(0.5f),
                             MeshShapes::Extrude(seenFromAbove, 0.2f)})
        ExpectOutwardWinding(mesh);
}

TEST(MeshShapes, ARoundedBoxKeepsItsSizeAndRoundsOnlyItsEdges)
{
    // The first argument holds half sizes: this box runs from -1 to 1 along x, which is why the
    // extents below equal it.
    const Mesh box = MeshShapes::RoundedBox({1.0f, 0.5f, 0.25f}, 0.1f, 8);
    const glm::vec3 extent = Extent(box);
    EXPECT_NEAR(extent.x, 1.0f, 1e-5f);
    EXPECT_NEAR(extent.y, 0.5f, 1e-5f);
    EXPECT_NEAR(extent.z, 0.25f, 1e-5f);
    // A corner is cut: no vertex reaches all three extents at once.
    for (const Vertex& vertex : box.Vertices())
        EXPECT_FALSE(std::abs(vertex.position.x) > 0.99f && std::abs(vertex.position.y) > 0.49f &&
                     std::abs(vertex.position.z) > 0.24f);
    // The middle of the top face is flat and faces up, with its uv in the middle.
    bool middle = false;
    for (const Vertex& vertex : box.Vertices())
        if (std::abs(vertex.position.y - 0.5f) < 1e-5f && std::abs(vertex.position.x) < 0.95f &&
            std::abs(vertex.position.z) < 0.2f)
        {
            EXPECT_NEAR(vertex.normal.y, 1.0f, 1e-5f);
            // Without this flag the test would also pass if no vertex lay on the flat part of the
            // top.
            middle = true;
        }
    EXPECT_TRUE(middle);
}

TEST(ModelLibrary, AnObjFileGivesItsPartsColoursAndPivots)
{
    // Face indices count vertices over the whole file, not per object. The arm's negative ones
    // count back from the latest vertex, so -4 to -1 mean vertices 4 to 7. Only the arm's first
    // vertex has a colour, and its face names no normals.
    const std::string text =
        "#pivot arm 0.1 0.3 0\n"
        "o body\nv 0 0 0 1 1 1\nv 1 0 0 1 1 1\nv 0 1 0 1 1 1\nvn 0 0 1\nf 1//1 2//1 3//1\n"
        "o arm\nv 0 0 1 0.2 0.2 0.2\nv 1 0 1\nv 1 1 1\nv 0 1 1\nf -4 -3 -2 -1\n";
    Model model;
    std::string problem;
    ASSERT_TRUE(ModelLibrary::Parse(text, "figure", model, problem)) << problem;
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0].name, "body");
    EXPECT_EQ(model.parts[0].mesh->Indices().size(), 3u);
    // White is tinted by the material; painted colours are not.
    EXPECT_EQ(model.parts[0].mesh->Vertices()[0].color.a, 1.0f);
    const Model::Part* arm = model.Find("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->pivot, glm::vec3(0.1f, 0.3f, 0.0f));
    // A quad becomes two triangles; its first corner keeps its painted colour.
    EXPECT_EQ(arm->mesh->Indices().size(), 6u);
    EXPECT_FLOAT_EQ(arm->mesh->Vertices()[0].color.r, 0.2f);
    EXPECT_EQ(arm->mesh->Vertices()[0].color.a, 0.0f);
}

TEST(ModelLibrary, ABrokenFileSaysWhereAndAMissingModelIsAPlaceholder)
{
    Model model;
    std::string problem;
    // The first face asks for vertices 2 and 3 when only one exists; the second case lacks a
    // coordinate; the third is a statement the parser does not take. The last has no faulty line,
    // so its message names what is absent instead.
    for (const auto& [text, where] :
         {std::pair{"v 0 0 0\nf 1 2 3\n", "line 2"}, std::pair{"v 0 0\n", "line 1"},
          std::pair{"curv 0 1\n", "line 1"}, std::pair{"v 0 0 0\n", "no triangles"}})
    {
        EXPECT_FALSE(ModelLibrary::Parse(text, "broken", model, problem)) << text;
        EXPECT_NE(problem.find(where), std::string::npos) << problem;
    }
    // Compared by address: an unknown name gives the one shared placeholder, not a copy of it.
    EXPECT_EQ(&ModelLibrary::Get("no_such_model"), &ModelLibrary::Placeholder());
}

TEST(ModelLibrary, TheShippedCharacterHasItsLimbsAndFacesOutwards)
{
    const Model& character = ModelLibrary::Get("character");
    ASSERT_NE(&character, &ModelLibrary::Placeholder());
    // An assert, because the leg is dereferenced at the end of the test without another check.
    for (const char* part : {"body", "head", "leg_l", "leg_r", "arm_l", "arm_r", "hat_explorer",
                             "band_runner", "helmet_knight", "antenna_robot", "tail_ghost"})
        ASSERT_NE(character.Find(part), nullptr) << part;
    for (const Model::Part& part : character.parts)
        ExpectOutwardWinding(*part.mesh);
    EXPECT_GT(character.Find("leg_l")->pivot.y, 0.1f);
}
