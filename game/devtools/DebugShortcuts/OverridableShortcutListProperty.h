// The developer menu's panel template, overridable per platform: the model panel that is cloned under
// the panels' holder, held by a weak handle (none once the model is destroyed).
#pragma once

#include "brindell/Platforms/Runtime/OverridableEngineObjectProperty.h"
#include "game/devtools/DebugShortcuts/AbstractDebugShortcutList.h"

namespace Brindell::DebugTools
{

class OverridableShortcutListProperty
    : public Platforms::OverridableEngineObjectProperty<AbstractDebugShortcutList>
{
  public:
    using OverridableEngineObjectProperty::OverridableEngineObjectProperty;
};

} // namespace Brindell::DebugTools
