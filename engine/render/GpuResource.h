// What a renderer keeps on the graphics card for a mesh or a texture; dropped with its owner.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

class GpuResource
{
  public:
    virtual ~GpuResource() = default;
};

// The renderer's copy of something and the version it was made from.
struct GpuSlot
{
    std::unique_ptr<GpuResource> resource;
    std::uint64_t version = 0;
    // Which context made it: a copy from an earlier context is stale and is made again.
    std::uint64_t context = 0;
};

} // namespace Engine
