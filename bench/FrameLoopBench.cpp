// What a frame costs per active component (an empty Update and LateUpdate) and per running tween.
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Its Update does nothing, so what is timed is the loop reaching and calling it.
class EmptyBehaviour : public Engine::Component
{
  protected:
    void Update() override {}
};

// No per-frame callbacks at all: after the first frame the loop skips it.
class IdleBehaviour : public Engine::Component
{
};

// The application and frame loop that each case runs on. Time and the log are global, so the
// constructor sets them before the application starts, and no case inherits the clock of the one
// before.
struct Frames
{
    Frames()
    {
        Engine::Log::SetEchoEnabled(false);
        Engine::Time::Reset();
        Engine::Application::targetFrameRate = 30;
        application = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>());
        application->Start();
        loop = std::make_unique<Engine::FrameLoop>(*application);
    }
    // The loop goes first because it was built on a reference to the application. Both are reset
    // by hand since members would otherwise be destroyed only after this body, and so after
    // Time::Reset.
    ~Frames()
    {
        loop.reset();
        application.reset();
        Engine::Time::Reset();
    }
    std::unique_ptr<Engine::Application> application;
    std::unique_ptr<Engine::FrameLoop> loop;
};
} // namespace

// Items are frames times components, which makes the reported rate one per component; 100
// components over 50 frames count as 5,000.
template <class Behaviour> static void BM_FramePerComponent(benchmark::State& _state)
{
    Frames frames;
    for (int i = 0; i < _state.range(0); ++i)
        Engine::GameObject::Create("Object")->AddComponent<Behaviour>();
    frames.application->RunFrame(); // every component started
    for (auto _ : _state)
        frames.application->RunFrame();
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK_TEMPLATE(BM_FramePerComponent, EmptyBehaviour)->Arg(100)->Arg(10000);
BENCHMARK_TEMPLATE(BM_FramePerComponent, IdleBehaviour)->Arg(100)->Arg(10000);

static void BM_FramePerRunningFloatTween(benchmark::State& _state)
{
    Frames frames;
    // Sized in full before any tween is made: the lambdas keep references to the elements, and
    // growing the vector later would leave them dangling.
    std::vector<float> values(static_cast<std::size_t>(_state.range(0)), 0.0f);
    for (float& value : values)
        Engine::Tweens::To([&value] { return value; }, [&value](float _v) { value = _v; }, 1.0f, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    // One frame outside the timing, so that the first frame's work on the new tweens is not
    // counted.
    frames.application->RunFrame();
    for (auto _ : _state)
        frames.application->RunFrame();
    benchmark::DoNotOptimize(values.data());
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_FramePerRunningFloatTween)->Arg(100)->Arg(10000);

// Unlike the float case, each tween here moves a transform and is linked to its own object, so the
// figure includes both.
static void BM_FramePerRunningLinkedMove(benchmark::State& _state)
{
    Frames frames;
    for (int i = 0; i < _state.range(0); ++i)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Moved");
        Engine::Tweens::LocalMove(object->GetTransform(), {1.0f, 2.0f, 3.0f}, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetLink(object);
    }
    frames.application->RunFrame();
    for (auto _ : _state)
        frames.application->RunFrame();
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_FramePerRunningLinkedMove)->Arg(100)->Arg(10000);
