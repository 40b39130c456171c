// The class names under which content records name the game's definitions and databases.
#include "game/levels/definitions/GameContentTypes.h"

#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"
#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "brindell/Social/Runtime/SocialContentTypes.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/CollectionDatabase.h"
#include "game/levels/definitions/LeaderboardDatabase.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/LevelModifierDatabase.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/SequenceDatabase.h"
#include "game/levels/definitions/ThemeDatabase.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/WorldDatabase.h"
#include "game/levels/modifiers/AcceleratingModifier.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/ColorblindModifier.h"
#include "game/levels/modifiers/EndlessModifier.h"
#include "game/levels/modifiers/HardeningModifier.h"
#include "game/levels/modifiers/MarathonModifier.h"
#include "game/levels/modifiers/MemoryModifier.h"
#include "game/levels/modifiers/OmniRuleModifier.h"
#include "game/levels/modifiers/ReverseControlModifier.h"
#include "game/levels/modifiers/SurvivalModifier.h"
#include "game/levels/modifiers/TimeAttackModifier.h"
#include "game/levels/notifications/ServicesContentTypes.h"
#include "game/levels/settings/GlobalSettings.h"

namespace Brindell::Zintar2::Definitions
{

// Ties the class names written in content records to the C++ types built for them. The library's
// own types go first, then the game's settings, definitions and databases, and last the level
// modifiers. A static flag makes the whole sequence run once per process. A class that content is
// to name needs its entry here before the configuration loads.
void GameContentTypes::RegisterAll()
{
    // One flag for the whole process. It is a plain bool without a lock, so the first call must
    // not overlap with a call from another thread.
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations and not after them, so a call made from within one of them
    // would return at once instead of starting the sequence again.
    registered = true;
    Collections::Definitions::DefinitionTypes::RegisterBuiltins();
    Internationalization::FontManager::RegisterAssetTypes();
    // Before the first index, so that only the packs of the language shown are parsed.
    Internationalization::TranslationPack::RegisterAssetType();
    // The social and services types register through their own helpers, so a new class of theirs
    // belongs there and not in the list below.
    Social::SocialContentTypes::Register();
    App::ServicesContentTypes::Register();
    // From here on the text is the name content uses and the template argument the class it stands
    // for. The two are independent: renaming the C++ class must leave the text alone, or records
    // that carry the old name no longer match.
    Engine::AssetTypeRegistry::Register<Settings::GlobalSettings>("GlobalSettings");
    Engine::AssetTypeRegistry::Register<LevelDefinition>("LevelDefinition");
    // Has a name of its own beside LevelDefinition, so a record picks the recurrent kind by the
    // class it names.
    Engine::AssetTypeRegistry::Register<RecurrentLevelDefinition>("RecurrentLevelDefinition");
    Engine::AssetTypeRegistry::Register<LevelDatabase>("LevelDatabase");
    Engine::AssetTypeRegistry::Register<SequenceDefinition>("SequenceDefinition");
    Engine::AssetTypeRegistry::Register<SequenceDatabase>("SequenceDatabase");
    // Registered without a definition class beside it, unlike the neighbouring databases: the
    // modifiers it serves are of many classes, registered one by one at the end of this method.
    Engine::AssetTypeRegistry::Register<LevelModifierDatabase>("LevelModifierDatabase");
    Engine::AssetTypeRegistry::Register<ThemeDefinition>("ThemeDefinition");
    Engine::AssetTypeRegistry::Register<ThemeDatabase>("ThemeDatabase");
    Engine::AssetTypeRegistry::Register<WorldDefinition>("WorldDefinition");
    Engine::AssetTypeRegistry::Register<WorldDatabase>("WorldDatabase");
    Engine::AssetTypeRegistry::Register<TrackDefinition>("TrackDefinition");
    Engine::AssetTypeRegistry::Register<TrackDatabase>("TrackDatabase");
    // Three definition classes share the one CollectibleDatabase below, so a collectible's record
    // has to name its concrete class.
    Engine::AssetTypeRegistry::Register<CollectibleCharacterDefinition>("CollectibleCharacterDefinition");
    Engine::AssetTypeRegistry::Register<CollectibleBackgroundDefinition>("CollectibleBackgroundDefinition");
    Engine::AssetTypeRegistry::Register<CollectibleCubeDefinition>("CollectibleCubeDefinition");
    Engine::AssetTypeRegistry::Register<CollectibleDatabase>("CollectibleDatabase");
    Engine::AssetTypeRegistry::Register<CollectionDefinition>("CollectionDefinition");
    Engine::AssetTypeRegistry::Register<CollectionDatabase>("CollectionDatabase");
    Engine::AssetTypeRegistry::Register<LeaderboardDefinition>("LeaderboardDefinition");
    Engine::AssetTypeRegistry::Register<LeaderboardDatabase>("LeaderboardDatabase");
    using namespace Levels::Modifiers;
    // The concrete modifiers. Levels refer to them by id and handle them through
    // AbstractLevelModifierDefinition, so a new kind needs a line here but no change to
    // LevelDefinition's lookups.
    Engine::AssetTypeRegistry::Register<AcceleratingModifier>("AcceleratingModifier");
    Engine::AssetTypeRegistry::Register<AsFarAsPossibleModifier>("AsFarAsPossibleModifier");
    Engine::AssetTypeRegistry::Register<MarathonModifier>("MarathonModifier");
    Engine::AssetTypeRegistry::Register<SuperMarathonModifier>("SuperMarathonModifier");
    Engine::AssetTypeRegistry::Register<MemoryModifier>("MemoryModifier");
    Engine::AssetTypeRegistry::Register<ReverseControlModifier>("ReverseControlModifier");
    Engine::AssetTypeRegistry::Register<ColorblindModifier>("ColorblindModifier");
    Engine::AssetTypeRegistry::Register<EndlessModifier>("EndlessModifier");
    Engine::AssetTypeRegistry::Register<OmniRuleModifier>("OmniRuleModifier");
    Engine::AssetTypeRegistry::Register<TimeAttackModifier>("TimeAttackModifier");
    Engine::AssetTypeRegistry::Register<HardeningModifier>("HardeningModifier");
    Engine::AssetTypeRegistry::Register<SurvivalModifier>("SurvivalModifier");
}

} // namespace Brindell::Zintar2::Definitions
