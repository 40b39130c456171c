#include "engine/render/Texture.h"

#include "engine/core/Log.h"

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

std::vector<std::uint8_t>& Texture::EditPixels()
{
    Pixels();
    // Edited, they are no longer the file's.
    m_reread = nullptr;
    ++m_version;
    return m_pixels;
}

void Texture::LetGoOfPixels()
{
    if (!m_reread || m_letGo)
        return;
    std::vector<std::uint8_t>().swap(m_pixels);
    m_letGo = true;
}

} // namespace Engine
