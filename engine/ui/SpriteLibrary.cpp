/*
 * Finds pictures by name in the content folder's "sprites" directory, makes each PNG into a sprite
 * with its drawn size and slicing margins, and keeps it for later lookups. A first request goes
 * from Get through Has to Load, which reads the manifest before the picture because size and
 * margins come from there. Names that fail are remembered too, and Get answers them with a
 * placeholder. All of this lives in one shared State. References from Get point into its map, so
 * they end when the map is emptied by Clear, by a new content folder or by a pixel scale crossing
 * 1.5.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine::UI
{
namespace
{
// One picture's entry, in pixels of the drawn size. A size of zero means that none was given; Load
// turns the border into texture pixels.
struct Manifest
{
    glm::vec2 size{0.0f};
    glm::vec4 border{0.0f};
};

// The std::less<> comparators let the maps and sets be searched with a string_view without
// building a string.
struct State
{
    std::filesystem::path folder;
    bool manifestRead = false;
    std::map<std::string, Manifest, std::less<>> manifest;
    // Map entries do not move when others are added, so a sprite handed out earlier survives later
    // loads.
    std::map<std::string, Sprite, std::less<>> loaded;
    // Names with no readable picture, and those of them already logged.
    std::set<std::string, std::less<>> missing;
    std::set<std::string, std::less<>> reported;
    float pixelScale = 1.0f;
};

// Every access goes through here, so a changed folder is noticed at the next call. The pixel scale
// is kept across the change.
State& Shared()
{
    static State state;
    // A new content folder means new pictures.
    const std::filesystem::path folder = Resources::ContentDirectory() / "sprites";
    if (state.folder != folder)
    {
        state.folder = folder;
        state.manifestRead = false;
        state.manifest.clear();
        state.loaded.clear();
        state.missing.clear();
        state.reported.clear();
    }
    return state;
}

// A manifest's measure in pixels: a finite number from 0 up to a picture's largest side; false for
// anything else, _pixels untouched.
bool ReadMeasure(const nlohmann::json& _value, float& _pixels)
{
    constexpr double LARGEST = 16384.0;
    if (!_value.is_number())
        return false;
    const double number = _value.get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(number >= 0.0 && number <= LARGEST))
        return false;
    _pixels = static_cast<float>(number);
    return true;
}

void ReadManifest(State& _state)
{
    if (_state.manifestRead)
        return;
    // Set before the file is opened, so a missing or broken manifest is tried, and logged, once
    // and not for every picture.
    _state.manifestRead = true;
    const std::filesystem::path path = _state.folder / "sprites.json";
    std::ifstream file(path, std::ios::binary);
    // Having no manifest is allowed and not logged: pictures then take their own size.
    if (!file)
        return;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<nlohmann::json> json = JsonReader::Parse(text, path.string(), error);
    if (!json || !json->is_object())
    {
        Log::Error("Sprites: " + (json ? path.string() + " is not a JSON object" : error) +
                   "; every picture is drawn at its own size, unsliced");
        return;
    }
    for (const auto& [name, entry] : json->items())
    {
        Manifest value;
        bool refused = false;
        if (entry.is_object() && entry.contains("size"))
        {
            const nlohmann::json& size = entry["size"];
            // Read into a local first: for [64, "x"] the width is read before the height fails,
            // and value.size must not keep half a size.
            glm::vec2 pixels{0.0f};
            if (size.is_array() && size.size() == 2 && ReadMeasure(size[0], pixels.x) &&
                ReadMeasure(size[1], pixels.y) && pixels.x > 0.0f && pixels.y > 0.0f)
                value.size = pixels;
            else
                refused = true;
        }
        // Each margin is read even after a bad one, since ReadMeasure stands before the || that
        // could skip it. A bad margin stays zero and the others are kept.
        if (entry.is_object() && entry.contains("border"))
        {
            const nlohmann::json& border = entry["border"];
            if (border.is_array() && border.size() == 4)
                for (int i = 0; i < 4; ++i)
                    refused = !ReadMeasure(border[i], value.border[i]) || refused;
            else
                refused = true;
        }
        if (!entry.is_object())
            refused = true;
        if (refused)
            Log::Error("Sprites: " + path.string() + ": the entry \"" + name +
                       "\" has a size or border that is not a list of pixel measures; those are left out");
        // A refused entry is stored all the same, with whatever parts of it were good.
        _state.manifest.emplace(name, value);
    }
}

// Textures keep their bottom row first, so that v grows upwards as on the screen.
void FlipRows(Engine::Image& _image)
{
    const std::size_t row = static_cast<std::size_t>(_image.Width()) * 4;
    std::vector<std::uint8_t>& pixels = _image.Pixels();
    // The rows are swapped in pairs from the outside in: with 5 rows, 0 and 4, then 1 and 3, while
    // row 2 stays.
    for (int top = 0, bottom = _image.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + top * row, pixels.begin() + (top + 1) * row,
                         pixels.begin() + bottom * row);
}

// What a picture file becomes before it is a texture.
void PrepareForTexture(Engine::Image& _image)
{
    BleedIntoTransparent(_image);
    FlipRows(_image);
}

std::filesystem::path PicturePath(const State& _state, std::string_view _name, bool _double)
{
    return _state.folder / (std::string(_name) + (_double ? "@2x.png" : ".png"));
}

bool ValidName(std::string_view _name)
{
    // A name is a file name, never a path.
    return !_name.empty() && _name.find('/') == std::string_view::npos &&
           _name.find('\\') == std::string_view::npos && _name != "." && _name != "..";
}

bool Load(State& _state, std::string_view _name, Sprite& _sprite)
{
    if (!ValidName(_name))
        return false;
    ReadManifest(_state);
    // A scale of 1.25 uses the 1x picture; from 1.5 up the 2x one is tried first.
    const bool wantDouble = _state.pixelScale >= 1.5f;
    Engine::Image image;
    bool isDouble = false;
    // A missing 2x picture falls back to the 1x one quietly (the checker reports it); a file that is
    // there but cannot be decoded is logged by the image loader.
    if (wantDouble && std::filesystem::exists(PicturePath(_state, _name, true)) &&
        Engine::Image::LoadPng(PicturePath(_state, _name, true).string(), image))
        isDouble = true;
    else if (!std::filesystem::exists(PicturePath(_state, _name, false)) ||
             !Engine::Image::LoadPng(PicturePath(_state, _name, false).string(), image))
        return false;
    // Read whole to know it is a picture and its size; its pixels are read again from the same file
    // whenever they are needed, so nothing is held for a picture that is never drawn (the result
    // screens' pictures through a level).
    auto texture = std::make_shared<Texture>(image.Width(), image.Height(), TextureFormat::Rgba8);
    // The path is captured by value, so the reread does not depend on the State or on the sprite's
    // name. Bleeding and flipping are done here only, since the picture decoded above served just
    // for its size.
    texture->SetReread(
        [file = PicturePath(_state, _name, isDouble).string()](std::vector<std::uint8_t>& _pixels)
        {
            Engine::Image again;
            if (!Engine::Image::LoadPng(file, again))
                return false;
            PrepareForTexture(again);
            _pixels = std::move(again.Pixels());
            return true;
        });
    texture->name = std::string(_name);
    texture->mipmaps = true;
    texture->LetGoOfPixels();
    _sprite = Sprite{};
    _sprite.name = std::string(_name);
    _sprite.texture = std::move(texture);
    const auto manifest = _state.manifest.find(_name);
    // The drawn size is the manifest's; without one, the picture's own (halved for a 2x picture).
    float scale = isDouble ? 2.0f : 1.0f;
    // A picture 200 pixels wide with a manifest width of 80 gets 2.5 texture pixels a unit. Only
    // the width decides; an entry without a good size keeps the 1 or 2 from above.
    if (manifest != _state.manifest.end() && manifest->second.size.x > 0.0f)
        scale = static_cast<float>(image.Width()) / manifest->second.size.x;
    _sprite.pixelsPerUnit = scale;
    // At scale 2.5 a manifest margin of 10 becomes 25 texture pixels, the unit that Sprite::border
    // is in.
    if (manifest != _state.manifest.end())
        _sprite.border = manifest->second.border * scale;
    return true;
}
} // namespace

// Only transparent pixels next to coloured ones change in a pass: the first pass finds them by widening the
// coloured area by a pixel (rows, then columns, a byte a pixel), the later ones among the neighbours of the
// pixels the pass before coloured.
void BleedIntoTransparent(Engine::Image& _image)
{
    // Filtering and mipmaps mix neighbouring texels, so the hidden colour of a transparent pixel
    // can show as a fringe along an edge. Giving those pixels the colour of their neighbours
    // prevents that; alpha is left as it was.
    const int width = _image.Width();
    const int height = _image.Height();
    if (width <= 0 || height <= 0)
        return;
    std::vector<std::uint8_t>& pixels = _image.Pixels();
    const std::size_t stride = static_cast<std::size_t>(width);
    const std::size_t count = stride * static_cast<std::size_t>(height);
    // The pass that coloured each pixel: 0 for the picture's own, NEVER for those still transparent.
    constexpr std::uint8_t NEVER = 255;
    // Any alpha above zero counts as coloured. A picture with no transparent pixel, or with
    // nothing else, yields no candidates and is left unchanged.
    std::vector<std::uint8_t> when(count);
    for (std::size_t i = 0; i < count; ++i)
        when[i] = pixels[i * 4 + 3] > 0 ? 0 : NEVER;
    // Every pixel of the 3x3 block about _at that lies in the picture.
    const auto forBlock = [&](std::uint32_t _at, auto&& _visit)
    {
        const int x = static_cast<int>(_at % stride);
        const int y = static_cast<int>(_at / stride);
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                _visit(static_cast<std::size_t>(ny) * stride + nx);
    };
    std::vector<std::uint32_t> candidates;
    {
        // 1 where a row neighbour (or the pixel itself) is coloured.
        std::vector<std::uint8_t> wide(count);
        for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        {
            const std::uint8_t* in = when.data() + y * stride;
            std::uint8_t* out = wide.data() + y * stride;
            for (int x = 0; x < width; ++x)
                out[x] =
                    (in[x] == 0 || (x > 0 && in[x - 1] == 0) || (x + 1 < width && in[x + 1] == 0)) ? 1 : 0;
        }
        // Joining three widened rows covers the whole 3x3 block, diagonals included. At the top
        // and bottom edge the missing row is replaced by the middle one, which adds nothing and
        // keeps the inner loop free of edge tests.
        for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        {
            const std::uint8_t* middle = wide.data() + y * stride;
            const std::uint8_t* above = y > 0 ? middle - stride : middle;
            const std::uint8_t* below = y + 1 < static_cast<std::size_t>(height) ? middle + stride : middle;
            const std::uint8_t* own = when.data() + y * stride;
            for (int x = 0; x < width; ++x)
                if (own[x] == NEVER && (above[x] | middle[x] | below[x]))
                    candidates.push_back(static_cast<std::uint32_t>(y * stride + x));
        }
    }
    std::vector<std::uint32_t> filled;
    // Marks pixels already among the next candidates, as several coloured neighbours can reach the
    // same one.
    std::vector<std::uint8_t> listed(count);
    // Each pass colours one ring further out, so colour spreads at most four pixels from the
    // picture's own.
    for (std::uint8_t pass = 1; pass <= 4 && !candidates.empty(); ++pass)
    {
        filled.clear();
        for (const std::uint32_t at : candidates)
        {
            int sum[3] = {0, 0, 0};
            int number = 0;
            forBlock(at,
                     [&](std::size_t _other)
                     {
                         // Skips transparent pixels and those coloured in this same pass, so the
                         // result does not depend on the order of the candidates.
                         if (when[_other] >= pass)
                             return;
                         for (int c = 0; c < 3; ++c)
                             sum[c] += pixels[_other * 4 + c];
                         ++number;
                     });
            if (number == 0)
                continue;
            // A plain average, rounded down: neighbours with red 200 and 101 give 150.
            for (int c = 0; c < 3; ++c)
                pixels[static_cast<std::size_t>(at) * 4 + c] = static_cast<std::uint8_t>(sum[c] / number);
            when[at] = pass;
            filled.push_back(at);
        }
        // The next pass's: the still transparent neighbours of what this one coloured, each once.
        candidates.clear();
        for (const std::uint32_t at : filled)
            forBlock(at,
                     [&](std::size_t _other)
                     {
                         if (when[_other] == NEVER && !listed[_other])
                         {
                             listed[_other] = 1;
                             candidates.push_back(static_cast<std::uint32_t>(_other));
                         }
                     });
        // Only the marks that were set are cleared, which is cheaper than wiping the whole
        // picture's worth for each pass.
        for (const std::uint32_t at : candidates)
            listed[at] = 0;
    }
}

// Never fails: a name without a picture gives the placeholder.
const Sprite& SpriteLibrary::Get(std::string_view _name)
{
    State& state = Shared();
    if (const auto found = state.loaded.find(_name); found != state.loaded.end())
        return found->second;
    if (!Has(_name))
    {
        // The insert succeeds only the first time, so a picture asked for every frame is logged
        // once.
        if (state.reported.insert(std::string(_name)).second)
            Log::Error("Sprites: no picture \"" + std::string(_name) + "\" in " + state.folder.string() +
                       "; a placeholder is drawn");
        return Placeholder();
    }
    // Has returned true, so the entry is there and the find needs no test.
    return state.loaded.find(_name)->second;
}

// Loads the picture as a side effect when the name is new. Either outcome is remembered, so a file
// added later under a missing name is not seen until Clear or a folder change.
bool SpriteLibrary::Has(std::string_view _name)
{
    State& state = Shared();
    if (state.loaded.contains(_name))
        return true;
    if (state.missing.contains(_name))
        return false;
    Sprite sprite;
    if (!Load(state, _name, sprite))
    {
        state.missing.insert(std::string(_name));
        return false;
    }
    state.loaded.emplace(std::string(_name), std::move(sprite));
    return true;
}

// Looks at both files on disk whatever is loaded or marked missing, and changes neither. An empty
// answer means that the 1x and the 2x picture are both there and readable.
std::string SpriteLibrary::Check(std::string_view _name)
{
    State& state = Shared();
    if (!ValidName(_name))
        return "\"" + std::string(_name) + "\" is not a sprite name";
    std::string problems;
    LogCapture quiet;
    for (const bool isDouble : {false, true})
    {
        const std::filesystem::path path = PicturePath(state, _name, isDouble);
        Engine::Image image;
        if (!std::filesystem::exists(path))
            problems += (problems.empty() ? "" : "; ") + path.filename().string() + " is missing";
        else if (!Engine::Image::LoadPng(path.string(), image))
            problems += (problems.empty() ? "" : "; ") + path.filename().string() + " cannot be read";
    }
    return problems;
}

// Reads the manifest into a State of its own, so it is read again even if the shared one already
// was, and the sprites in use keep their entries. The problems are the errors ReadManifest logs; a
// missing manifest gives none.
std::vector<std::string> SpriteLibrary::ManifestProblems()
{
    State fresh;
    fresh.folder = Shared().folder;
    LogCapture capture;
    ReadManifest(fresh);
    return capture.Errors();
}

std::vector<std::string> SpriteLibrary::Names()
{
    State& state = Shared();
    std::vector<std::string> names;
    // With an error code the iterator does not throw for a missing folder; the list is simply
    // empty.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(state.folder, error))
    {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".png" && file.find("@2x") == std::string::npos)
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the list the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Made on the first call and kept outside the State, so Clear and folder changes leave it valid.
const Sprite& SpriteLibrary::Placeholder()
{
    static const Sprite placeholder = []
    {
        constexpr int SIZE = 16;
        Engine::Image image(SIZE, SIZE);
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                // Squares of 4 pixels: x 5, y 0 gives 1 + 0, which is odd and dark; x 5, y 4 gives
                // 2 and is light.
                const bool light = ((x / 4) + (y / 4)) % 2 == 0;
                image.Set(x, y, light ? 255 : 60, light ? 0 : 0, light ? 200 : 60, 255);
            }
        Sprite sprite;
        sprite.name = "placeholder";
        sprite.texture = Texture::FromImage(image);
        sprite.texture->name = "placeholder";
        sprite.texture->linearFilter = false;
        return sprite;
    }();
    return placeholder;
}

void SpriteLibrary::SetPixelScale(float _scale)
{
    State& state = Shared();
    const bool wasDouble = state.pixelScale >= 1.5f;
    state.pixelScale = _scale;
    // Only crossing 1.5 changes which files are wanted: going from 1 to 1.25 keeps the loaded
    // sprites, going from 1.25 to 2 drops them and ends references to them.
    if (wasDouble != (_scale >= 1.5f))
        state.loaded.clear();
}

float SpriteLibrary::PixelScale()
{
    return Shared().pixelScale;
}

std::filesystem::path SpriteLibrary::Folder()
{
    return Shared().folder;
}

// The next lookup reads the manifest and pictures from disk again. The folder and pixel scale
// stay, but sprite references from Get end here, apart from the placeholder.
void SpriteLibrary::Clear()
{
    State& state = Shared();
    state.loaded.clear();
    state.missing.clear();
    state.reported.clear();
    state.manifest.clear();
    state.manifestRead = false;
}

} // namespace Engine::UI
