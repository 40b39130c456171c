// Where the diamond balance came from: level rewards, every other grant, and what collectibles cost.
#pragma once

namespace Brindell::Zintar2::SaveSystem
{

struct DiamondBalanceComposition
{
    int levelRewards = 0;
    int otherRewards = 0;
    int spent = 0;
};

} // namespace Brindell::Zintar2::SaveSystem
