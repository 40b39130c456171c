// An element of a level row that stands aside while a level is played in its place: a level cube or a
// world separator.
#pragma once

#include "game/levels/Token.h"

namespace Brindell::Zintar2::FrontEnd
{

class IHideableLevelManagerVizElement
{
  public:
    virtual ~IHideableLevelManagerVizElement() = default;
    // Right and left move it aside, nothing hides it; other directions do nothing.
    virtual void HideForGame(Levels::Generation::Token _direction, bool _instant) = 0;
    virtual void ResetPosition() = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
