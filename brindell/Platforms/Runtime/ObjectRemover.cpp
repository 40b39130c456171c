#include "brindell/Platforms/Runtime/ObjectRemover.h"

namespace Brindell::Platforms
{

void ObjectRemover::Reset()
{
    AbstractObjectModifier::Reset();
    componentsToRemove.clear();
}

void ObjectRemover::Awake()
{
    TryApply(*this);
}

void ObjectRemover::ApplyModification()
{
    for (const Engine::ObjectRef<Engine::Component>& component : componentsToRemove)
    {
        if (!component || component.Get() == this)
            continue;
        component->SetEnabled(false);
        Engine::Object::Destroy(component.Get());
    }
}

} // namespace Brindell::Platforms
