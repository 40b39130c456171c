// A font file (by name, looked up in the font folders of Engine::FontSettings) and its face, with the
// fonts loaded as its fall-backs; labels draw through the chain it and its fall-backs make.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/text/FontChain.h"

#include <string>
#include <vector>

namespace Brindell::Internationalization
{

class FontAsset : public Engine::Asset
{
  public:
    Engine::FontSource Source() const { return {file, faceIndex}; }
    // Whether the file is installed; a missing one is logged once per file for the whole run.
    bool IsInstalled() const;
    // Reports missing files again (after the font folders change).
    static void ForgetReportedFiles();

    std::vector<FontAsset*>& FallbackFontAssets() { return fallbackFontAssets; }
    const std::vector<FontAsset*>& FallbackFontAssets() const { return fallbackFontAssets; }

    // This font, then its fall-backs depth first, each source once; fonts that are not installed
    // are left out so that the next one draws their characters.
    Engine::FontChain Chain() const;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("file", file);
        _fields.Field("faceIndex", faceIndex);
    }

    std::string file;
    int faceIndex = 0;

  private:
    std::vector<FontAsset*> fallbackFontAssets;
};

} // namespace Brindell::Internationalization
