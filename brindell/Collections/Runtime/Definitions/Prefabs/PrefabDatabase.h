// The database of template definitions, kept under "_prefabs_database": it prepares every pool under one
// holder.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabDefinition.h"
#include "brindell/GameObjects/Runtime-Extensions/TransformExtensions.h"

namespace Brindell::Collections::Definitions
{

class PrefabDatabase : public GenericDatabase<PrefabDefinition>
{
  public:
    // Tears the pools down, destroys the holder's children at the end of the frame, then sets every pool up.
    void InitializePools(Engine::Transform& _transform)
    {
        DeInitializePools();
        GameObjects::TransformExtensions::ExDestroyChildren(_transform);
        for (PrefabDefinition* definition : Definitions())
        {
            if (definition != nullptr)
                definition->InitializePool(&_transform, true);
        }
    }
    void DeInitializePools()
    {
        for (PrefabDefinition* definition : Definitions())
        {
            if (definition != nullptr)
                definition->DeInitializePool();
        }
    }
};

} // namespace Brindell::Collections::Definitions
