/*
 * Checks the table of the cube's 24 attitudes and the quarter turns between them. A hand-written
 * table gives, for each index, where the cube's own axes point and which index each turn leads to.
 * The code's quaternions are compared with its axes and the code's neighbours with its numbers.
 * Further tests do not use that table: they multiply the rotations out, look for duplicates, and
 * confirm that turns bring the right side up and can be undone. The last ones cover tokens that
 * are no direction and indices outside the range.
 */
#include "game/play/cube/QuaternionsUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Utils::QuaternionsUtils;

namespace
{
// A row's place in the table is its attitude index, so rows must not be reordered. The axes are
// listed Z, Y, X, and the neighbours follow the column order right, left, down, up.
struct AttitudeRow
{
    glm::vec3 localZ, localY, localX;
    int right, left, down, up;
};

// Unit axes, P for positive and N for negative. They serve both as the cube's own axes and as
// world directions.
constexpr glm::vec3 PX{1, 0, 0}, NX{-1, 0, 0}, PY{0, 1, 0}, NY{0, -1, 0}, PZ{0, 0, 1}, NZ{0, 0, -1};

// Where each attitude sends the cube's own axes, and where each quarter turn leads.
const std::vector<AttitudeRow> kAttitudes = {
    {PZ, PX, NY, 2, 3, 20, 16},   {PZ, NX, PY, 3, 2, 21, 17},   {PZ, PY, PX, 1, 0, 22, 19},
    {PZ, NY, NX, 0, 1, 23, 18},   {NZ, PX, PY, 6, 7, 16, 20},   {NZ, NX, NY, 7, 6, 17, 21},
    {NZ, PY, NX, 5, 4, 18, 23},   {NZ, NY, PX, 4, 5, 19, 22},   {PX, PZ, PY, 18, 22, 11, 10},
    {PX, NZ, NY, 19, 23, 10, 11}, {PX, PY, NZ, 17, 20, 8, 9},   {PX, NY, PZ, 16, 21, 9, 8},
    {NX, PZ, NY, 22, 18, 15, 14}, {NX, NZ, PY, 23, 19, 14, 15}, {NX, PY, PZ, 21, 16, 12, 13},
    {NX, NY, NZ, 20, 17, 13, 12}, {PY, PX, PZ, 14, 11, 0, 4},   {PY, NX, NZ, 15, 10, 1, 5},
    {PY, PZ, NX, 12, 8, 3, 6},    {PY, NZ, PX, 13, 9, 2, 7},    {NY, PX, NZ, 10, 15, 4, 0},
    {NY, NX, PZ, 11, 14, 5, 1},   {NY, PZ, PX, 8, 12, 7, 2},    {NY, NZ, NX, 9, 13, 6, 3},
};

// Compares with a tolerance, since turning a unit axis by a quaternion leaves rounding such as
// 1e-8 in place of 0.
void ExpectAxis(const glm::vec3& _actual, const glm::vec3& _expected, int _attitude, const char* _axis)
{
    EXPECT_NEAR(_actual.x, _expected.x, 1e-6f) << "attitude " << _attitude << " local " << _axis;
    EXPECT_NEAR(_actual.y, _expected.y, 1e-6f) << "attitude " << _attitude << " local " << _axis;
    EXPECT_NEAR(_actual.z, _expected.z, 1e-6f) << "attitude " << _attitude << " local " << _axis;
}

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped: q against -q gives -1, hence 1, and matches. Attitudes a quarter turn apart give about
// 0.707 and do not.
bool SameRotation(const glm::quat& _a, const glm::quat& _b)
{
    return std::fabs(std::fabs(glm::dot(_a, _b)) - 1.0f) < 1e-6f;
}
} // namespace

TEST(CubeAttitudes, EachAttitudeSendsTheCubesAxesWhereTheTableSays)
{
    for (int k = 0; k < QuaternionsUtils::ORIENTATION_COUNT; ++k)
    {
        const glm::quat attitude = QuaternionsUtils::Rotation(k);
        ExpectAxis(attitude * PZ, kAttitudes[k].localZ, k, "+Z");
        ExpectAxis(attitude * PY, kAttitudes[k].localY, k, "+Y");
        ExpectAxis(attitude * PX, kAttitudes[k].localX, k, "+X");
    }
}

TEST(CubeAttitudes, QuarterTurnsLeadToTheTabledNeighbours)
{
    QuaternionsUtils::InitializeQuaternions();
    for (int k = 0; k < QuaternionsUtils::ORIENTATION_COUNT; ++k)
    {
        EXPECT_EQ(QuaternionsUtils::NeighbourIndex(k, Token::right), kAttitudes[k].right) << k;
        EXPECT_EQ(QuaternionsUtils::NeighbourIndex(k, Token::left), kAttitudes[k].left) << k;
        EXPECT_EQ(QuaternionsUtils::NeighbourIndex(k, Token::down), kAttitudes[k].down) << k;
        EXPECT_EQ(QuaternionsUtils::NeighbourIndex(k, Token::up), kAttitudes[k].up) << k;
    }
}

TEST(CubeAttitudes, EveryNeighbourIsTheAttitudeTurnedAboutTheWorldAxis)
{
    for (int i = 0; i < QuaternionsUtils::ORIENTATION_COUNT; ++i)
        for (int j = 0; j < QuaternionsUtils::ROTATION_COUNT; ++j)
        {
            // The turn multiplies from the left, so it is applied after the attitude and about a
            // fixed world axis. The other order would turn about the cube's own axis and lead to
            // different neighbours.
            const glm::quat turned = QuaternionsUtils::rotations()[j] * QuaternionsUtils::Rotation(i);
            const int neighbour = QuaternionsUtils::neighborIndices()[i][j];
            // The product may come out as the negative of the stored quaternion, so the components
            // are not compared directly.
            EXPECT_TRUE(SameRotation(turned, QuaternionsUtils::Rotation(neighbour)))
                << "attitude " << i << " turn " << j << " gave " << neighbour;
        }
}

TEST(CubeAttitudes, TheAttitudesAreTwentyFourDistinctRotations)
{
    for (int a = 0; a < QuaternionsUtils::ORIENTATION_COUNT; ++a)
        for (int b = a + 1; b < QuaternionsUtils::ORIENTATION_COUNT; ++b)
            EXPECT_FALSE(SameRotation(QuaternionsUtils::Rotation(a), QuaternionsUtils::Rotation(b)))
                << a << " " << b;
}

TEST(CubeAttitudes, ATurnBringsTheFaceOnThatSideToTheTop)
{
    struct Case
    {
        Token direction;
        glm::vec3 sideBefore;
    };
    const std::vector<Case> cases = {
        {Token::up, PZ}, {Token::right, PX}, {Token::down, NZ}, {Token::left, NX}};
    for (int k = 0; k < QuaternionsUtils::ORIENTATION_COUNT; ++k)
        for (const Case& c : cases)
        {
            // The cube's own axis that pointed at that side before the turn points up after it.
            const glm::vec3 ownAxis = glm::inverse(QuaternionsUtils::Rotation(k)) * c.sideBefore;
            // Example: in attitude 0 the cube's own +Z points at the up side. Up leads to attitude
            // 16, whose row sends +Z to +Y, so that face is now on top.
            const int after = QuaternionsUtils::NeighbourIndex(k, c.direction);
            ExpectAxis(QuaternionsUtils::Rotation(after) * ownAxis, PY, k, "side");
        }
}

TEST(CubeAttitudes, DirectionsChooseTheirColumnsAndOtherTokensNone)
{
    // The columns match the neighbour order of the table rows, with up last at 3. Besides colours
    // and other words, values outside the enumeration must also give -1, so that no caller takes
    // them for a column.
    const std::vector<std::pair<Token, int>> cases = {{Token::up, 3},
                                                      {Token::right, 0},
                                                      {Token::down, 2},
                                                      {Token::left, 1},
                                                      {Token::nothing, -1},
                                                      {Token::red, -1},
                                                      {Token::rainbow, -1},
                                                      {Token::horizontal, -1},
                                                      {Token::vertical, -1},
                                                      {Token::not_, -1},
                                                      {static_cast<Token>(-3), -1},
                                                      {static_cast<Token>(99), -1}};
    for (const auto& [token, column] : cases)
        EXPECT_EQ(QuaternionsUtils::NeighbourIndice(token), column) << static_cast<int>(token);
}

TEST(CubeAttitudes, FromTheStartEachDirectionLeadsToItsAttitude)
{
    const std::vector<std::pair<Token, int>> cases = {
        {Token::up, 7}, {Token::right, 13}, {Token::down, 2}, {Token::left, 9}};
    for (const auto& [direction, expected] : cases)
    {
        int reached = -1;
        // One call gives both results: the rotation is returned and its index is written to
        // reached. Starting from 19, the expected indices are the neighbours in row 19 of the
        // table.
        const glm::quat rotation = QuaternionsUtils::GetRotation(19, direction, reached);
        EXPECT_EQ(reached, expected);
        EXPECT_EQ(rotation, QuaternionsUtils::Rotation(expected));
    }
}

TEST(CubeAttitudes, FourTurnsOrATurnAndItsOppositeComeBack)
{
    const std::vector<std::pair<Token, Token>> opposites = {{Token::up, Token::down},
                                                            {Token::down, Token::up},
                                                            {Token::right, Token::left},
                                                            {Token::left, Token::right}};
    for (int k = 0; k < QuaternionsUtils::ORIENTATION_COUNT; ++k)
        for (const auto& [direction, opposite] : opposites)
        {
            // Example: from attitude 2, turning right goes to 1, 3, 0 and back to 2. A single
            // right to 1 followed by left also gives 2.
            int index = k;
            for (int turn = 0; turn < 4; ++turn)
                index = QuaternionsUtils::NeighbourIndex(index, direction);
            EXPECT_EQ(index, k);
            EXPECT_EQ(
                QuaternionsUtils::NeighbourIndex(QuaternionsUtils::NeighbourIndex(k, direction), opposite),
                k);
        }
}

TEST(CubeAttitudes, ATokenThatIsNoDirectionOrAnIndexOutsideTheTableTurnsNothing)
{
    EXPECT_EQ(QuaternionsUtils::NeighbourIndex(19, Token::nothing), 19);
    EXPECT_EQ(QuaternionsUtils::NeighbourIndex(4, Token::blue), 4);
    // An index outside the table is brought back into it before turning, never read past the table.
    EXPECT_EQ(QuaternionsUtils::NeighbourIndex(-5, Token::nothing), 0);
    // 40 is brought down to the last index, 23, just as -5 was brought up to 0.
    EXPECT_EQ(QuaternionsUtils::NeighbourIndex(40, Token::up),
              QuaternionsUtils::NeighbourIndex(23, Token::up));
    // Rotation treats an index past the end differently: it returns the identity, not the last
    // attitude. The first number of the quaternion is w.
    EXPECT_EQ(QuaternionsUtils::Rotation(24), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
