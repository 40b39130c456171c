/*
 * Keeps a picture as one packed byte array and moves it to and from files through stb. Pixel
 * access and both file paths rely on the same layout, four bytes per pixel with no padding between
 * rows. Access outside the picture is ignored, and file failures are logged and reported as false.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine
{

Image::Image(int _width, int _height)
    : m_width(_width), m_height(_height), m_pixels(static_cast<std::size_t>(_width) * _height * 4, 0)
{
}

std::uint32_t Image::At(int _x, int _y) const
{
    if (_x < 0 || _y < 0 || _x >= m_width || _y >= m_height)
        return 0;
    // At width 10, the pixel x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92. The cast comes first
    // so that the product is not computed in int.
    const std::size_t at = (static_cast<std::size_t>(_y) * m_width + _x) * 4;
    return (std::uint32_t(m_pixels[at]) << 24) | (std::uint32_t(m_pixels[at + 1]) << 16) |
           (std::uint32_t(m_pixels[at + 2]) << 8) | std::uint32_t(m_pixels[at + 3]);
}

void Image::Set(int _x, int _y, std::uint8_t _r, std::uint8_t _g, std::uint8_t _b, std::uint8_t _a)
{
    if (_x < 0 || _y < 0 || _x >= m_width || _y >= m_height)
        return;
    const std::size_t at = (static_cast<std::size_t>(_y) * m_width + _x) * 4;
    m_pixels[at] = _r;
    m_pixels[at + 1] = _g;
    m_pixels[at + 2] = _b;
    m_pixels[at + 3] = _a;
}

bool Image::SavePng(const std::string& _path) const
{
    if (IsEmpty())
    {
        Log::Error("Image: nothing to save to " + _path);
        return false;
    }
    if (stbi_write_png(_path.c_str(), m_width, m_height, 4, m_pixels.data(), m_width * 4) == 0)
    {
        Log::Error("Image: could not write " + _path);
        return false;
    }
    return true;
}

bool Image::LoadPng(const std::string& _path, Image& _image)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds, which the copy
    // below counts on.
    stbi_uc* data = stbi_load(_path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr)
    {
        Log::Error("Image: could not read " + _path + " (" + stbi_failure_reason() + ")");
        return false;
    }
    if (width <= 0 || height <= 0)
    {
        // stb reads a PNM header without digits as a picture of no pixels
        stbi_image_free(data);
        Log::Error("Image: " + _path + " holds a picture of no pixels");
        return false;
    }
    // Assigned only after decoding has succeeded, so a failed load leaves the caller's image as it
    // was.
    _image = Image(width, height);
    std::copy(data, data + static_cast<std::size_t>(width) * height * 4, _image.m_pixels.begin());
    stbi_image_free(data);
    return true;
}

} // namespace Engine
