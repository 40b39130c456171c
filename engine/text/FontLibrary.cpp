/*
 * Opens fonts on demand and caches them in layers: mapped files by path, one FreeType face and one
 * HarfBuzz face by font, and sized faces by font and pixel size. Face goes through these layers in
 * turn, evicting the least recently used size when full. References are counted, so a layer can
 * drop its share while a sized face still uses it. The generation number tells holders of plain
 * face pointers when those may have died.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/FontSettings.h"
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb.h>

namespace Engine
{
namespace
{
std::uint64_t g_generation = 0;
}

std::uint64_t FontLibrary::Generation()
{
    return g_generation;
}

FontLibrary& FontLibrary::Instance()
{
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
{
    if (FT_Init_FreeType(&m_library) != 0)
    {
        Log::Error("Text: FreeType could not start; no text will be drawn");
        m_library = nullptr;
    }
}

FontLibrary::~FontLibrary()
{
    // FreeType must end last: the sized faces and the shared ones still belong to it.
    m_faces.clear();
    ForgetSharedFaces();
    if (m_library != nullptr)
        FT_Done_FreeType(m_library);
}

void FontLibrary::ForgetSharedFaces()
{
    // Sizes still made hold their own references on both faces, and each keeps its file mapped.
    for (auto& [source, shared] : m_sharedFaces)
        FT_Done_Face(shared.first);
    m_sharedFaces.clear();
    for (auto& [source, shapes] : m_shapes)
        hb_face_destroy(shapes);
    m_shapes.clear();
}

void FontLibrary::Clear()
{
    ++g_generation;
    m_faces.clear();
    ForgetSharedFaces();
    // With the files and the missing marks gone, the next request resolves each path anew, so a
    // font that was absent gets another try.
    m_files.clear();
    m_missing.clear();
}

std::shared_ptr<const MappedFile> FontLibrary::FileData(const std::string& _path)
{
    // Keyed by path, so the CJK faces of one collection share a single mapping.
    auto found = m_files.find(_path);
    if (found != m_files.end())
        return found->second;
    auto data = MappedFile::Open(_path);
    if (data == nullptr)
        return nullptr;
    m_files[_path] = data;
    return data;
}

FT_Face FontLibrary::SharedFace(const FontSource& _source)
{
    // A font that failed once is not tried again until Clear, which also keeps its warning from
    // repeating.
    if (m_library == nullptr || m_missing.contains(_source))
        return nullptr;
    auto found = m_sharedFaces.find(_source);
    if (found != m_sharedFaces.end())
        return found->second.first;
    const std::string path = FontSettings::Resolve(_source.file);
    auto data = path.empty() ? nullptr : FileData(path);
    FT_Face face = nullptr;
    // FreeType reads this memory in place without copying it, so the mapping must outlive the
    // face.
    if (data == nullptr || FT_New_Memory_Face(m_library, data->Data(), static_cast<FT_Long>(data->Size()),
                                              _source.faceIndex, &face) != 0)
    {
        m_missing.insert(_source);
        Log::Warning("Text: font " + _source.file + " (face " + std::to_string(_source.faceIndex) +
                     ") is missing or unreadable; its chain falls back to the next font");
        return nullptr;
    }
    // The mapping is stored beside the face that reads it; the reference created with the face is
    // held here until ForgetSharedFaces.
    m_sharedFaces.emplace(_source, std::make_pair(face, std::move(data)));
    return face;
}

FontFace* FontLibrary::Face(const FontSource& _source, int _pixelSize)
{
    const auto key = std::make_pair(_source, _pixelSize);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
    {
        // m_uses rises with each request served, so the smallest lastUse marks the face unused for
        // longest.
        found->second.lastUse = ++m_uses;
        return found->second.face.get();
    }
    if (SharedFace(_source) == nullptr)
        return nullptr;
    // The call above has just ensured this entry, so at() finds it.
    const auto& [face, data] = m_sharedFaces.at(_source);
    // Each size its own, on the font's one face.
    FT_Size size = nullptr;
    // A new size is not made active by this call; the FontFace constructor does that.
    if (FT_New_Size(face, &size) != 0)
        return nullptr;
    // Room is made before inserting: with 48 sizes held, a request for another drops one and the
    // count returns to 48.
    if (m_faces.size() >= MAX_FACES)
    {
        // The least recently used face goes, with its glyphs; layouts that still point at it are made again.
        auto oldest = m_faces.begin();
        for (auto entry = m_faces.begin(); entry != m_faces.end(); ++entry)
            if (entry->second.lastUse < oldest->second.lastUse)
                oldest = entry;
        // Must come before the erase: a later face could be allocated at the same address and be
        // taken for this one.
        GlyphAtlas::Shared().Forget(oldest->second.face.get());
        m_faces.erase(oldest);
        ++g_generation;
    }
    // Takes over the size and adds its own reference on the face, apart from the one kept in
    // m_sharedFaces.
    auto made = std::make_unique<FontFace>(face, size, data, _source.file, _pixelSize);
    // Points this size's shaper at the tables shared by all sizes of the font. On null it keeps
    // the face it was created with.
    if (hb_face_t* shapes = Shapes(_source, *data))
        hb_font_set_face(made->Shaper(), shapes);
    FontFace* result = made.get();
    m_faces[key] = SizedFace{std::move(made), ++m_uses};
    return result;
}

hb_face_t* FontLibrary::Shapes(const FontSource& _source, const MappedFile& _data)
{
    auto found = m_shapes.find(_source);
    if (found != m_shapes.end())
        return found->second;
    // HarfBuzz gets no destroy callback, so it does not keep the mapping alive; m_data in each
    // FontFace does so for the shapers in use.
    hb_blob_t* blob =
        hb_blob_create(reinterpret_cast<const char*>(_data.Data()), static_cast<unsigned int>(_data.Size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* shapes = hb_face_create(blob, static_cast<unsigned int>(_source.faceIndex));
    // Drops only the local reference; the HarfBuzz face holds its own on the blob.
    hb_blob_destroy(blob);
    // hb_face_create does not return null for unreadable data but gives an empty face, so the
    // glyph count is the test.
    if (hb_face_get_glyph_count(shapes) == 0)
    {
        // Each face then reads its tables through FreeType, as it would alone.
        hb_face_destroy(shapes);
        shapes = nullptr;
    }
    // Null is stored too, so a font HarfBuzz could not read is not parsed again for each new size.
    m_shapes.emplace(_source, shapes);
    return shapes;
}

bool FontLibrary::IsAvailable(const FontSource& _source)
{
    // May open the font, and on a first failure logs it, but makes no sized face.
    return SharedFace(_source) != nullptr;
}

bool FontLibrary::HasGlyph(const FontSource& _source, char32_t _codepoint)
{
    FT_Face face = SharedFace(_source);
    return face != nullptr && FT_Get_Char_Index(face, _codepoint) != 0;
}

} // namespace Engine
