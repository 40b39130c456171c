// Handing a clone back to its pool.
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabPoolComponent.h"

#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabDefinition.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/Productivity/Runtime/TypeNames.h"

namespace Brindell::Collections::Definitions
{

// Sends a clone back to the pool definition recorded on it, or destroys its game object when none
// is recorded. At destruction the same pointer is checked, and one still set is reported with the
// object's name and the pool's text.
void PrefabPoolComponent::FreePoolInstanceOrDestroy()
{
    if (prefabPoolSource == nullptr)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    prefabPoolSource->FreePrefabInstance(&GetGameObject(), false);
    // Clearing the pointer lets the check in OnDestroy pass. A further call without a new
    // SetPrefabPoolSource takes the destroy branch.
    prefabPoolSource = nullptr;
}

void PrefabPoolComponent::OnDestroy()
{
    const std::string component = GetName() + " (" + Productivity::ShortTypeName<PrefabPoolComponent>() + ")";
    const std::string source = prefabPoolSource == nullptr ? std::string() : prefabPoolSource->ToString();
    DebugTools::Assert::IsNull(
        prefabPoolSource,
        "PrefabPoolComponent on \"{0}\"/ prefabPoolSource is still defined upon destruction "
        "and instance could not be released: \"{1}\"",
        component, source);
}

} // namespace Brindell::Collections::Definitions
