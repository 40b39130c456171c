// Turns its object toward a tagged object (the main camera by default) after each frame's updates,
// on every axis or about one local axis only, then by an offset rotation.
#pragma once

#include "engine/scene/ClonableComponent.h"
#include "engine/scene/ObjectRef.h"

#include <glm/glm.hpp>
#include <string>

namespace Brindell::GameObjects
{

// The active object carrying the tag, found once and kept while it lives.
Engine::GameObject* FindTaggedObject(Engine::ObjectRef<Engine::GameObject>& _cached, const std::string& _tag);

class ObjectLookAt : public Engine::ClonableComponent<ObjectLookAt>
{
  public:
    enum class AxisMethod
    {
        AllAxis = 0,
        FreezeLocalXAxis = 1,
        FreezeLocalYAxis = 2,
        FreezeLocalZAxis = 3,
    };

    AxisMethod axisMethod = AxisMethod::AllAxis;
    std::string facingObjectTag = "MainCamera";
    float rotationXAngle = 0.0f;
    float rotationYAngle = 0.0f;
    float rotationZAngle = 0.0f;
    bool executeOnEditMode = false;
    Engine::ObjectRef<Engine::GameObject> facingObject;

    void SetFacingCameraTag(std::string _facingObjectTag);

  protected:
    void LateUpdate() override;

  private:
    Engine::GameObject* FacingObject();
};

} // namespace Brindell::GameObjects
