// What the asset store costs to index and read a content folder of many small records, the shape
// of a configuration with its databases, and what a cached load costs.
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// A small record with a number, a float, a list and a reference, so that loading exercises several
// kinds of field. The field names must match the keys that MakeContent writes.
class BenchDefinition : public Engine::Asset
{
public:
    int value = 0;
    float weight = 0.0f;
    std::vector<std::string> tags;
    BenchDefinition* next = nullptr;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("value", value);
        _fields.Field("weight", weight);
        _fields.Field("tags", tags);
        _fields.Field("next", next);
    }
};

class BenchDatabase : public Engine::Asset
{
public:
    // Two parallel lists: the key at an index belongs to the value at the same index.
    std::vector<std::string> serializedKeys;
    std::vector<BenchDefinition*> serializedValues;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("serializedKeys", serializedKeys);
        _fields.Field("serializedValues", serializedValues);
    }
};

// A content folder of one database file that refers to _count definitions, 100 to a file.
std::filesystem::path MakeContent(int _count)
{
    // The process id and the count keep runs side by side, and runs of different sizes, out of
    // each other's folders.
    const auto root = std::filesystem::temp_directory_path() /
                      ("zt-bench-assets-" + std::to_string(::getpid()) + "-" + std::to_string(_count));
    const auto resources = root / "resources";
    std::filesystem::create_directories(resources / "defs");
    nlohmann::json keys = nlohmann::json::array();
    // A count of 250 gives three files, with 100, 100 and 50 records; the inner loop's std::min
    // cuts the last one short.
    for (int file = 0; file * 100 < _count; ++file)
    {
        nlohmann::json records = nlohmann::json::array();
        for (int i = file * 100; i < std::min(_count, (file + 1) * 100); ++i)
        {
            const std::string name = "def_" + std::to_string(i);
            keys.push_back(name);
            // "next" names the following record and the last one wraps to def_0, so the references
            // form a ring that crosses from file to file.
            records.push_back({{"class", "BenchDefinition"},
                               {"name", name},
                               {"fields",
                                {{"value", i},
                                 {"weight", i * 0.5},
                                 {"tags", {"kind=level", "world=" + std::to_string(i % 7)}},
                                 {"next", "def_" + std::to_string((i + 1) % _count)}}}});
        }
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a store reads it.
        std::ofstream(resources / "defs" / ("part" + std::to_string(file) + ".json")) << records.dump();
    }
    // The same list of names serves as keys and as values; in the values each name stands for a
    // reference to a definition.
    std::ofstream(resources / "Database.json")
        << nlohmann::json{{"class", "BenchDatabase"},
                          {"fields", {{"serializedKeys", keys}, {"serializedValues", keys}}}}
               .dump();
    return root;
}

void RegisterTypes()
{
    // Both benchmarks call this, and the static makes the registration run once per process.
    static const bool registered = [] {
        Engine::AssetTypeRegistry::Register<BenchDefinition>("BenchDefinition");
        Engine::AssetTypeRegistry::Register<BenchDatabase>("BenchDatabase");
        Engine::Log::SetEchoEnabled(false);
        return true;
    }();
    (void)registered;
}
} // namespace

static void BM_AssetStoreFirstLoadOfADatabase(benchmark::State& _state)
{
    RegisterTypes();
    const auto content = MakeContent(static_cast<int>(_state.range(0)));
    for (auto _ : _state)
    {
        // A new store for each pass keeps the load a first one, and puts the store's construction
        // inside the measured time.
        Engine::AssetStore store(content);
        benchmark::DoNotOptimize(store.Load<BenchDatabase>("Database"));
    }
    // Items are definitions, so the rate can be compared between the two sizes.
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_AssetStoreFirstLoadOfADatabase)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

static void BM_AssetStoreCachedLoad(benchmark::State& _state)
{
    RegisterTypes();
    const auto content = MakeContent(1000);
    Engine::AssetStore store(content);
    // This load runs before the timed loop, so the cost of reading the files stays out of the
    // measurement.
    store.Load<BenchDatabase>("Database");
    for (auto _ : _state)
        benchmark::DoNotOptimize(store.Load<BenchDefinition>("defs/def_500"));
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_AssetStoreCachedLoad);
