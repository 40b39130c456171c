// A component of a pooled clone that is told which template definition's pool it came from.
#pragma once

namespace Brindell::Collections::Definitions
{

class PrefabDefinition;

class IPrefabPoolComponent
{
  public:
    virtual ~IPrefabPoolComponent() = default;
    virtual void SetPrefabPoolSource(PrefabDefinition* _def) = 0;
};

} // namespace Brindell::Collections::Definitions
