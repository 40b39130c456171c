// The direction providers. The drills draw d as pick 0 and add three rooms from their word lists alone.
#include "game/sequences/rules/Directions.h"

#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceFromFunction.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{
namespace
{
using Maths::Randomization::SeededRandomizer;
constexpr Token NOT = Token::not_;
constexpr int DRILL_LENGTH = 3;

std::shared_ptr<IRoomSequenceGenerator> FixedRoom(std::shared_ptr<RoomDescription> _room)
{
    return std::make_shared<RoomSequence>(std::shared_ptr<IRoomGenerator>(std::move(_room)));
}

Token DrawDirection(SeededRandomizer& _randomizer)
{
    return TokenExtensions::GetRandomDirection(_randomizer.CreateChild(0));
}

std::shared_ptr<RoomSequence> DirDirNotDir(SeededRandomizer _randomizer)
{
    const Token d = DrawDirection(_randomizer);
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom({d});
    sequence->AddRoom({d});
    sequence->AddRoom({NOT, d});
    return sequence;
}

std::shared_ptr<RoomSequence> DirDirNotOppDir(SeededRandomizer _randomizer)
{
    const Token d = DrawDirection(_randomizer);
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom({d});
    sequence->AddRoom({d});
    sequence->AddRoom({NOT, TokenExtensions::ExGetOppositeDirection(d)});
    return sequence;
}

std::shared_ptr<RoomSequence> DirNotNotDirNotOppDir(SeededRandomizer _randomizer)
{
    const Token d = DrawDirection(_randomizer);
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom({d});
    sequence->AddRoom({NOT, NOT, d});
    sequence->AddRoom({NOT, TokenExtensions::ExGetOppositeDirection(d)});
    return sequence;
}

std::shared_ptr<RoomSequence> DirNotNotNotDirNotNotOppDir(SeededRandomizer _randomizer)
{
    const Token d = DrawDirection(_randomizer);
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom({d});
    sequence->AddRoom({NOT, NOT, NOT, d});
    sequence->AddRoom({NOT, NOT, TokenExtensions::ExGetOppositeDirection(d)});
    return sequence;
}

std::shared_ptr<RoomSequence> NotNotNotDirOppDirNotNotOppDir(SeededRandomizer _randomizer)
{
    const Token d = DrawDirection(_randomizer);
    const Token opposite = TokenExtensions::ExGetOppositeDirection(d);
    auto sequence = std::make_shared<RoomSequence>();
    sequence->AddRoom({NOT, NOT, NOT, d});
    sequence->AddRoom({opposite});
    sequence->AddRoom({NOT, NOT, opposite});
    return sequence;
}

std::shared_ptr<IRoomSequenceGenerator> Drill(RoomSequenceFromFunction::RoomSequenceFunc _function)
{
    return std::make_shared<RoomSequenceFromFunction>(std::move(_function), DRILL_LENGTH);
}
} // namespace

std::shared_ptr<IRoomSequenceGenerator> Directions::Direction(Token _direction)
{
    return FixedRoom(std::make_shared<RoomDescription>(std::make_shared<const RoomRule>(_direction)));
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotDirection(Token _direction)
{
    return FixedRoom(std::make_shared<RoomDescription>(RoomDescription{NOT, _direction}));
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotDirection(Token _direction)
{
    return FixedRoom(std::make_shared<RoomDescription>(RoomDescription{NOT, NOT, _direction}));
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotNotDirection(Token _direction)
{
    return FixedRoom(std::make_shared<RoomDescription>(RoomDescription{NOT, NOT, NOT, _direction}));
}

std::shared_ptr<IRoomSequenceGenerator> Directions::Up()
{
    return Direction(Token::up);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::Down()
{
    return Direction(Token::down);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::Left()
{
    return Direction(Token::left);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::Right()
{
    return Direction(Token::right);
}

std::shared_ptr<IRoomSequenceGenerator> Directions::CpxDirDirNotDir()
{
    return Drill(&DirDirNotDir);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::CpxDirDirNotOppDir()
{
    return Drill(&DirDirNotOppDir);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::CpxDirNotNotDirNotOppDir()
{
    return Drill(&DirNotNotDirNotOppDir);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::CpxDirNotNotNotDirNotNotOppDir()
{
    return Drill(&DirNotNotNotDirNotNotOppDir);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::CpxNotNotNotDirOppDirNotNotOppDir()
{
    return Drill(&NotNotNotDirOppDirNotNotOppDir);
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotUp()
{
    return NotDirection(Token::up);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotDown()
{
    return NotDirection(Token::down);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotLeft()
{
    return NotDirection(Token::left);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotRight()
{
    return NotDirection(Token::right);
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotUp()
{
    return NotNotDirection(Token::up);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotDown()
{
    return NotNotDirection(Token::down);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotLeft()
{
    return NotNotDirection(Token::left);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotRight()
{
    return NotNotDirection(Token::right);
}

std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotNotUp()
{
    return NotNotNotDirection(Token::up);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotNotDown()
{
    return NotNotNotDirection(Token::down);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotNotLeft()
{
    return NotNotNotDirection(Token::left);
}
std::shared_ptr<IRoomSequenceGenerator> Directions::NotNotNotRight()
{
    return NotNotNotDirection(Token::right);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
