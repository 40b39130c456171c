// The inline-sprite set of a rich-text label, overridable per platform.
#pragma once

#include "brindell/Platforms/Runtime/OverridableProperty.h"
#include "engine/ui/SpriteAsset.h"

#include <memory>

namespace Brindell::UI::Overriders
{

class OverridableSpriteAssetProperty
    : public Platforms::OverridableProperty<std::shared_ptr<Engine::UI::SpriteAsset>>
{
  public:
    using OverridableProperty::OverridableProperty;
};

} // namespace Brindell::UI::Overriders
