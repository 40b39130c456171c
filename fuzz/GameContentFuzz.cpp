// Feeds arbitrary bytes to the game as its configuration resource, read with the game's own content types,
// then plays what it holds the way play starts a level: each level's modifiers, timer and stars, and its
// first rooms from a fixed seed. A number in the content may be anything; nothing may abort the game.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "fuzz/FuzzScratch.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/GameManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

using Brindell::Collections::Definitions::GameConfig;

namespace
{
// Enough levels and rooms to reach every provider a level names, few enough to keep a run short.
constexpr int LEVELS = 6;
constexpr int ROOMS = 30;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path content = []
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        const auto folder = FuzzScratchFolder("GameContentFuzz");
        std::filesystem::create_directories(folder / "resources");
        return folder;
    }();
    {
        std::ofstream file(content / "resources" / "Configuration.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    }
    Engine::Resources::SetContentDirectory(content);
    GameConfig::Reset();

    const auto* levels = GameConfig::GetDatabase<Brindell::Collections::Definitions::GenericDatabase<>>(
        Brindell::Zintar2::Definitions::DatabaseIds::LEVELS);
    if (levels == nullptr)
        return 0;
    int played = 0;
    for (Brindell::Collections::Definitions::GenericDefinition* definition : levels->GetGenericDefinitions())
    {
        auto* level = dynamic_cast<Brindell::Zintar2::Definitions::LevelDefinition*>(definition);
        if (level == nullptr)
            continue;
        if (++played > LEVELS)
            break;
        Brindell::Zintar2::Game::GameManager gameManager;
        gameManager.overridingSeed = 1;
        gameManager.UpdateLevelDefinition(*level);
        (void)gameManager.LevelRoomCount();
        for (int room = 0; room < ROOMS && gameManager.TryGenerateRoom(); ++room)
            (void)gameManager.CurrentRoomDescription();
    }
    return 0;
}
