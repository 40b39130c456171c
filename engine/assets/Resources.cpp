// The one asset store of the running game, created over the default content folder on first use.
#include "engine/assets/Resources.h"

#include <cstdlib>
#include <memory>

namespace Engine
{
namespace
{
// Holds null until Store or SetContentDirectory fills it.
std::unique_ptr<AssetStore>& StoreSlot()
{
    static std::unique_ptr<AssetStore> store;
    return store;
}

std::uint64_t& GenerationSlot()
{
    static std::uint64_t generation = 0;
    return generation;
}
} // namespace

std::filesystem::path Resources::DefaultContentDirectory()
{
    const char* fromEnvironment = std::getenv("ZT_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0')
        return fromEnvironment;
    return ZT_DEFAULT_CONTENT_DIR;
}

void Resources::SetContentDirectory(const std::filesystem::path& _directory)
{
    // The new store is built before the assignment destroys the old one, and the generation moves
    // on only after that, so a constructor that throws leaves both as they were.
    StoreSlot() = std::make_unique<AssetStore>(_directory);
    ++GenerationSlot();
}

void Resources::UnloadAll()
{
    Store().UnloadAll();
    ++GenerationSlot();
}

std::uint64_t Resources::Generation()
{
    return GenerationSlot();
}

AssetStore& Resources::Store()
{
    // A reference to the slot itself, so the store made below is kept for later calls.
    std::unique_ptr<AssetStore>& store = StoreSlot();
    if (!store)
        store = std::make_unique<AssetStore>(DefaultContentDirectory());
    return *store;
}

} // namespace Engine
