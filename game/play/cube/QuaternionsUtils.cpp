// The attitude tables, built once from the axis pairs, and the turn lookups.
#include "game/play/cube/QuaternionsUtils.h"

#include "engine/core/Log.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <string>

namespace Brindell::Zintar2::Utils
{

using Levels::Generation::Token;

namespace
{
// A look axis and an up axis that fix one attitude. The two must be perpendicular unit vectors,
// since LookRotation derives the third axis from them without checking.
struct AxisPair
{
    glm::vec3 forward;
    glm::vec3 up;
};

constexpr glm::vec3 PX{1.0f, 0.0f, 0.0f}, NX{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 PY{0.0f, 1.0f, 0.0f}, NY{0.0f, -1.0f, 0.0f};
constexpr glm::vec3 PZ{0.0f, 0.0f, 1.0f}, NZ{0.0f, 0.0f, -1.0f};

// The look axis runs through +Z, -Z, +X, -X, +Y, -Y in blocks of four; within a block the up axis takes
// the two other axes, each first positive then negative.
constexpr std::array<AxisPair, QuaternionsUtils::ORIENTATION_COUNT> kAxisPairs = {{
    {PZ, PX}, {PZ, NX}, {PZ, PY}, {PZ, NY}, {NZ, PX}, {NZ, NX}, {NZ, PY}, {NZ, NY},
    {PX, PZ}, {PX, NZ}, {PX, PY}, {PX, NY}, {NX, PZ}, {NX, NZ}, {NX, PY}, {NX, NY},
    {PY, PX}, {PY, NX}, {PY, PZ}, {PY, NZ}, {NY, PX}, {NY, NX}, {NY, PZ}, {NY, NZ},
}};

glm::vec3 Cross(const glm::vec3& _a, const glm::vec3& _b)
{
    return {_a.y * _b.z - _a.z * _b.y, _a.z * _b.x - _a.x * _b.z, _a.x * _b.y - _a.y * _b.x};
}

// Carries local +X, +Y and +Z onto right, up and forward, the columns of the matrix. Taking up x
// forward keeps the frame right-handed: for {PZ, PY}, +Y x +Z gives +X, so index 2 is the
// identity. Swapped operands would give a mirror image, which is not a rotation.
glm::quat LookRotation(const AxisPair& _pair)
{
    const glm::vec3 right = Cross(_pair.up, _pair.forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, _pair.up, _pair.forward)));
}

glm::quat QuarterTurn(float _degrees, const glm::vec3& _axis)
{
    return glm::angleAxis(glm::radians(_degrees), _axis);
}

// The one storage of the neighbour table, shared by InitializeQuaternions, which writes it, and
// neighborIndices, which hands it out read-only. It holds zeros until filled.
std::array<std::array<int, QuaternionsUtils::ROTATION_COUNT>, QuaternionsUtils::ORIENTATION_COUNT>&
MutableNeighbours()
{
    static std::array<std::array<int, QuaternionsUtils::ROTATION_COUNT>, QuaternionsUtils::ORIENTATION_COUNT>
        table{};
    return table;
}

// The table is read before any cube started in tools and tests: fill it on first use too.
void EnsureNeighbours()
{
    // The initialiser runs once. InitializeQuaternions has to write through MutableNeighbours,
    // because going through neighborIndices would re-enter this static while it is still being
    // initialised.
    static const bool filled = []
    {
        QuaternionsUtils::InitializeQuaternions();
        return true;
    }();
    (void)filled;
}
} // namespace

const std::array<glm::quat, QuaternionsUtils::ORIENTATION_COUNT>& QuaternionsUtils::orientations()
{
    // An attitude index is a position in kAxisPairs, so reordering that list changes what
    // INITIAL_ORIENTATION_INDEX and any kept index mean.
    static const std::array<glm::quat, ORIENTATION_COUNT> table = []
    {
        std::array<glm::quat, ORIENTATION_COUNT> built{};
        for (int k = 0; k < ORIENTATION_COUNT; ++k)
            built[k] = LookRotation(kAxisPairs[k]);
        return built;
    }();
    return table;
}

const std::array<glm::quat, QuaternionsUtils::ROTATION_COUNT>& QuaternionsUtils::rotations()
{
    // The order is tied to kColumns in NeighbourIndice, which picks a turn by its position here.
    static const std::array<glm::quat, ROTATION_COUNT> table = {
        QuarterTurn(90.0f, PZ), QuarterTurn(-90.0f, PZ), QuarterTurn(90.0f, PX), QuarterTurn(-90.0f, PX)};
    return table;
}

const std::array<std::array<int, QuaternionsUtils::ROTATION_COUNT>, QuaternionsUtils::ORIENTATION_COUNT>&
QuaternionsUtils::neighborIndices()
{
    EnsureNeighbours();
    return MutableNeighbours();
}

void QuaternionsUtils::InitializeQuaternions()
{
    auto& neighbours = MutableNeighbours();
    for (int i = 0; i < ORIENTATION_COUNT; ++i)
    {
        for (int j = 0; j < ROTATION_COUNT; ++j)
        {
            // Multiplying on the left turns the cube about the world's axes, not its own. From
            // attitude 19 {PY, NZ}, column 3 (-90 about +X) takes +Y to -Z and -Z to -Y, giving
            // {NZ, NY}, index 7.
            const glm::quat turned = rotations()[j] * orientations()[i];
            // The matching attitude scores about 1, while one a quarter turn away scores about
            // 0.71, so float rounding cannot pick a wrong neighbour.
            float best = 0.0f;
            int bestIndex = 0;
            // q and -q are one rotation: the absolute dot product compares rotations, and the strict
            // comparison keeps the first index on an exact tie.
            for (int k = 0; k < ORIENTATION_COUNT; ++k)
            {
                const float score = std::fabs(glm::dot(turned, orientations()[k]));
                if (score > best)
                {
                    best = score;
                    bestIndex = k;
                }
            }
            neighbours[i][j] = bestIndex;
        }
    }
}

glm::quat QuaternionsUtils::Rotation(int _index)
{
    if (!IsValidOrientationIndex(_index))
    {
        Engine::Log::Error("Cube orientation index out of range: " + std::to_string(_index));
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return orientations()[_index];
}

int QuaternionsUtils::NeighbourIndice(Token _direction)
{
    // Indexed by the token's numeric value, so the four directions must keep the values 0 to 3 in
    // the order up, right, down, left.
    static constexpr std::array<int, 4> kColumns = {3, 0, 2, 1};
    const auto value = static_cast<int>(_direction);
    return value >= 0 && value < 4 ? kColumns[value] : -1;
}

int QuaternionsUtils::NeighbourIndex(int _currentOrientationIndex, Token _direction)
{
    int current = _currentOrientationIndex;
    if (!IsValidOrientationIndex(current))
    {
        Engine::Log::Error("Cube orientation index out of range: " + std::to_string(current));
        // Clamps to the nearer end: -3 becomes 0 and 30 becomes 23. This comes before the
        // direction test, so the result is a valid index even for a token that is not a direction,
        // and GetRotation can use it directly.
        current = current < 0 ? 0 : ORIENTATION_COUNT - 1;
    }
    const int column = NeighbourIndice(_direction);
    if (column < 0)
        return current;
    return neighborIndices()[current][column];
}

glm::quat QuaternionsUtils::GetRotation(int _currentOrientationIndex, Token _direction,
                                        int& _newOrientationIndex)
{
    _newOrientationIndex = NeighbourIndex(_currentOrientationIndex, _direction);
    return orientations()[_newOrientationIndex];
}

} // namespace Brindell::Zintar2::Utils
