// A camera with a narrowest view keeps what it shows across on narrower screens and widens upward and
// downward instead; wider screens see the lens as it is.
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

using Engine::Camera;

namespace
{
// Half the view across, as a tangent, at that aspect.
float HalfWidthTangent(const Camera& _camera, float _aspect)
{
    return std::tan(glm::radians(_camera.FieldOfViewAt(_aspect)) * 0.5f) * _aspect;
}
} // namespace

TEST(Camera, ANarrowScreenSeesAsMuchAcrossAsTheNarrowestViewAndMoreAboveAndBelow)
{
    Camera camera;
    camera.fieldOfView = 50.0f;
    camera.minimumAspect = 0.8f;
    const float across = HalfWidthTangent(camera, 0.8f);
    struct Case
    {
        float aspect;
        bool widened;
    };
    for (const Case& c : {Case{16.0f / 9.0f, false}, Case{4.0f / 3.0f, false}, Case{0.8f, false},
                          Case{9.0f / 16.0f, true}, Case{0.5f, true}, Case{0.25f, true}})
    {
        if (c.widened)
        {
            EXPECT_GT(camera.FieldOfViewAt(c.aspect), 50.0f) << c.aspect;
            EXPECT_NEAR(HalfWidthTangent(camera, c.aspect), across, 1e-5f) << c.aspect;
        }
        else
            EXPECT_FLOAT_EQ(camera.FieldOfViewAt(c.aspect), 50.0f) << c.aspect;
        // The projection is the one the view gives: a point at the edge across lands on the edge.
        const glm::vec4 edge =
            camera.ProjectionMatrix(c.aspect) *
            glm::vec4(std::min(across, HalfWidthTangent(camera, c.aspect)), 0.0f, -1.0f, 1.0f);
        EXPECT_LE(std::abs(edge.x / edge.w), 1.0f + 1e-5f) << c.aspect;
    }
    // Without a narrowest view, or with a broken aspect, the lens stays as set.
    camera.minimumAspect = 0.0f;
    EXPECT_FLOAT_EQ(camera.FieldOfViewAt(0.5f), 50.0f);
    camera.minimumAspect = 0.8f;
    EXPECT_FLOAT_EQ(camera.FieldOfViewAt(0.0f), 50.0f);
}

TEST(Camera, AnOrthographicViewWidensTheSameWay)
{
    Camera camera;
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.minimumAspect = 1.0f;
    // A square window shows 10 across; a half-width one still does, over twice the height.
    for (const float aspect : {1.0f, 0.5f, 0.25f})
    {
        const glm::vec4 right = camera.ProjectionMatrix(aspect) * glm::vec4(5.0f, 0.0f, -1.0f, 1.0f);
        EXPECT_NEAR(right.x, 1.0f, 1e-5f) << aspect;
    }
    const glm::vec4 wide = camera.ProjectionMatrix(2.0f) * glm::vec4(0.0f, 5.0f, -1.0f, 1.0f);
    EXPECT_NEAR(wide.y, 1.0f, 1e-5f);
}
