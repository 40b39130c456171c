// Feeds arbitrary bytes to the picture decoder (stb_image, through the engine's image loader and the
// sprite library) as a sprite's PNG file, and checks that a picture it reads has its pixels.
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/SpriteLibrary.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path sprites = []
    {
        const std::filesystem::path content = FuzzScratchFolder("ImageDecodeFuzz");
        std::filesystem::create_directories(content / "sprites");
        Engine::Resources::SetContentDirectory(content);
        return content / "sprites";
    }();
    const std::filesystem::path file = sprites / "picture.png";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    Engine::Image image;
    if (Engine::Image::LoadPng(file.string(), image) &&
        (image.Width() <= 0 || image.Height() <= 0 ||
         image.Pixels().size() != static_cast<std::size_t>(image.Width()) * image.Height() * 4))
        std::abort();
    Engine::UI::SpriteLibrary::Clear();
    (void)Engine::UI::SpriteLibrary::Get("picture");
    (void)Engine::UI::SpriteLibrary::Check("picture");
    return 0;
}
