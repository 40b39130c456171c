// Pixels in memory, 8-bit RGBA rows from the top: what a screenshot reads back and a PNG holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

class Image
{
  public:
    Image() = default;
    Image(int _width, int _height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    std::vector<std::uint8_t>& Pixels() { return m_pixels; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    // RGBA of a pixel, x from the left, y from the top; 0 outside the image.
    std::uint32_t At(int _x, int _y) const;
    void Set(int _x, int _y, std::uint8_t _r, std::uint8_t _g, std::uint8_t _b, std::uint8_t _a);

    // False, with a logged reason, when the file cannot be written or read.
    bool SavePng(const std::string& _path) const;
    static bool LoadPng(const std::string& _path, Image& _image);

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace Engine
