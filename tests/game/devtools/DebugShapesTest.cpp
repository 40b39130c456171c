// Debug shapes as the lines they draw.
#include "game/devtools/DebugExtension/DebugExtensions.h"

#include <gtest/gtest.h>

using namespace Brindell::DebugTools;

namespace
{
// Records the lines in place of drawing them, so a shape can be checked as an ordered list of
// segments.
class DebugShapes : public ::testing::Test
{
  protected:
    DebugShapes()
    {
        DebugExtensions::SetLineDrawer([this](const DebugLine& _line) { lines.push_back(_line); });
    }
    // The drawer is static and its lambda holds this fixture's address, so it has to be removed
    // before the fixture goes.
    ~DebugShapes() override { DebugExtensions::SetLineDrawer(nullptr); }

    void ExpectLines(const std::vector<std::pair<glm::vec3, glm::vec3>>& _expected)
    {
        // The assertion leaves this helper when the counts differ, which keeps the indexing below
        // in range. Order and direction of the segments both count.
        ASSERT_EQ(lines.size(), _expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            for (int axis = 0; axis < 3; ++axis)
            {
                EXPECT_NEAR(lines[i].from[axis], _expected[i].first[axis], 1e-5f) << "line " << i;
                EXPECT_NEAR(lines[i].to[axis], _expected[i].second[axis], 1e-5f) << "line " << i;
            }
        }
    }

    std::vector<DebugLine> lines;
};
} // namespace

TEST_F(DebugShapes, AFourSegmentCircleIsTheSquareThroughTopRightBottomAndLeft)
{
    // With centre (1, 2) and radius 2 the corners are (1, 4), (3, 2), (1, 0) and (-1, 2), joined
    // clockwise at the centre's z of 3.
    DebugExtensions::DrawCircle2d(glm::vec3(1.0f, 2.0f, 3.0f), 2.0f, Engine::Color::White(), 4, 1.5f, false);
    ExpectLines(
        {{{1, 4, 3}, {3, 2, 3}}, {{3, 2, 3}, {1, 0, 3}}, {{1, 0, 3}, {-1, 2, 3}}, {{-1, 2, 3}, {1, 4, 3}}});
    EXPECT_FLOAT_EQ(lines[0].duration, 1.5f);
    EXPECT_FALSE(lines[0].depthTest);
}

TEST_F(DebugShapes, RectanglesBoundsAndCrosses)
{
    DebugExtensions::DrawRect(Engine::Rect{1.0f, 2.0f, 4.0f, 3.0f}, Engine::Color::Black());
    ExpectLines(
        {{{1, 2, 0}, {5, 2, 0}}, {{1, 2, 0}, {1, 5, 0}}, {{5, 5, 0}, {1, 5, 0}}, {{5, 5, 0}, {5, 2, 0}}});
    lines.clear();
    // Centre (3, 3.5) and half sizes (2, 1.5) span (1, 2) to (5, 5), the same rectangle as above.
    // The z values 9 and 7 are ignored.
    DebugExtensions::Draw2DBounds(glm::vec3(3.0f, 3.5f, 9.0f), glm::vec3(2.0f, 1.5f, 7.0f),
                                  Engine::Color::Black());
    ExpectLines(
        {{{1, 2, 0}, {5, 2, 0}}, {{1, 2, 0}, {1, 5, 0}}, {{5, 5, 0}, {1, 5, 0}}, {{5, 5, 0}, {5, 2, 0}}});
    lines.clear();
    // Size 2 is the full length of an arm, so each one runs from 0 to 2 around 1.
    DebugExtensions::DrawCross(glm::vec3(1.0f, 1.0f, 1.0f), Engine::Color::White(), 2.0f);
    ExpectLines({{{0, 1, 1}, {2, 1, 1}}, {{1, 0, 1}, {1, 2, 1}}, {{1, 1, 0}, {1, 1, 2}}});
}
