// Keeps the profile's chosen collectibles in step with the content: the collectibles owned from the start
// are owned, and each kind has one owned collectible chosen. A choice that names a collectible the content
// no longer has (or one the player does not own) falls back to the kind's default, with a logged message;
// what the player owns is never taken away.
#pragma once

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::App
{

class CollectibleSelections
{
  public:
    CollectibleSelections() = delete;

    // How many choices were changed.
    static int Repair(SaveSystem::PlayerState& _profile);
};

} // namespace Brindell::Zintar2::App
