// Owns FreeType, every font file read and every face made, per pixel size; a font that cannot be
// found or read is reported once and then quietly absent, so chains fall back past it.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/FontSource.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

typedef struct FT_LibraryRec_* FT_Library;

namespace Engine
{

class FontLibrary
{
  public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // The face at that size, or null (logged the first time) when the font is missing or broken.
    FontFace* Face(const FontSource& _source, int _pixelSize);
    bool IsAvailable(const FontSource& _source);
    // Forgets every face (after the font folders change); faces handed out before become invalid.
    void Clear();

  private:
    FontLibrary();
    std::shared_ptr<const std::vector<unsigned char>> FileData(const std::string& _path);

    FT_Library m_library = nullptr;
    std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> m_files;
    std::map<std::pair<FontSource, int>, std::unique_ptr<FontFace>> m_faces;
    std::set<FontSource> m_missing;
};

} // namespace Engine
