/*
 * Builds the row of level cubes of one world and answers lookups on it by unlock state and by
 * order in the track. GenerateItems places the cubes; the other methods read the resulting list,
 * and an empty one gives null or a zero extent.
 */
#include "game/frontend/WorldViz.h"

#include "game/frontend/MenuTemplates.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

bool WorldViz::IsUnLocked() const
{
    return Definition() != nullptr && Definition()->Unlocked();
}

LevelViz* WorldViz::LastUnlockedLevel() const
{
    LevelViz* candidate = nullptr;
    const bool anyLevel = Definition() != nullptr && Definition()->UnlockableByAnyLevel();
    // The search stops at the first locked level unless any level may unlock the world. For open,
    // locked, open it gives the first cube when it stops and the third when it goes on.
    for (LevelViz* level : items)
    {
        if (level->IsUnlocked())
            candidate = level;
        else if (!anyLevel)
            break;
    }
    return candidate;
}

LevelViz* WorldViz::Level(int _globalIndex) const
{
    if (items.empty() || items.front()->BaseDefinition() == nullptr)
        return nullptr;
    // Orders count through the whole track: if the first cube has order 11, index 13 gives
    // position 2. This relies on the cubes having consecutive orders.
    const long position =
        static_cast<long>(_globalIndex) - items.front()->BaseDefinition()->GlobalOrderInTrack();
    if (position < 0 || position >= static_cast<long>(items.size()))
        return nullptr;
    return items[static_cast<std::size_t>(position)];
}

glm::vec3 WorldViz::EndBoundary() const
{
    // One step past the last cube: five cubes end at 5 x spacing, while the last stands at 4 x
    // spacing.
    const glm::vec3 spacing = Definition() != nullptr ? Definition()->Spacing() : glm::vec3(0.0f);
    return spacing * static_cast<float>(items.size());
}

void WorldViz::Fade(float _percent)
{
    for (LevelViz* level : items)
        level->Fade(_percent);
}

void WorldViz::GenerateItems()
{
    if (Definition() != nullptr)
    {
        Engine::Transform& container = ItemsContainer();
        const glm::vec3 spacing = Definition()->Spacing();
        int position = 0;
        for (const Definitions::LevelDefinition* level : Definition()->LevelDefinitions())
        {
            if (level == nullptr)
                continue;
            LevelViz* cube = MenuTemplates::InstantiateLevel(*level, container);
            if (cube == nullptr)
                continue;
            // The position advances only for a cube that was made, so skipped levels leave no gap.
            cube->GetTransform().SetLocalPosition(spacing * static_cast<float>(position++));
            cube->Init(level);
            AppendItem(*cube);
        }
    }
    selectedItem = items.empty() ? nullptr : items.front();
    ListItemViz::GenerateItems();
}

} // namespace Brindell::Zintar2::FrontEnd
