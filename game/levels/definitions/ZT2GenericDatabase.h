// The base of the databases of content that has game ids and variants.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"

namespace Brindell::Zintar2::Definitions
{

template <class T> class ZT2GenericDatabase : public Collections::Definitions::GenericDatabase<T>
{
};

} // namespace Brindell::Zintar2::Definitions
