// The concrete overridable properties that authored data holds, one per value type.
#pragma once

#include "brindell/Platforms/Runtime/OverridableProperty.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Bounds.h"
#include "engine/ui/AssetReferenceSprite.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Brindell::Platforms
{

// The keyboard and controller navigation mode of an interface control.
enum class UINavigationMode
{
    // Zero is also what a value-initialised mode holds, so a property with no authored default and
    // no matching override gives None.
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Automatic = 3,
    Explicit = 4,
};

// The defaulted comparison is exact for each float, with no tolerance: two rectangles whose widths
// differ only by rounding are unequal.
struct RectValue
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const RectValue&) const = default;
};

// The whole-number counterpart, for which the exact comparison has no rounding to consider.
struct RectIntValue
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const RectIntValue&) const = default;
};

// Everything starts at zero, the last member included, so a colour property needs an authored
// default if zeros are not wanted. Equality is exact here too.
struct ColorValue
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    bool operator==(const ColorValue&) const = default;
};

// Makes a distinct class per property, not an alias, so each can be forward-declared and told
// apart by type. The inherited constructor keeps the explicit form with a default value. A type
// with a comma in its template arguments would be split by the preprocessor and needs an alias
// first.
#define ZT_OVERRIDABLE(NAME, TYPE)                                                                           \
    class NAME : public OverridableProperty<TYPE>                                                            \
    {                                                                                                        \
      public:                                                                                                \
        using OverridableProperty<TYPE>::OverridableProperty;                                                \
    }

ZT_OVERRIDABLE(OverridableBoolProperty, bool);
// OverridableIntProperty(5), for example, reads 5 until an override matches or SetValue is called;
// default-constructed, it reads 0.
ZT_OVERRIDABLE(OverridableIntProperty, int);
ZT_OVERRIDABLE(OverridableFloatProperty, float);
// Reads hand out a reference to the stored text, so take a copy if it must outlive the property.
ZT_OVERRIDABLE(OverridableStringProperty, std::string);
ZT_OVERRIDABLE(OverridableAnimationCurveProperty, Engine::AnimationCurve);
ZT_OVERRIDABLE(OverridableBoundsIntProperty, Engine::BoundsInt);
ZT_OVERRIDABLE(OverridableBoundsProperty, Engine::Bounds);
ZT_OVERRIDABLE(OverridableColorProperty, ColorValue);
ZT_OVERRIDABLE(OverridableQuaternionProperty, glm::quat);
ZT_OVERRIDABLE(OverridableRectProperty, RectValue);
ZT_OVERRIDABLE(OverridableRectIntProperty, RectIntValue);
ZT_OVERRIDABLE(OverridableVector2Property, glm::vec2);
ZT_OVERRIDABLE(OverridableVector2IntProperty, glm::ivec2);
ZT_OVERRIDABLE(OverridableVector3Property, glm::vec3);
ZT_OVERRIDABLE(OverridableVector3IntProperty, glm::ivec3);
ZT_OVERRIDABLE(OverridableVector4Property, glm::vec4);
// The enumeration is overridden as a whole value, like the number types above.
ZT_OVERRIDABLE(OverridableUINavigationMode, UINavigationMode);
// A sprite named by the data and read from the sprite library on first use.
ZT_OVERRIDABLE(OverridableAssetReferenceSprite, Engine::UI::AssetReferenceSprite);

#undef ZT_OVERRIDABLE

} // namespace Brindell::Platforms
