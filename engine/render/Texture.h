// A picture for materials and the canvas: pixels kept in memory, sent to the graphics card on
// first use and again after each change. Alpha textures (one channel) hold glyph coverage. A picture that
// can be read again from its file lets go of its pixels once the card has them, and reads them again
// whenever they are asked for (a new graphics context, a reader).
#pragma once

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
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
    const std::vector<std::uint8_t>& Pixels() const;
    // Changing the pixels through here marks the texture for another upload (and keeps them from then on).
    std::vector<std::uint8_t>& EditPixels();
    // The same, for a change that stays within _count whole rows from _first: an upload of an earlier
    // version can then send the rows changed since alone.
    std::vector<std::uint8_t>& EditRows(int _first, int _count);
    // The band of rows [_first, _end) that holds every change made after version _since, when those were
    // all made through EditRows and are still remembered; false otherwise (or when nothing changed).
    bool ChangedRowsSince(std::uint64_t _since, int& _first, int& _end) const;
    // How to read the same pixels again; true when it did (same size), else they stay empty.
    using Reread = std::function<bool(std::vector<std::uint8_t>&)>;
    void SetReread(Reread _reread) { m_reread = std::move(_reread); }
    // Called by the renderer once the card holds the pixels: lets go of them when they can be read again.
    void LetGoOfPixels();
    // Whether the pixels are let go until asked for.
    bool PixelsLetGo() const { return m_letGo; }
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
    // The pixels, read again if let go, marked changed.
    std::vector<std::uint8_t>& Edit();

    struct RowsEdit
    {
        std::uint64_t version; // the version the change made
        int first;
        int end;
    };
    // Changes remembered by their rows.
    static constexpr std::size_t REMEMBERED_ROW_EDITS = 64;

    int m_width;
    int m_height;
    TextureFormat m_format;
    mutable std::vector<std::uint8_t> m_pixels;
    std::uint64_t m_version = 1;
    // The row changes made after version m_rowEditsAfter, oldest first: none of the changes since then
    // touched rows outside them.
    std::vector<RowsEdit> m_rowEdits;
    std::uint64_t m_rowEditsAfter = 1;
    Reread m_reread;
    mutable bool m_letGo = false;
};

} // namespace Engine
