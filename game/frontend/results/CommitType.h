// How a grant of diamonds is committed to the profile: the daily gift, a level's reward, or a grant of
// the purchase kind (the developer menu's gift).
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

enum class CommitType
{
    Daily = 0,
    Level = 1,
    Purchase = 2,
};

} // namespace Brindell::Zintar2::FrontEnd
