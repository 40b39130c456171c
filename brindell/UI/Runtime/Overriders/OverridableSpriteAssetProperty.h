// The inline-sprite set of a rich-text label, overridable per platform.
#pragma once

#include "brindell/Platforms/Runtime/OverridableEngineObjectPropertyTypes.h"
#include "engine/ui/SpriteAsset.h"

namespace Brindell::UI::Overriders
{

class OverridableSpriteAssetProperty
    : public Platforms::OverridableEngineObjectProperty<Engine::UI::SpriteAsset>
{
  public:
    using OverridableEngineObjectProperty::OverridableEngineObjectProperty;
};

} // namespace Brindell::UI::Overriders
