/*
 * Builds the game's materials on demand and hands out the same shared instances on every later
 * call. Each accessor keeps its result in a function-local static, so nothing is created until it
 * is first asked for, and then just once. Characters and cubes come from two constant tables,
 * which also answer whether an id is known, while an unknown id gets the table's first look.
 * Halos, the liar mark and cubes also fetch textures while being built, so the sprite library must
 * be usable before the first two are asked for. All calls every accessor and so forces the whole
 * set into being.
 */
#include "game/levels/settings/GameMaterials.h"

#include "engine/ui/SpriteLibrary.h"
#include "game/levels/settings/GameSprites.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{
namespace
{
using Shared = GameMaterials::Shared;

// The set-up step is a plain function pointer, so only lambdas without captures fit. That is why
// the halo variants write their intensity inside the lambda instead of passing it in.
Shared Make(const char* _shader, const char* _name, void (*_setUp)(Engine::Material&))
{
    auto material = std::make_shared<Engine::Material>(_shader, _name);
    _setUp(*material);
    return material;
}

// Glows add their light to what is under them.
void HaloSetUp(Engine::Material& _material, float _intensity)
{
    _material.transparent = true;
    _material.doubleSided = true;
    _material.blend = Engine::BlendMode::Additive;
    _material.SetTexture("_MainTex", Engine::UI::SpriteLibrary::Get(GameSprites::DOOR_HALO).texture);
    _material.SetFloat("_Intensity", _intensity);
}

// A soft value noise that tiles, for the stone's grain: drawn once, the same on every machine.
std::shared_ptr<Engine::Texture> GrainTexture()
{
    // The static is filled by calling the lambda at once; C++ runs such an initializer a single
    // time even if several threads arrive together.
    static const std::shared_ptr<Engine::Texture> texture = []
    {
        constexpr int SIZE = 64;
        constexpr int CELLS = 8;
        std::array<float, CELLS * CELLS> lattice{};
        // The start value must not be 0: shifts and exclusive-ors of 0 give 0 again, and the whole
        // lattice would be flat. Being fixed, it also makes the pattern repeat from run to run.
        std::uint32_t state = 0x9E3779B9u;
        for (float& value : lattice)
        {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Dropping 8 bits leaves a 24-bit number, which a float holds exactly. The largest,
            // 16777215, divided by 16777216 stays just under 1, so the values lie from 0 up to but
            // not including 1.
            value = static_cast<float>(state >> 8) / 16777216.0f;
        }
        auto grain = std::make_shared<Engine::Texture>(SIZE, SIZE, Engine::TextureFormat::Rgba8);
        std::vector<std::uint8_t>& pixels = grain->EditPixels();
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
            {
                // Each cell spans 64 / 8 = 8 pixels. Pixel 12 gives u = 1.5: cell 1, halfway
                // across.
                const float u = static_cast<float>(x) * CELLS / SIZE;
                const float v = static_cast<float>(y) * CELLS / SIZE;
                const int x0 = static_cast<int>(u);
                const int y0 = static_cast<int>(v);
                // Smooths the fraction t as t * t * (3 - 2t), which is flat at both ends, so no
                // creases show along the cell borders. A fraction of 0.25 becomes 0.15625, and 0.5
                // stays 0.5.
                const float fx = (u - x0) * (u - x0) * (3.0f - 2.0f * (u - x0));
                const float fy = (v - y0) * (v - y0) * (3.0f - 2.0f * (v - y0));
                // The remainder wraps the neighbour of the last cell back to the first: in column
                // 7, x0 + 1 is 8 and reads column 0. This is what makes opposite edges meet when
                // the texture repeats.
                const auto at = [&](int _x, int _y) { return lattice[(_y % CELLS) * CELLS + (_x % CELLS)]; };
                const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
                const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
                // A blend of lattice values stays within their range, so the product fits a byte
                // and the cast cannot overflow.
                const auto value = static_cast<std::uint8_t>((top + (bottom - top) * fy) * 255.0f);
                // Four bytes per pixel, row by row: x = 2, y = 1 gives (64 + 2) * 4 = 264.
                const std::size_t index = (static_cast<std::size_t>(y) * SIZE + x) * 4;
                pixels[index] = pixels[index + 1] = pixels[index + 2] = value;
                pixels[index + 3] = 255;
            }
        // The wrapped lattice is of use only with repeat on, which lets coordinates beyond the
        // edge start the pattern again.
        grain->repeat = true;
        grain->mipmaps = true;
        grain->name = "CubeGrain";
        return grain;
    }();
    return texture;
}

// One row of the cube table, copied field by field into a material by Cube. The id views a string
// literal, which lives as long as the program, so it can also serve as a map key without a copy.
struct CubeLook
{
    std::string_view id;
    Engine::Color base, panel, edge, emission;
    float gloss, grain, fresnel;
};

// The four cube collectibles.
constexpr std::array<CubeLook, 4> CUBE_LOOKS = {{
    {"CubeStone",
     {0.20f, 0.22f, 0.29f, 1.0f},
     {0.25f, 0.27f, 0.35f, 1.0f},
     {0.42f, 0.46f, 0.56f, 0.55f},
     {0.0f, 0.0f, 0.0f, 0.0f},
     0.15f,
     0.12f,
     0.10f},
    {"CubeGlass",
     {0.42f, 0.62f, 0.86f, 1.0f},
     {0.58f, 0.78f, 0.97f, 0.7f},
     {0.88f, 0.96f, 1.0f, 0.7f},
     {0.05f, 0.08f, 0.12f, 0.0f},
     0.9f,
     0.0f,
     0.9f},
    {"CubeGold",
     {0.78f, 0.55f, 0.14f, 1.0f},
     {0.90f, 0.68f, 0.24f, 1.0f},
     {1.0f, 0.88f, 0.52f, 0.7f},
     {0.0f, 0.0f, 0.0f, 0.0f},
     0.8f,
     0.05f,
     0.35f},
    {"CubeNeon",
     {0.06f, 0.06f, 0.11f, 1.0f},
     {0.09f, 0.09f, 0.16f, 1.0f},
     {0.04f, 0.04f, 0.07f, 0.3f},
     {0.15f, 0.85f, 1.0f, 1.0f},
     0.5f,
     0.0f,
     0.25f},
}};

struct CharacterLook
{
    std::string_view id;
    Engine::Color color;
};

// The first row doubles as the fallback for unknown ids, so putting another row before it changes
// what they look like. The array size has to grow with the table; a size too large would leave
// rows with an empty id.
constexpr std::array<CharacterLook, 10> CHARACTER_LOOKS = {{
    {"CharacterExplorer", {1.0f, 0.80f, 0.30f, 1.0f}},
    {"CharacterRunner", {0.38f, 0.86f, 0.58f, 1.0f}},
    {"CharacterKnight", {0.55f, 0.64f, 1.0f, 1.0f}},
    {"CharacterRobot", {0.78f, 0.82f, 0.90f, 1.0f}},
    {"CharacterGhost", {0.92f, 0.95f, 1.0f, 1.0f}},
    {"CharacterScout", {0.40f, 0.70f, 1.00f, 1.0f}},
    {"CharacterSprinter", {1.00f, 0.45f, 0.40f, 1.0f}},
    {"CharacterPaladin", {1.00f, 0.90f, 0.62f, 1.0f}},
    {"CharacterDroid", {1.00f, 0.62f, 0.25f, 1.0f}},
    {"CharacterSpirit", {0.74f, 0.58f, 1.00f, 1.0f}},
}};

// Kept by hand, so a material built with a new shader name needs its name added here too. The
// timer frame and the liar mark pick their shader by ShaderKind, so they have no entry.
constexpr std::string_view SHADERS[] = {"Portal", "Halo",     "Arrow",    "Character",
                                        "Cube",   "Gradient", "Particle", "Rewind"};
} // namespace

// The first call builds both variants, whichever is asked for. The reference returned points at a
// static and stays valid for later frames.
const Shared& GameMaterials::Portal(bool _colorblind)
{
    static const Shared normal = Make("Portal", "Portal",
                                      [](Engine::Material& _material)
                                      {
                                          _material.transparent = true;
                                          _material.SetFloat("_Glow", 0.45f);
                                      });
    // Glows less than the normal portal, 0.3 against 0.45, and turns on the stripes, so that the
    // doors differ by more than colour.
    static const Shared colorblind = Make("Portal", "PortalColorblind",
                                          [](Engine::Material& _material)
                                          {
                                              _material.transparent = true;
                                              _material.SetFloat("_Glow", 0.3f);
                                              _material.SetFloat("_Stripes", 1.0f);
                                          });
    return _colorblind ? colorblind : normal;
}

const Shared& GameMaterials::Halo(bool _colorblind)
{
    static const Shared normal =
        Make("Halo", "Halo", [](Engine::Material& _material) { HaloSetUp(_material, 0.9f); });
    // Keeps the additive set-up and lowers only the intensity, from 0.9 to 0.55.
    static const Shared colorblind =
        Make("Halo", "HaloColorblind", [](Engine::Material& _material) { HaloSetUp(_material, 0.55f); });
    return _colorblind ? colorblind : normal;
}

const Shared& GameMaterials::Arrow()
{
    static const Shared arrow = Make("Arrow", "SolutionArrow",
                                     [](Engine::Material& _material)
                                     {
                                         _material.transparent = true;
                                         _material.SetColor("_EmissionColor", Engine::Color::White());
                                     });
    return arrow;
}

const Shared& GameMaterials::TimerFrame()
{
    // Built in place because Make takes a shader's name, while this material selects a built-in
    // kind.
    static const Shared timer = []
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "TimerFrame");
        material->SetColor("_BaseColor", {1.0f, 1.0f, 1.0f, 0.92f});
        material->transparent = true;
        material->doubleSided = true;
        return Shared(std::move(material));
    }();
    return timer;
}

const Shared& GameMaterials::LiarMark()
{
    static const Shared liar = []
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "LiarMark");
        material->SetColor("_BaseColor", {0.95f, 0.16f, 0.26f, 1.0f});
        material->SetTexture("_MainTex", Engine::UI::SpriteLibrary::Get(GameSprites::LIAR_MARK).texture);
        material->transparent = true;
        material->doubleSided = true;
        return Shared(std::move(material));
    }();
    return liar;
}

const Shared& GameMaterials::Character(std::string_view _characterId)
{
    // The keys are views into the constant table, so they outlive the map. The map is constant
    // once built, which keeps the references handed out valid.
    static const std::map<std::string_view, Shared> materials = []
    {
        std::map<std::string_view, Shared> made;
        for (const CharacterLook& look : CHARACTER_LOOKS)
        {
            auto material = std::make_shared<Engine::Material>("Character", std::string(look.id));
            material->SetColor("_BaseColor", look.color);
            material->SetFloat("_BlendFactor", 0.0f);
            made.emplace(look.id, std::move(material));
        }
        return made;
    }();
    const auto found = materials.find(_characterId);
    // An unknown id quietly gets the first look, CharacterExplorer, and no error. A caller that
    // must tell the difference asks HasCharacter first.
    return found != materials.end() ? found->second : materials.at(CHARACTER_LOOKS[0].id);
}

const Shared& GameMaterials::Cube(std::string_view _cubeId)
{
    static const std::map<std::string_view, Shared> materials = []
    {
        std::map<std::string_view, Shared> made;
        for (const CubeLook& look : CUBE_LOOKS)
        {
            auto material = std::make_shared<Engine::Material>("Cube", std::string(look.id));
            material->SetColor("_BaseColor", look.base);
            material->SetColor("_PanelColor", look.panel);
            material->SetColor("_EdgeColor", look.edge);
            material->SetColor("_EmissionColor", look.emission);
            material->SetFloat("_Gloss", look.gloss);
            material->SetFloat("_Grain", look.grain);
            material->SetFloat("_Fresnel", look.fresnel);
            // All four cubes share the one grain texture, even those whose grain strength is 0,
            // such as CubeGlass; the strength alone tells them apart.
            material->SetTexture("_GrainTex", GrainTexture());
            made.emplace(look.id, std::move(material));
        }
        return made;
    }();
    const auto found = materials.find(_cubeId);
    return found != materials.end() ? found->second : materials.at(CUBE_LOOKS[0].id);
}

// Searches the table and not the material map, so asking about an id creates no materials.
bool GameMaterials::HasCharacter(std::string_view _characterId)
{
    for (const CharacterLook& look : CHARACTER_LOOKS)
        if (look.id == _characterId)
            return true;
    return false;
}

bool GameMaterials::HasCube(std::string_view _cubeId)
{
    for (const CubeLook& look : CUBE_LOOKS)
        if (look.id == _cubeId)
            return true;
    return false;
}

// Returns 7 fixed materials, 10 characters and 4 cubes, 21 in all. New table rows are picked up by
// the loops, but a new accessor has to be added to the opening list by hand.
std::vector<GameMaterials::Shared> GameMaterials::All()
{
    std::vector<Shared> all = {Portal(false), Portal(true), Halo(false), Halo(true),
                               Arrow(),       TimerFrame(), LiarMark()};
    for (const CharacterLook& look : CHARACTER_LOOKS)
        all.push_back(Character(look.id));
    for (const CubeLook& look : CUBE_LOOKS)
        all.push_back(Cube(look.id));
    return all;
}

std::span<const std::string_view> GameMaterials::ShaderNames()
{
    // The span refers to a constant array that exists for the whole run, so the caller may keep
    // it.
    return SHADERS;
}

} // namespace Brindell::Zintar2::App
