// Registers the social definitions' content classes with the asset store.
#pragma once

namespace Brindell::Social
{

struct SocialContentTypes
{
    // "AchievementDefinition", "AchievementDatabase"; safe to call again.
    static void Register();
};

} // namespace Brindell::Social
