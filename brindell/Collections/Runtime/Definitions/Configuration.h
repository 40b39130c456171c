// The configuration resource "Configuration": it holds the database of databases. The game's
// global settings derive from it, so the one resource is both.
#pragma once

#include "brindell/Collections/Runtime/Definitions/DefinitionDatabase.h"
#include "engine/assets/Asset.h"

namespace Brindell::Collections::Definitions
{

class Configuration : public Engine::Asset
{
  public:
    DefinitionDatabase* Definitions() const { return definitions; }
    void SetDefinitions(DefinitionDatabase* _definitions) { definitions = _definitions; }

    void Transfer(Engine::AssetFields& _fields) { _fields.Field("definitions", definitions); }

  private:
    DefinitionDatabase* definitions = nullptr;
};

} // namespace Brindell::Collections::Definitions
