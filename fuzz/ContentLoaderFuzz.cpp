// Feeds arbitrary bytes to the content loader as the configuration resource, then walks every
// database and draws from it.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

using namespace Brindell::Collections::Definitions;

// Each call rewrites one configuration file, points the resources at its folder, resets the
// configuration and only then asks for the definitions, so the order of these steps matters.
// Databases that come back are printed and drawn from, with a randomizer that starts at the same
// seed on each call. Results are dropped, as nothing here is compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path content = []
    {
        const auto folder = FuzzScratchFolder("ContentLoaderFuzz");
        std::filesystem::create_directories(folder / "resources");
        return folder;
    }();
    {
        // The inner block closes the stream, so the bytes are on file before the loader opens it.
        // Truncation keeps the tail of a longer earlier input from surviving.
        std::ofstream file(content / "resources" / "Configuration.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    }
    Engine::Resources::SetContentDirectory(content);
    GameConfig::Reset();

    DefinitionDatabase* definitions = GameConfig::ProdDefinitions();
    if (definitions == nullptr)
        return 0;
    Brindell::Maths::Randomization::SeededRandomizer randomizer(7);
    for (const std::string& key : definitions->GetIds())
    {
        GenericDatabase<>* database = definitions->GetDatabase(key);
        if (database == nullptr)
            continue;
        for (GenericDefinition* definition : database->GetGenericDefinitions())
        {
            if (definition != nullptr)
                (void)definition->ToString(true);
        }
        const auto filter = Brindell::Collections::Tags::TagFilterParser::Parse("a || @a || !#b");
        (void)database->GetGenericDefinitionFromFilter(randomizer, filter.get());
        // Each id the database lists is tried as a filter id.
        for (const std::string& id : database->GetIds())
            (void)database->GetGenericDefinitionFromFilterId(randomizer, id);
    }
    return 0;
}
