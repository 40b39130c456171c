// On a clone: which template definition's pool it came from, so it can go back there or be destroyed.
#pragma once

#include "brindell/Collections/Runtime/Definitions/Prefabs/IPrefabPoolComponent.h"
#include "engine/scene/Component.h"

namespace Brindell::Collections::Definitions
{

class PrefabPoolComponent : public Engine::Component, public IPrefabPoolComponent
{
  public:
    void SetPrefabPoolSource(PrefabDefinition* _prefabPoolSource) override
    {
        prefabPoolSource = _prefabPoolSource;
    }
    PrefabDefinition* PrefabPoolSource() const { return prefabPoolSource; }
    virtual void FreePoolInstanceOrDestroy();

  protected:
    // Destroying a clone that still belongs to a pool is reported.
    void OnDestroy() override;

  private:
    PrefabDefinition* prefabPoolSource = nullptr;
};

} // namespace Brindell::Collections::Definitions
