// Missing fonts are remembered by source so that every label refresh does not log them again.
#include "brindell/I18n/Runtime/Fonts/FontAsset.h"

#include "engine/core/Log.h"
#include "engine/text/FontSettings.h"

#include <algorithm>
#include <functional>
#include <set>

namespace Brindell::Internationalization
{
namespace
{
// Flattens a font and its linked fall-backs into the ordered sources that text is drawn with,
// leaving out files that do not resolve; the names already warned about are shared by all assets.
std::set<std::string> g_reportedFiles;
}

void FontAsset::ForgetReportedFiles()
{
    g_reportedFiles.clear();
}

bool FontAsset::IsInstalled() const
{
    if (!Engine::FontSettings::Resolve(file).empty())
        return true;
    if (g_reportedFiles.insert(file).second)
        Engine::Log::Warning("FontAsset: the font file \"" + file + "\" of \"" + Name() +
                             "\" is not installed; its fall-backs draw its characters");
    return false;
}

Engine::FontChain FontAsset::Chain() const
{
    Engine::FontChain chain;
    std::set<const FontAsset*> visited;
    const std::function<void(const FontAsset&)> add = [&](const FontAsset& _font)
    {
        // Fall-back links may form a loop or reach one font by two paths; the visited set ends the
        // recursion there.
        if (!visited.insert(&_font).second)
            return;
        const Engine::FontSource source = _font.Source();
        const auto& sources = chain.Sources();
        // A missing font adds nothing, yet its fall-backs are still walked: A with fall-backs B
        // and C, B with D, gives B, D, C when A is missing.
        if (_font.IsInstalled() && std::find(sources.begin(), sources.end(), source) == sources.end())
            chain.Append(source);
        for (const FontAsset* fallback : _font.FallbackFontAssets())
            if (fallback != nullptr)
                add(*fallback);
    };
    add(*this);
    return chain;
}

} // namespace Brindell::Internationalization
