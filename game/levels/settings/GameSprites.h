// The sprites the game's own code names, in one place, so that the content checker can see that each
// one is drawn; and the set of inline pictures that rich-text labels show ("<sprite name=star>").
#pragma once

#include "engine/ui/SpriteAsset.h"

#include <memory>
#include <span>
#include <string_view>

namespace Brindell::Zintar2::App
{

class GameSprites
{
  public:
    GameSprites() = delete;

    // The playfield.
    static constexpr std::string_view DOOR_HALO = "door_halo";
    static constexpr std::string_view LIAR_MARK = "liar_mark";
    static constexpr std::string_view LABEL_BACKGROUND = "label_background";
    static constexpr std::string_view TOUCH_FLASH = "touch_flash";
    // The backdrop's particles when no background collectible gives one.
    static constexpr std::string_view DEFAULT_PARTICLE = "particle_dawn";
    // Rich-text glyphs.
    static constexpr std::string_view TWIST_ICON = "TwistIcon";
    static constexpr std::string_view INFINITE_ICON = "InfiniteIcon";
    static constexpr std::string_view STAR = "star";
    static constexpr std::string_view DIAMOND = "diamond";

    // Every sprite name the code draws (the ones above and the families the screens pick from).
    static std::span<const std::string_view> CodeNames();
    // The particle texture of a background collectible by its id; the default one for any other id.
    static std::string_view ParticleFor(std::string_view _backgroundCollectibleId);

    // The glyphs by name and by index ("<sprite=1>" is the star), read from the sprite library once.
    static std::shared_ptr<Engine::UI::SpriteAsset> RichTextSprites();
    // Makes them what every label draws when it has no sprite set of its own.
    static void InstallRichTextSprites();
};

} // namespace Brindell::Zintar2::App
