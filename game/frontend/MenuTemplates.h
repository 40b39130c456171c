// The menu's view templates: a level cube, a world row, a track row, a world separator. The menu scene's
// builder registers them; each makes a fresh view at the origin under the given parent, with no rotation.
// They are the standard views that the content's records instantiate: a level makes its cube through the
// template its levelPrefab names (the standard one, LEVEL_CUBE, for an empty field), a world and a track
// their rows likewise.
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

    // The names of the standard views in the records' template fields.
    static constexpr const char* LEVEL_CUBE = "LevelCube";
    static constexpr const char* WORLD_ROW = "WorldRow";
    static constexpr const char* TRACK_ROW = "TrackRow";

    // The level cube for a level (a daily level's cube regenerates its level for the date).
    static inline std::function<LevelViz*(const Definitions::LevelDefinition&, Engine::Transform&)> level;
    static inline std::function<WorldViz*(const Definitions::WorldDefinition&, Engine::Transform&)> world;
    static inline std::function<TrackViz*(const Definitions::TrackDefinition&, Engine::Transform&)> track;
    static inline std::function<WorldSeparator*(Engine::Transform&)> separator;

    // The view the record makes (its template field's, the registered standard template's, or a bare one:
    // an object with the component alone); none, logged, when the template it names builds no such view.
    static LevelViz* InstantiateLevel(const Definitions::LevelDefinition& _level, Engine::Transform& _parent);
    static WorldViz* InstantiateWorld(const Definitions::WorldDefinition& _world, Engine::Transform& _parent);
    static TrackViz* InstantiateTrack(const Definitions::TrackDefinition& _track, Engine::Transform& _parent);
    static WorldSeparator* InstantiateSeparator(Engine::Transform& _parent);
    static void Reset();

  private:
    // Registers the standard views with the records' templates, once.
    static void EnsureStandardViews();
};

} // namespace Brindell::Zintar2::FrontEnd
