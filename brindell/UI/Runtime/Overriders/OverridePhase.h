// When an overrider writes its values; stored in scenes by value.
#pragma once

namespace Brindell::UI::Overriders
{

enum class OverridePhase
{
    AtStart = 0,
    EveryFrame = 1,
    EveryPhysicsStep = 2,
    AfterEveryFrame = 3,
};

} // namespace Brindell::UI::Overriders
