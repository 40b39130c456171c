// Loading the configuration (a small fixture and the shipped content) and weighing and drawing one
// definition from 1,000 tagged items through a filter with branch weights.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Brindell::Collections;

namespace
{
// Shared by both loading cases. The directory is set and the configuration reset inside the loop,
// so that each pass loads again instead of finding the definitions of the pass before.
void LoadConfiguration(benchmark::State& _state, const std::filesystem::path& _content)
{
    Engine::Log::SetEchoEnabled(false);
    for (auto _ : _state)
    {
        Engine::Resources::SetContentDirectory(_content);
        Definitions::GameConfig::Reset();
        benchmark::DoNotOptimize(Definitions::GameConfig::ProdDefinitions());
    }
}

void BM_LoadFixtureConfiguration(benchmark::State& _state)
{
    // The fixtures are found from the folder that holds the content directory. The path must not
    // end in a slash, since parent_path would then only strip the slash and stay inside the
    // content.
    LoadConfiguration(_state, std::filesystem::path(ZT_DEFAULT_CONTENT_DIR).parent_path() /
                                  "tests/fixtures/config-pick");
}
BENCHMARK(BM_LoadFixtureConfiguration);

void BM_LoadShippedConfiguration(benchmark::State& _state)
{
    LoadConfiguration(_state, std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
}
BENCHMARK(BM_LoadShippedConfiguration);

// The smallest taggable thing a filter can pick from. GetTags hands out a view of m_tags, so the
// span is good only while the item lives and its vector is unchanged.
class Item : public Tags::ITaggable
{
  public:
    Item(std::string _id, std::vector<Tags::Tag> _tags) : m_id(std::move(_id)), m_tags(std::move(_tags)) {}
    const std::string& Id() const override { return m_id; }
    bool IsEnabled() const override { return true; }
    std::span<const Tags::Tag> GetTags() const override { return m_tags; }

  private:
    std::string m_id;
    std::vector<Tags::Tag> m_tags;
};

void BM_WeighAndPickFromThousandDefinitions(benchmark::State& _state)
{
    std::vector<Item> items;
    const char* worlds[] = {"world=Forest", "world=Desert", "world=Ice", "world=Timely"};
    // The remainders by 4, 3 and 5 share no factor, so the tags mix evenly and the pattern repeats
    // every 60 items. The filter below leaves 150 of the 1,000: 51 of difficulty 1, 49 of
    // difficulty 2 and 50 of difficulty 3.
    for (int i = 0; i < 1000; ++i)
        items.emplace_back("level_" + std::to_string(i),
                           std::vector<Tags::Tag>{worlds[i % 4], i % 3 == 0 ? "status=ok" : "status=draft",
                                                  "difficulty=" + std::to_string(i % 5)});
    const auto filter = Tags::TagFilterParser::Parse(
        "status=ok && !world=Timely && ([3]difficulty=1 || [1]difficulty=2 || [1]difficulty=3)");
    // Each pick gets its own seed, counted up from 1, so the draws vary within a run yet repeat
    // from run to run.
    int seed = 0;
    for (auto _ : _state)
        benchmark::DoNotOptimize(
            filter->Pick(items, Brindell::Maths::Randomization::SeededRandomizer(++seed)));
}
BENCHMARK(BM_WeighAndPickFromThousandDefinitions);
} // namespace
