// Owns FreeType, every font file read and the faces made, per pixel size; a font that cannot be found or
// read is reported once and then quietly absent, so chains fall back past it. A file is mapped, not read,
// the first time a text needs that font: only the parts FreeType reads (its character map, the glyphs
// drawn) take memory, which matters for the CJK collection of tens of megabytes. Each font has one
// FreeType face, whatever the size: it answers which characters the font has, and every size drawn is a
// size of it (see FontFace). The sizes made are kept for the MAX_FACES most recently used, so that a label
// growing through many sizes does not keep one for each. All sizes of a font shape with one HarfBuzz face
// over the mapped file, so the tables shaping reads are never copied.
#pragma once

#include "engine/files/MappedFile.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_face_t hb_face_t;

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
    // Whether the font has the character, without making a face at any size; false when it is missing.
    bool HasGlyph(const FontSource& _source, char32_t _codepoint);
    // Forgets every face (after the font folders change); faces handed out before become invalid.
    void Clear();

    static constexpr std::size_t MAX_FACES = 48;
    std::size_t FaceCount() const { return m_faces.size(); }
    // Grows whenever faces handed out before may have been destroyed: a layout made at an older
    // generation must be made again before its glyphs are drawn.
    static std::uint64_t Generation();

  private:
    FontLibrary();
    std::shared_ptr<const MappedFile> FileData(const std::string& _path);

    FT_Library m_library = nullptr;
    std::map<std::string, std::shared_ptr<const MappedFile>> m_files;
    struct SizedFace
    {
        std::unique_ptr<FontFace> face;
        std::uint64_t lastUse = 0;
    };
    // The font's one face, opened on first need; its sizes hold references of their own.
    FT_Face SharedFace(const FontSource& _source);
    void ForgetSharedFaces();

    std::map<FontSource, std::pair<FT_Face, std::shared_ptr<const MappedFile>>> m_sharedFaces;
    // The font's shaping tables, read in place from its file; null when HarfBuzz cannot read them there.
    hb_face_t* Shapes(const FontSource& _source, const MappedFile& _data);
    std::map<FontSource, hb_face_t*> m_shapes;
    std::map<std::pair<FontSource, int>, SizedFace> m_faces;
    std::uint64_t m_uses = 0;
    std::set<FontSource> m_missing;
};

} // namespace Engine
