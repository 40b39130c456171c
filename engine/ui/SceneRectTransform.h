// The interface rectangle of a scene object that stands for an interface element (a list item made
// from a model, a panel built as a scene object): anchors, pivot, anchored position and size, copied
// with its object when the object is cloned.
#pragma once

#include "engine/scene/ClonableComponent.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI
{

class SceneRectTransform : public ClonableComponent<SceneRectTransform>
{
  public:
    RectTransform rect;
};

} // namespace Engine::UI
