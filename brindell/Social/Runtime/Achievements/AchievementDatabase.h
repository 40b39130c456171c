// The database "_achievements": the achievements, their default points and which translation pack holds
// their names and descriptions.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "brindell/Social/Runtime/Achievements/AchievementDefinition.h"

namespace Brindell::Social
{

class AchievementDatabase : public Collections::Definitions::GenericDatabase<AchievementDefinition>
{
  public:
    int DefaultPoints = 10;
    int achievementTranslationPackIndex = 0;

    int AchievementTranslationPackIndex() const { return achievementTranslationPackIndex; }

    void Transfer(Engine::AssetFields& _fields)
    {
        GenericDatabase::Transfer(_fields);
        _fields.Field("DefaultPoints", DefaultPoints);
        _fields.Field("achievementTranslationPackIndex", achievementTranslationPackIndex);
    }
};

} // namespace Brindell::Social
