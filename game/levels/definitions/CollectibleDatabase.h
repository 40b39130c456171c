// The database "_collectibles", with the count of collectibles on sale.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/CollectibleDefinition.h"

namespace Brindell::Zintar2::Definitions
{

class CollectibleDatabase : public Collections::Definitions::GenericDatabase<CollectibleDefinition>
{
  public:
    // Spelled so: the collectibles tagged "status=ok".
    static int TotatCollectibleCount();
};

} // namespace Brindell::Zintar2::Definitions
