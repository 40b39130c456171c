// The database ids the library itself reserves.
#pragma once

#include <string_view>

namespace Brindell::Collections::Definitions
{

struct BuiltinDatabaseIds
{
    static constexpr std::string_view TAG_FILTERS = "_tag_filters_database";
    static constexpr std::string_view PREFABS = "_prefabs_database";
    static constexpr std::string_view FONTS = "_fonts_database";
};

} // namespace Brindell::Collections::Definitions
