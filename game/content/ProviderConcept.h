// The concepts the classic track teaches, in the order it teaches them.
#pragma once

namespace Brindell::Zintar2::Content
{

enum class ProviderConcept
{
    Directions = 0,
    Not = 1,
    Colors = 2,
    Nothing = 3,
    Impossible = 4,
    MisleadingInk = 5,
    AndOr = 6,
    Then = 7,
    Lies = 8,
    MissingDoors = 9,
    AxisWords = 10,
    RainbowDoors = 11,
    // One rule over several rooms: a twist of the challenge levels, never taught by a world.
    OneRule = 12,
    // Rooms made for tests and store pictures: never drawn in play.
    Showcase = 13,
};

} // namespace Brindell::Zintar2::Content
