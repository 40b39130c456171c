// The outcome of one daily-gift draw: the index drawn among every reward set's diamonds.
#pragma once

#include <cstdint>
#include <vector>

namespace Brindell::Zintar2::Settings
{

struct DailyRewardDraw
{
    std::int32_t indexDrawn = 0;
    std::vector<std::int32_t> diamondOptions;

    // 0 when the table was empty: there was nothing to draw.
    std::int32_t DrawnDiamonds() const
    {
        return indexDrawn >= 0 && static_cast<std::size_t>(indexDrawn) < diamondOptions.size()
                   ? diamondOptions[static_cast<std::size_t>(indexDrawn)]
                   : 0;
    }
    // The gifts that were not drawn, in table order.
    std::vector<std::int32_t> EnumerateOtherDiamonds() const
    {
        std::vector<std::int32_t> others;
        for (std::size_t i = 0; i < diamondOptions.size(); ++i)
            if (static_cast<std::int32_t>(i) != indexDrawn)
                others.push_back(diamondOptions[i]);
        return others;
    }
};

} // namespace Brindell::Zintar2::Settings
