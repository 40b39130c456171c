// Feeds arbitrary bytes to the asset store as a content file and loads everything it names.
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTypeRegistry.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace
{
// Two sample types declare fields of many kinds through Transfer, so that input bytes can reach
// the asset store's handling of numbers, text, lists, nested values and links. The target
// registers the asset type once, writes the input as a content file, then loads it through a new
// store on each call and turns each loaded asset back into a record.
struct FuzzNested
{
    int number = 0;
    std::vector<float> values;
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("number", number);
        _fields.Field("values", values);
    }
};

class FuzzAsset : public Engine::Asset
{
  public:
    bool flag = false;
    std::int64_t ticks = 0;
    unsigned count = 0;
    double ratio = 0.0;
    std::string text;
    // std::vector<bool> packs its bits and hands out proxies instead of bool references, so
    // generic list code can't treat it like the other vectors.
    std::vector<bool> switches;
    std::vector<FuzzNested> nested;
    std::vector<FuzzAsset*> others;
    FuzzAsset* next = nullptr;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("flag", flag);
        _fields.Field("ticks", ticks);
        _fields.Field("count", count);
        _fields.Field("ratio", ratio);
        _fields.Field("text", text);
        _fields.Field("switches", switches);
        _fields.Field("nested", nested);
        _fields.Field("others", others);
        _fields.Field("next", next);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path content = []
    {
        Engine::AssetTypeRegistry::Register<FuzzAsset>("FuzzAsset");
        auto path = FuzzScratchFolder("ContentRecordFuzz");
        std::filesystem::create_directories(path / "resources");
        return path;
    }();
    std::ofstream(content / "resources" / "Fuzzed.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));

    // The store stays alive through the loop that uses the raw asset pointers it returned.
    Engine::AssetStore store(content);
    for (Engine::Asset* asset : store.LoadAll<Engine::Asset>(""))
        Engine::AssetStore::ToRecord(*asset);
    return 0;
}
