// The providers of colour-token rules. Until their rooms are built each one stands as a placeholder
// of its real length.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Declares static factories that hand out room sequence generators for levels 0 to 2. The class
// holds no state and cannot be instantiated, so callers use the qualified name, such as
// ColorTokens::Level0Sequence1(). Unlike Colors or Directions, it gives its providers no inline
// bodies and declares no recipe table, so nothing here ties a provider to a text key.
class ColorTokens
{
  public:
    // Deleted because the class is just a named scope for static functions.
    ColorTokens() = delete;

    // The result is a shared_ptr, so a caller may keep the generator for as long as it needs it.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence5();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence2();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence4();
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
