// The concrete overridable properties over engine objects that authored data holds, one per kind of
// object; the engine type that plays each role here is named beside it.
#pragma once

#include "brindell/Platforms/Runtime/OverridableEngineObjectProperty.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAsset.h"

namespace Brindell::Platforms
{

template <> struct IsSharedEngineAsset<Engine::Material> : std::true_type
{
};
template <> struct IsSharedEngineAsset<Engine::AnimatorController> : std::true_type
{
};
template <> struct IsSharedEngineAsset<Engine::UI::Sprite> : std::true_type
{
};
template <> struct IsSharedEngineAsset<Engine::Texture> : std::true_type
{
};
template <> struct IsSharedEngineAsset<Engine::RenderTexture> : std::true_type
{
};
template <> struct IsSharedEngineAsset<Engine::UI::SpriteAsset> : std::true_type
{
};

#define ZT_OVERRIDABLE_OBJECT(NAME, TYPE)                                                                    \
    class NAME : public OverridableEngineObjectProperty<TYPE>                                                \
    {                                                                                                        \
      public:                                                                                                \
        using OverridableEngineObjectProperty<TYPE>::OverridableEngineObjectProperty;                        \
    }

ZT_OVERRIDABLE_OBJECT(OverridableGameObjectProperty, Engine::GameObject);
ZT_OVERRIDABLE_OBJECT(OverridableTransformProperty, Engine::Transform);
// The rectangle of a canvas element (or of a scene object's interface rectangle).
ZT_OVERRIDABLE_OBJECT(OverridableRectTransformProperty, Engine::UI::RectTransform);
ZT_OVERRIDABLE_OBJECT(OverridableMaterialProperty, const Engine::Material);
// A 3D collider: the box of a rigid body.
ZT_OVERRIDABLE_OBJECT(OverridableColliderProperty, Engine::Rigidbody);
// A 2D collider: the canvas graphic that catches pointers over its rectangle.
ZT_OVERRIDABLE_OBJECT(OverridableCollider2DProperty, Engine::UI::Graphic);
ZT_OVERRIDABLE_OBJECT(OverridableCameraProperty, Engine::Camera);
ZT_OVERRIDABLE_OBJECT(OverridableAnimatorProperty, Engine::Animator);
ZT_OVERRIDABLE_OBJECT(OverridableAnimatorControllerProperty, const Engine::AnimatorController);
ZT_OVERRIDABLE_OBJECT(OverridableSpriteProperty, const Engine::UI::Sprite);
ZT_OVERRIDABLE_OBJECT(OverridableTexture2DProperty, Engine::Texture);
ZT_OVERRIDABLE_OBJECT(OverridableRenderTextureProperty, Engine::RenderTexture);
// A renderer component: the mesh renderer of a scene object.
ZT_OVERRIDABLE_OBJECT(OverridableRendererProperty, Engine::MeshRenderer);
ZT_OVERRIDABLE_OBJECT(OverridableRichTextLabelProperty, Engine::UI::Label);

#undef ZT_OVERRIDABLE_OBJECT

} // namespace Brindell::Platforms
