// The view templates that the content's definitions instantiate in the menu: a level cube, a world row, a
// track row, a world separator. The menu scene's builder registers them; each makes a fresh view at the
// origin under the given parent, with no rotation.
#pragma once

#include <functional>

namespace Engine
{
class Transform;
}
namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
class TrackDefinition;
class WorldDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::FrontEnd
{

class LevelViz;
class TrackViz;
class WorldSeparator;
class WorldViz;

class MenuTemplates
{
  public:
    MenuTemplates() = delete;

    // The level cube for a level (a daily level's cube regenerates its level for the date).
    static inline std::function<LevelViz*(const Definitions::LevelDefinition&, Engine::Transform&)> level;
    static inline std::function<WorldViz*(const Definitions::WorldDefinition&, Engine::Transform&)> world;
    static inline std::function<TrackViz*(const Definitions::TrackDefinition&, Engine::Transform&)> track;
    static inline std::function<WorldSeparator*(Engine::Transform&)> separator;

    // The registered template's view, or a bare one (an object with the component alone) without one.
    static LevelViz* InstantiateLevel(const Definitions::LevelDefinition& _level, Engine::Transform& _parent);
    static WorldViz* InstantiateWorld(const Definitions::WorldDefinition& _world, Engine::Transform& _parent);
    static TrackViz* InstantiateTrack(const Definitions::TrackDefinition& _track, Engine::Transform& _parent);
    static WorldSeparator* InstantiateSeparator(Engine::Transform& _parent);
    static void Reset();
};

} // namespace Brindell::Zintar2::FrontEnd
