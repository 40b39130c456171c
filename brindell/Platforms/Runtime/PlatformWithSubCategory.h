// One authored platform entry, optionally narrowed to a device sub-category.
#pragma once

#include "brindell/Platforms/Runtime/Platform.h"

namespace Brindell::Platforms
{

struct PlatformWithSubCategory
{
    Platform platform = Platform::Windows;
    bool considerSubCategory = false;
    RuntimePlatformSubCategory subCategory = RuntimePlatformSubCategory::Undefined;
};

} // namespace Brindell::Platforms
