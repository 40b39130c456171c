// Rotation matching.
#include "brindell/GameObjects/Runtime/RotationMatcher.h"

#include "brindell/GameObjects/Runtime/ObjectLookAt.h"
#include "engine/scene/GameObject.h"

namespace Brindell::GameObjects
{

// Shares FindTaggedObject with ObjectLookAt, so the tag is searched only while nothing is cached;
// with no match the rotation stays unchanged.
void RotationMatcher::LateUpdate()
{
    if (Engine::GameObject* matching = FindTaggedObject(matchingObject, matchingObjectTag))
        GetTransform().SetRotation(matching->GetTransform().GetRotation());
}

} // namespace Brindell::GameObjects
