// How a frame is drawn: the world passes in their order (backdrop, then the scenes' cameras), then the
// active renderer features (the blurred backdrop), then the overlay passes (the canvas) on top. Scene
// code adds its passes to the current pipeline and removes them when it goes; the application draws the
// pipeline once a frame. The camera draws straight into the window, which the features read.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RendererFeature.h"

#include <cstdint>
#include <functional>
#include <memory>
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

    // The renderer data's features, in the order they run.
    template <class T, class... Args> T& AddFeature(Args&&... _args)
    {
        auto feature = std::make_unique<T>(std::forward<Args>(_args)...);
        T& added = *feature;
        features.push_back(std::move(feature));
        return added;
    }
    void RemoveFeature(const RendererFeature& _feature);
    const std::vector<std::unique_ptr<RendererFeature>>& Features() const { return features; }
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
    std::vector<std::unique_ptr<RendererFeature>> features;
    PassId nextId = 1;
};

} // namespace Engine
