// A reminder of the game shown outside it; "_notifications" holds them.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"

namespace Brindell::Zintar2::App
{

class NotificationDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    ~NotificationDefinition() override = default;
};

} // namespace Brindell::Zintar2::App
