// The level select as the level selection reads it: whether its cubes are built and which track and level
// are in front. The menu's level carousel answers it.
#pragma once

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
class TrackDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::FrontEnd
{

class ILevelCarousel
{
  public:
    virtual ~ILevelCarousel() = default;

    virtual bool AreItemsGenerated() const = 0;
    virtual const Definitions::LevelDefinition* SelectedLevelDefinition() const = 0;
    virtual const Definitions::TrackDefinition* SelectedTrackDefinition() const = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
