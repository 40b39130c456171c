// Helpers over engine assets. An asset's editor path exists only in the authoring tools, so the
// running game always answers the default.
#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class Asset;
}

namespace Brindell::GameObjects
{

struct EngineObjectExtensions
{
    static std::string ExGetEditorAssetPath(const Engine::Asset*, std::string_view _defaultPath = "")
    {
        return std::string(_defaultPath);
    }
};

} // namespace Brindell::GameObjects
