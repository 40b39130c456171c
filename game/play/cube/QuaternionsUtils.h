// The 24 attitudes a cube can take and the quarter turns between them. A cube's attitude is an index
// into the attitude table and a turn is a lookup, so a cube stays exactly axis-aligned however long it
// is played.
#pragma once

#include "game/levels/Token.h"

#include <array>
#include <glm/gtc/quaternion.hpp>

namespace Brindell::Zintar2::Utils
{

class QuaternionsUtils
{
  public:
    QuaternionsUtils() = delete;

    static constexpr int ORIENTATION_COUNT = 24;
    static constexpr int ROTATION_COUNT = 4;
    // The attitude of a new cube: its own +Z face on top.
    static constexpr int INITIAL_ORIENTATION_INDEX = 19;

    // Each attitude's look rotation: local +Z along the first axis, local +Y along the second.
    static const std::array<glm::quat, ORIENTATION_COUNT>& orientations();
    // The quarter turns: +90 degrees about +Z, -90 about +Z, +90 about +X, -90 about +X.
    static const std::array<glm::quat, ROTATION_COUNT>& rotations();
    // The attitude reached from attitude i by quarter turn j.
    static const std::array<std::array<int, ROTATION_COUNT>, ORIENTATION_COUNT>& neighborIndices();

    // Fills the neighbour table from the two rotation tables; every run writes the same values.
    static void InitializeQuaternions();

    // The attitude's rotation; identity, logged, for an index outside the table.
    static glm::quat Rotation(int _index);
    // The neighbour column of a direction: up 3, right 0, down 2, left 1; -1 for any other token.
    static int NeighbourIndice(Levels::Generation::Token _direction);
    // The attitude a quarter turn toward the direction leads to. A token that is not a direction turns
    // nothing: the answer is the attitude given (clamped into the table, logged, when outside it).
    static int NeighbourIndex(int _currentOrientationIndex, Levels::Generation::Token _direction);
    static glm::quat GetRotation(int _currentOrientationIndex, Levels::Generation::Token _direction,
                                 int& _newOrientationIndex);

    static bool IsValidOrientationIndex(int _index) { return _index >= 0 && _index < ORIENTATION_COUNT; }
};

} // namespace Brindell::Zintar2::Utils
