// The game's pictures by name: <content>/sprites/NAME.png, with NAME@2x.png for dense screens, and
// <content>/sprites/sprites.json giving each one's 1x size and, for sliced panels, its border. A picture
// is read once, through the engine's image loader, the first time it is asked for. A name with no
// readable picture is logged once and answered with a placeholder, so that nothing is ever left blank.
#pragma once

#include "engine/ui/Sprite.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Image;
}

namespace Engine::UI
{

class SpriteLibrary
{
  public:
    SpriteLibrary() = delete;

    // The sprite of that name, or the placeholder (logged once per name).
    static const Sprite& Get(std::string_view _name);
    // Whether a picture of that name can be read, without logging; reads and keeps it when it can.
    static bool Has(std::string_view _name);
    // Reads both variants of a picture from the disk again, keeping nothing: an empty answer when they
    // load, else what is wrong with them. For the content checker.
    static std::string Check(std::string_view _name);
    // Reads the folder's sprites.json again, keeping nothing: what is wrong with it, one text a fault
    // naming the file (none when it reads, or when there is none). For the content checker.
    static std::vector<std::string> ManifestProblems();
    // Every sprite name the folder holds, sorted.
    static std::vector<std::string> Names();
    // The checkerboard drawn in place of a missing picture.
    static const Sprite& Placeholder();

    // Screen pixels per 1x pixel: at 1.5 and above the @2x pictures are used. Forgets what was loaded
    // when it changes the variant.
    static void SetPixelScale(float _scale);
    static float PixelScale();

    static std::filesystem::path Folder();
    // Forgets every loaded picture (the content folder changed, or a test wants a fresh start).
    static void Clear();
};

// Filtering blends a border pixel with its transparent neighbours; giving those the colour of the nearest
// drawn pixel keeps scaled edges from turning dark. Each of four passes gives every transparent pixel next
// to a coloured one the mean colour of the coloured pixels in the 3x3 block about it. Every picture gets
// this as it becomes a texture.
void BleedIntoTransparent(Engine::Image& _image);

} // namespace Engine::UI
