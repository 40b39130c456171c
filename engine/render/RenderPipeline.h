// How a frame is drawn: the world passes in their order (backdrop, then the scenes' cameras), then the
// overlay passes (the canvas) on top. Scene code adds its passes to the current pipeline and removes
// them when it goes; the application draws the pipeline once a frame.
#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{

class Renderer;

class RenderPipeline
{
  public:
    using Pass = std::function<void(Renderer&)>;
    using PassId = std::uint64_t;

    // The first pipeline made is the current one until it is destroyed.
    RenderPipeline();
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    static RenderPipeline* Current();

    // Lower orders draw first; passes of one order draw in the order added.
    PassId AddWorldPass(int _order, Pass _pass);
    PassId AddOverlayPass(int _order, Pass _pass);
    void RemovePass(PassId _id);
    std::size_t PassCount() const { return passes.size(); }

    // What the frame starts from before any pass draws.
    Color clearColor = Color::Black();

    void Render(Renderer& _renderer, int _width, int _height);

  private:
    struct Entry
    {
        PassId id;
        bool overlay;
        int order;
        Pass pass;
    };
    void DrawPasses(Renderer& _renderer, bool _overlay);

    std::vector<Entry> passes;
    PassId nextId = 1;
};

} // namespace Engine
