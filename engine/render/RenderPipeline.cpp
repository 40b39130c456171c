/*
 * Holds registered passes and owned features, and runs them against a renderer in Render. A pass
 * is known by the id returned when it was added, and that id is what removes it. World and overlay
 * passes share one list, which DrawPasses filters and sorts at each call. A global pointer lets
 * code find the current pipeline without being handed it.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine
{
namespace
{
RenderPipeline* g_currentPipeline = nullptr;
}

RenderPipeline::RenderPipeline()
{
    // A later pipeline does not take over, even once the first is destroyed; Current() then stays
    // null until another is constructed.
    if (g_currentPipeline == nullptr)
        g_currentPipeline = this;
}

RenderPipeline::~RenderPipeline()
{
    if (g_currentPipeline == this)
        g_currentPipeline = nullptr;
}

RenderPipeline* RenderPipeline::Current()
{
    return g_currentPipeline;
}

RenderPipeline::PassId RenderPipeline::AddWorldPass(int _order, Pass _pass)
{
    passes.push_back(Entry{nextId, false, _order, std::move(_pass)});
    // Ids count up from 1 and are not reused, so removing a stale id does nothing.
    return nextId++;
}

RenderPipeline::PassId RenderPipeline::AddOverlayPass(int _order, Pass _pass)
{
    passes.push_back(Entry{nextId, true, _order, std::move(_pass)});
    return nextId++;
}

void RenderPipeline::RemovePass(PassId _id)
{
    std::erase_if(passes, [&](const Entry& _entry) { return _entry.id == _id; });
}

void RenderPipeline::DrawPasses(Renderer& _renderer, bool _overlay)
{
    // A pass may add or remove passes while it draws: walk a copy, drawing only the ones still there.
    std::vector<Entry> ordered;
    for (const Entry& entry : passes)
        if (entry.overlay == _overlay)
            ordered.push_back(entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& _a, const Entry& _b) { return _a.order < _b.order; });
    for (const Entry& entry : ordered)
    {
        // Checked just before each draw, by id. The copied function stays alive even when a pass
        // removes itself while running.
        const bool present = std::any_of(passes.begin(), passes.end(),
                                         [&](const Entry& _live) { return _live.id == entry.id; });
        if (present && entry.pass)
            entry.pass(_renderer);
    }
}

void RenderPipeline::RemoveFeature(const RendererFeature& _feature)
{
    std::erase_if(features,
                  [&](const std::unique_ptr<RendererFeature>& _owned) { return _owned.get() == &_feature; });
}

void RenderPipeline::Render(Renderer& _renderer, int _width, int _height)
{
    _renderer.BeginFrame(_width, _height);
    // A default camera that lends only its background colour, to clear the window before the
    // passes.
    Camera clear;
    clear.backgroundColor = clearColor;
    _renderer.SetCamera(clear);
    DrawPasses(_renderer, false);
    // This walks the live list, so a feature must not add or remove features while it executes.
    // The null target stands for the window.
    for (const auto& feature : features)
        if (feature->IsActive())
            feature->Execute(_renderer, nullptr);
    DrawPasses(_renderer, true);
}

} // namespace Engine
