/*
 * Keeps a picture's pixels together with a version that each edit raises, so that a holder of an
 * older copy can tell it is stale. Both edit calls go through Edit, which first brings back pixels
 * that were let go, then drops the means of rereading them. EditRows also remembers its band of
 * rows, which ChangedRowsSince joins into one range, while EditPixels forgets the bands.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{

Texture::Texture(int _width, int _height, TextureFormat _format)
    : m_width(_width), m_height(_height), m_format(_format),
      m_pixels(static_cast<std::size_t>(_width) * _height * (_format == TextureFormat::Rgba8 ? 4 : 1), 0)
{
}

std::shared_ptr<Texture> Texture::FromImage(const Image& _image)
{
    auto texture = std::make_shared<Texture>(_image.Width(), _image.Height(), TextureFormat::Rgba8);
    texture->EditPixels() = _image.Pixels();
    return texture;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& _path)
{
    Image image;
    if (!Image::LoadPng(_path, image))
        return nullptr;
    auto texture = FromImage(image);
    texture->name = _path;
    return texture;
}

std::shared_ptr<Texture> Texture::White()
{
    // One instance for all callers: an edit to it would show wherever it is drawn.
    static const std::shared_ptr<Texture> white = []
    {
        auto texture = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
        texture->EditPixels() = {255, 255, 255, 255};
        texture->name = "white";
        texture->linearFilter = false;
        return texture;
    }();
    return white;
}

const std::vector<std::uint8_t>& Texture::Pixels() const
{
    if (m_letGo)
    {
        // Cleared before the attempt, so a failed reread is not tried again: the zeroed pixels
        // stay.
        m_letGo = false;
        const std::size_t size = static_cast<std::size_t>(m_width) * m_height * BytesPerPixel();
        if (!m_reread(m_pixels) || m_pixels.size() != size)
        {
            Log::Warning("Texture " + name + ": its picture could not be read again; it is drawn blank");
            m_pixels.assign(size, 0);
        }
    }
    return m_pixels;
}

std::vector<std::uint8_t>& Texture::Edit()
{
    // Must run before m_reread is dropped, or pixels that were let go could not be restored.
    Pixels();
    // Edited, they are no longer the file's.
    m_reread = nullptr;
    ++m_version;
    return m_pixels;
}

std::vector<std::uint8_t>& Texture::EditPixels()
{
    Edit();
    // Any row may have changed: only later changes can be told by their rows.
    m_rowEdits.clear();
    m_rowEditsAfter = m_version;
    return m_pixels;
}

std::vector<std::uint8_t>& Texture::EditRows(int _first, int _count)
{
    // Clamped to the picture: with height 10, first -2 and count 5 become rows [0, 3).
    const int first = std::clamp(_first, 0, m_height);
    const int end = std::clamp(_first + std::max(_count, 0), first, m_height);
    Edit();
    m_rowEdits.push_back({m_version, first, end});
    if (m_rowEdits.size() > REMEMBERED_ROW_EDITS)
    {
        // The forgotten edit's version becomes the oldest that can be asked about. After 65 row
        // edits making versions 2 to 66, version 2 is dropped: asking since 1 now fails, since 2
        // still works.
        m_rowEditsAfter = m_rowEdits.front().version;
        m_rowEdits.erase(m_rowEdits.begin());
    }
    return m_pixels;
}

bool Texture::ChangedRowsSince(std::uint64_t _since, int& _first, int& _end) const
{
    if (_since < m_rowEditsAfter || _since >= m_version)
        return false;
    _first = m_height;
    _end = 0;
    // The result is one band, gaps included: edits of rows [0, 4) as version 2 and [8, 10) as
    // version 3 give [0, 10) since 1, but [8, 10) since 2.
    for (const RowsEdit& edit : m_rowEdits)
        if (edit.version > _since)
        {
            _first = std::min(_first, edit.first);
            _end = std::max(_end, edit.end);
        }
    return _first < _end;
}

void Texture::LetGoOfPixels()
{
    if (!m_reread || m_letGo)
        return;
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::uint8_t>().swap(m_pixels);
    m_letGo = true;
}

} // namespace Engine
