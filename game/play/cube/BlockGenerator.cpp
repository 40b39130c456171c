/*
 * Runs a shared pool of blocks through the explosion and back. PreloadBlocks must have filled the
 * pool first, because GenerateBlock only rearranges and launches what is there, and Rewind replays
 * what those blocks recorded. The pool is static, so all generators work on the same blocks and a
 * new explosion wipes the paths of the last one. Entries read null once their blocks are
 * destroyed, so the loops that use a block check it first.
 */
#include "game/play/cube/BlockGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace Brindell::Zintar2::Character
{

namespace
{
// Compares the squared length, so 1e-10 means the vectors lie within 0.00001 of each other; a
// direction that is not of unit length does not match an axis.
bool SameDirection(const glm::vec3& _a, const glm::vec3& _b)
{
    const glm::vec3 difference = _a - _b;
    return glm::dot(difference, difference) < 1e-10f;
}
} // namespace

std::vector<Block*> BlockGenerator::Blocks()
{
    std::vector<Block*> pool;
    for (const auto& block : blocks)
        pool.push_back(block.Get());
    return pool;
}

void BlockGenerator::RemapReferences(const Engine::CloneMap& _clones)
{
    blockTemplate = _clones.Resolve(blockTemplate);
}

void BlockGenerator::PreloadBlocks(Engine::Transform* _parent)
{
    // One living block is enough to keep the pool, so gaps left by destroyed ones are not
    // refilled.
    const bool anyAlive =
        std::any_of(blocks.begin(), blocks.end(), [](const auto& _block) { return bool(_block); });
    if (anyAlive)
        return;
    blocks.clear();
    if (blockTemplate == nullptr)
    {
        Engine::Log::Error("BlockGenerator: no block template to fill the pool with");
        return;
    }
    int number = 0;
    for (int i = 0; i < partNumberWidth; ++i)
    {
        for (int j = 0; j < partNumberHeight; ++j)
        {
            Block* block = Engine::GameObject::Instantiate(*blockTemplate, _parent, false);
            if (block == nullptr)
                continue;
            Engine::GameObject& object = block->GetGameObject();
            object.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            object.GetTransform().SetPosition(glm::vec3(0.0f));
            object.SetActive(false);
            object.SetName("Block_" + std::to_string(number++));
            blocks.emplace_back(block);
        }
    }
}

void BlockGenerator::GenerateBlock(const glm::vec3& _position, const glm::vec3& _orientation,
                                   const Engine::Material* _material)
{
    // The wall stands across the way the character was walking.
    const float fx =
        SameDirection(_orientation, {0, 0, 1}) || SameDirection(_orientation, {0, 0, -1}) ? 1.0f : 0.0f;
    // Walking along z spreads the columns over x, and the reverse. A zero or slanted direction
    // leaves both factors at 0, so the columns coincide.
    const float fz =
        SameDirection(_orientation, {1, 0, 0}) || SameDirection(_orientation, {-1, 0, 0}) ? 1.0f : 0.0f;
    const int halfWidth = partNumberWidth / 2;
    const int halfHeight = partNumberHeight / 2;
    for (int i = 0; i < partNumberWidth; ++i)
    {
        for (int j = 0; j < partNumberHeight; ++j)
        {
            // The pool is read column by column: with a height of 5, column 2 and row 3 give 13.
            // Places beyond the end of the pool stay empty.
            const std::size_t index = static_cast<std::size_t>(i * partNumberHeight + j);
            if (index >= blocks.size() || !blocks[index])
                continue;
            Block* block = blocks[index].Get();
            block->Reset();
            // For a width of 5 the half is 2, so the columns run from -0.02 to 0.02 around the
            // position.
            const float across = static_cast<float>(i - halfWidth) * POSITON_FACTOR;
            const float height = static_cast<float>(j - halfHeight) * POSITON_FACTOR;
            block->SetPosition(_position + glm::vec3(fx * across, height, fz * across));
            block->SetMaterial(_material);
            block->GetGameObject().SetActive(true);
        }
    }
    // Launched in a second pass: Reset turned collisions off, and StartRecording turns them on
    // only after the whole wall has been set out.
    for (const auto& reference : blocks)
    {
        Block* block = reference.Get();
        if (block == nullptr)
            continue;
        const float x = Engine::Random::Range(-forceImpulse, forceImpulse);
        const float y = Engine::Random::Range(-forceImpulse, forceImpulse);
        const float z = Engine::Random::Range(-forceImpulse, forceImpulse);
        block->StartRecording();
        block->AddForce({x, y, z});
    }
}

void BlockGenerator::ClearBlocks()
{
    for (const auto& reference : blocks)
        if (Block* block = reference.Get())
            block->Reset();
}

void BlockGenerator::DeactivateBlocks()
{
    for (const auto& reference : blocks)
        if (Block* block = reference.Get())
            block->GetGameObject().SetActive(false);
}

float BlockGenerator::Rewind()
{
    int frames = 0;
    float seconds = 0.0f;
    for (const auto& reference : blocks)
        if (Block* block = reference.Get())
        {
            // A block that fell out of the world recorded one more place after its count was taken: the
            // countdown covers its whole path so that it too arrives on the common last step.
            frames = std::max({frames, block->TotalFrame, static_cast<int>(block->recordedState.size())});
            seconds = std::max(seconds, block->TotalTime);
        }
    // A second pass, as the shared frame count must be final before the first block takes it.
    for (const auto& reference : blocks)
        if (Block* block = reference.Get())
        {
            // Blocks that fell below their limit were switched off and would not step through the
            // replay.
            block->GetGameObject().SetActive(true);
            block->StartReplay(frames);
        }
    return seconds;
}

} // namespace Brindell::Zintar2::Character
