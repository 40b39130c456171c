#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/text/FontSettings.h"

#include <fstream>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine
{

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
    m_faces.clear();
    if (m_library != nullptr)
        FT_Done_FreeType(m_library);
}

void FontLibrary::Clear()
{
    m_faces.clear();
    m_files.clear();
    m_missing.clear();
}

std::shared_ptr<const std::vector<unsigned char>> FontLibrary::FileData(const std::string& _path)
{
    auto found = m_files.find(_path);
    if (found != m_files.end())
        return found->second;
    std::ifstream stream(_path, std::ios::binary | std::ios::ate);
    if (!stream)
        return nullptr;
    // In one read: the CJK collection alone is tens of megabytes, and the first frame waits for it.
    const std::streamoff size = stream.tellg();
    if (size < 0)
        return nullptr;
    auto data = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(size));
    stream.seekg(0);
    if (!stream.read(reinterpret_cast<char*>(data->data()), size))
        return nullptr;
    m_files[_path] = data;
    return data;
}

FontFace* FontLibrary::Face(const FontSource& _source, int _pixelSize)
{
    if (m_library == nullptr || m_missing.contains(_source))
        return nullptr;
    const auto key = std::make_pair(_source, _pixelSize);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
        return found->second.get();

    const std::string path = FontSettings::Resolve(_source.file);
    auto data = path.empty() ? nullptr : FileData(path);
    FT_Face face = nullptr;
    if (data == nullptr || FT_New_Memory_Face(m_library, data->data(), static_cast<FT_Long>(data->size()),
                                              _source.faceIndex, &face) != 0)
    {
        m_missing.insert(_source);
        Log::Warning("Text: font " + _source.file + " (face " + std::to_string(_source.faceIndex) +
                     ") is missing or unreadable; its chain falls back to the next font");
        return nullptr;
    }
    auto made = std::make_unique<FontFace>(face, std::move(data), _source.file, _pixelSize);
    FontFace* result = made.get();
    m_faces[key] = std::move(made);
    return result;
}

bool FontLibrary::IsAvailable(const FontSource& _source)
{
    return Face(_source, 16) != nullptr;
}

} // namespace Engine
