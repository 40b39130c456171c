// The providers of the plainest rules: a direction under zero to three `not`, in rooms of four plain
// doors. Sixteen fixed one-room sequences, and five three-room drills on one drawn direction d.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/levels/Token.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Directions
{
  public:
    Directions() = delete;

    // Easy, one room each.
    static std::shared_ptr<IRoomSequenceGenerator> Up();
    static std::shared_ptr<IRoomSequenceGenerator> Down();
    static std::shared_ptr<IRoomSequenceGenerator> Left();
    static std::shared_ptr<IRoomSequenceGenerator> Right();
    // Three rooms on a drawn direction d: Easy [d] [d] [not d]; Easy [d] [d] [not opp(d)];
    // Normal [d] [not not d] [not opp(d)]; Hard [d] [not not not d] [not not opp(d)];
    // Hard [not not not d] [opp(d)] [not not opp(d)].
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirDirNotDir();
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirDirNotOppDir();
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirNotNotDirNotOppDir();
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirNotNotNotDirNotNotOppDir();
    static std::shared_ptr<IRoomSequenceGenerator> CpxNotNotNotDirOppDirNotNotOppDir();
    // Easy.
    static std::shared_ptr<IRoomSequenceGenerator> NotUp();
    static std::shared_ptr<IRoomSequenceGenerator> NotDown();
    static std::shared_ptr<IRoomSequenceGenerator> NotLeft();
    static std::shared_ptr<IRoomSequenceGenerator> NotRight();
    // Normal.
    static std::shared_ptr<IRoomSequenceGenerator> NotNotUp();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotDown();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotLeft();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotRight();
    // Hard.
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotUp();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotDown();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotLeft();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotRight();

  private:
    // Fixed one-room sequences: [direction] as a one-word rule, then the parsed negated forms.
    static std::shared_ptr<IRoomSequenceGenerator> Direction(Token _direction);
    static std::shared_ptr<IRoomSequenceGenerator> NotDirection(Token _direction);
    static std::shared_ptr<IRoomSequenceGenerator> NotNotDirection(Token _direction);
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotDirection(Token _direction);
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
