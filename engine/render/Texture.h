// A picture for materials and the canvas: pixels kept in memory, sent to the graphics card on
// first use and again after each change. Alpha textures (one channel) hold glyph coverage.
#pragma once

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

enum class TextureFormat
{
    Rgba8,
    Alpha8,
};

class Texture
{
  public:
    Texture(int _width, int _height, TextureFormat _format);
    static std::shared_ptr<Texture> FromImage(const Image& _image);
    // Absent, with a logged reason, when the file cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::string& _path);
    // One opaque white pixel: what plain panels are drawn with.
    static std::shared_ptr<Texture> White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TextureFormat Format() const { return m_format; }
    int BytesPerPixel() const { return m_format == TextureFormat::Rgba8 ? 4 : 1; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    // Changing the pixels through here marks the texture for another upload.
    std::vector<std::uint8_t>& EditPixels();
    std::uint64_t Version() const { return m_version; }

    bool linearFilter = true;
    // Smaller copies for drawing it below its size (pictures drawn at many sizes); made on upload.
    bool mipmaps = false;
    // Repeats past its edges instead of stretching them (tiled patterns).
    bool repeat = false;
    std::string name;

    // Set when the texture is the colour of a render target; the renderer then never uploads it.
    bool isRenderTarget = false;
    mutable GpuSlot gpu;

  private:
    int m_width;
    int m_height;
    TextureFormat m_format;
    std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_version = 1;
};

} // namespace Engine
