/*
 * Holds the fixed tables that tie the game's code to its sprite names, and builds the inline
 * picture set of rich text from one of them. CodeNames and ParticleFor hand out views of
 * compile-time data, so what they return stays valid for the whole run. RichTextSprites looks its
 * glyphs up in SpriteLibrary when it is called, and InstallRichTextSprites passes that result on
 * to Label as the default set.
 */
#include "game/levels/settings/GameSprites.h"

#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"

#include <array>
#include <string>
#include <utility>

namespace Brindell::Zintar2::App
{
namespace
{
// Background collectible id -> its particle picture.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> PARTICLES = {{
    {"BackgroundDawn", "particle_dawn"},
    {"BackgroundOcean", "particle_ocean"},
    {"BackgroundForest", "particle_forest"},
    {"BackgroundNight", "particle_night"},
}};

// Index -> glyph, for tags written with an index.
constexpr std::array<std::string_view, 4> INDEXED_GLYPHS = {
    GameSprites::DIAMOND, GameSprites::STAR, GameSprites::TWIST_ICON, GameSprites::INFINITE_ICON};

// The particle names repeat those in PARTICLES as plain text and nothing links the two tables, so
// a picture added there must be added here as well for CodeNames to report it.
constexpr std::string_view CODE_NAMES[] = {
    GameSprites::DOOR_HALO,
    GameSprites::LIAR_MARK,
    GameSprites::LABEL_BACKGROUND,
    GameSprites::TOUCH_FLASH,
    GameSprites::TWIST_ICON,
    GameSprites::INFINITE_ICON,
    GameSprites::STAR,
    GameSprites::DIAMOND,
    "particle_dawn",
    "particle_ocean",
    "particle_forest",
    "particle_night",
    "level_star_1",
    "level_star_2",
    "level_star_3",
    "level_lock",
    "level_unlocking",
    "bar_filler_single",
    "bar_filler_steps",
    "bar_stars_0",
    "bar_stars_1",
    "bar_stars_2",
    "bar_stars_3",
    "gold_cube",
    "gold_rays",
    "frame_corner_tl",
    "frame_corner_tr",
    "frame_corner_bl",
    "frame_corner_br",
    "frame_center",
    "panel",
    "button",
    "circle",
    "hand",
    // The collections: the card a background collectible is shown on.
    "collection_card",
    // The result screens' own pictures.
    "results_glow",
    "results_ring",
    "results_thin_ring",
    "results_sparkle",
    "results_gift",
    "results_cube",
    "results_padlock_open",
    "results_padlock_closed",
    "results_square_frame",
    "results_star_outline",
    // The main menu's.
    "icon_worlds",
    "landing_backdrop",
    "icon_settings",
    "icon_stats",
    "icon_back",
    "icon_home",
    "icon_info",
    "icon_lock",
    "icon_retry",
    "track_classic",
    "track_daily",
};
} // namespace

std::span<const std::string_view> GameSprites::CodeNames()
{
    return CODE_NAMES;
}

std::string_view GameSprites::ParticleFor(std::string_view _backgroundCollectibleId)
{
    // The match is exact and case-sensitive: "BackgroundOcean" gives "particle_ocean", while an
    // empty id runs through the table and gets the default.
    for (const auto& [id, sprite] : PARTICLES)
        if (id == _backgroundCollectibleId)
            return sprite;
    return DEFAULT_PARTICLE;
}

std::shared_ptr<Engine::UI::SpriteAsset> GameSprites::RichTextSprites()
{
    auto sprites = std::make_shared<Engine::UI::SpriteAsset>();
    sprites->name = "RichTextSprites";
    for (std::size_t i = 0; i < INDEXED_GLYPHS.size(); ++i)
    {
        const Engine::UI::Sprite& sprite = Engine::UI::SpriteLibrary::Get(INDEXED_GLYPHS[i]);
        sprites->sprites[std::string(INDEXED_GLYPHS[i])] = sprite;
        // The same picture goes in twice: for i = 1 it is stored under "star" and under "1".
        // Reordering INDEXED_GLYPHS therefore changes what tags with a number show, but not tags
        // with a name.
        sprites->sprites[std::to_string(i)] = sprite;
    }
    return sprites;
}

void GameSprites::InstallRichTextSprites()
{
    Engine::UI::Label::SetDefaultSpriteAsset(RichTextSprites());
}

} // namespace Brindell::Zintar2::App
