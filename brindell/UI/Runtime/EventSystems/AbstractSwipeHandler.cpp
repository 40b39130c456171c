/*
 * Lists the receiver with the input module on enable and removes it on disable and again on
 * destroy, where a repeated removal changes nothing.
 */
#include "brindell/UI/Runtime/EventSystems/AbstractSwipeHandler.h"

#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"

namespace Brindell::UI::EventSystems
{

void AbstractSwipeHandler::OnEnable()
{
    AdvancedStandaloneInputModule::RegisterSwipeHandler(this);
}
void AbstractSwipeHandler::OnDisable()
{
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(this);
}
void AbstractSwipeHandler::OnDestroy()
{
    AdvancedStandaloneInputModule::UnregisterSwipeHandler(this);
}

} // namespace Brindell::UI::EventSystems
