// Feeds arbitrary bytes to the sprite library as its list of sizes and borders, then draws a picture
// it names and one it does not, at both densities.
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/ui/SpriteLibrary.h"

#include "fuzz/FuzzScratch.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using Engine::UI::SpriteLibrary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path content = []
    {
        const std::filesystem::path path = FuzzScratchFolder("SpriteManifestFuzz");
        std::filesystem::create_directories(path / "sprites");
        Engine::Image image(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.Set(x, y, 200, 100, 50, x == 0 ? 0 : 255);
        image.SavePng((path / "sprites" / "panel.png").string());
        Engine::Resources::SetContentDirectory(path);
        return path;
    }();
    std::ofstream(content / "sprites" / "sprites.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    for (const float scale : {1.0f, 2.0f})
    {
        SpriteLibrary::SetPixelScale(scale);
        SpriteLibrary::Clear();
        const Engine::UI::Sprite& panel = SpriteLibrary::Get("panel");
        // Whatever the list says, a picture is drawn at a finite, positive size.
        const float width = panel.NativeSize().x;
        if (!std::isfinite(width) || width <= 0.0f || !std::isfinite(panel.border.x))
            std::abort();
        (void)SpriteLibrary::Get("absent");
    }
    return 0;
}
