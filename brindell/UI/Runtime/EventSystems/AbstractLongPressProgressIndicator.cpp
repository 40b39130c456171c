/*
 * Keeps the indicator in the input module's static list only while enabled. Destroying removes it
 * as well, which does nothing if disabling already did, so no dead pointer stays listed.
 */
#include "brindell/UI/Runtime/EventSystems/AbstractLongPressProgressIndicator.h"

#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"

namespace Brindell::UI::EventSystems
{

void AbstractLongPressProgressIndicator::OnEnable()
{
    AdvancedStandaloneInputModule::RegisterLongPressIndicator(this);
}
void AbstractLongPressProgressIndicator::OnDisable()
{
    AdvancedStandaloneInputModule::UnregisterLongPressIndicator(this);
}
void AbstractLongPressProgressIndicator::OnDestroy()
{
    AdvancedStandaloneInputModule::UnregisterLongPressIndicator(this);
}

} // namespace Brindell::UI::EventSystems
