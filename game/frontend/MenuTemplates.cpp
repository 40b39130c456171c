#include "game/frontend/MenuTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/LevelVizAnimator.h"
#include "game/frontend/RecurrentLevelViz.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldSeparator.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/definitions/LevelDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// A cube with nothing to draw: its animator, its state machine and the object that lifts.
LevelViz* BareLevel(const Definitions::LevelDefinition& _level, Engine::Transform& _parent)
{
    Engine::GameObject* object = Engine::GameObject::Create("LevelViz", &_parent.GetGameObject());
    LevelViz* cube = _level.IsStaticDefinition() ? object->AddComponent<LevelViz>()
                                                 : object->AddComponent<RecurrentLevelViz>();
    cube->lockAnimator = object->AddComponent<Engine::Animator>();
    object->AddComponent<LevelVizAnimator>();
    cube->cube = &Engine::GameObject::Create("Cube", object)->GetTransform();
    return cube;
}
} // namespace

LevelViz* MenuTemplates::InstantiateLevel(const Definitions::LevelDefinition& _level,
                                          Engine::Transform& _parent)
{
    return level ? level(_level, _parent) : BareLevel(_level, _parent);
}

WorldViz* MenuTemplates::InstantiateWorld(const Definitions::WorldDefinition& _world,
                                          Engine::Transform& _parent)
{
    if (world)
        return world(_world, _parent);
    return Engine::GameObject::Create("WorldViz", &_parent.GetGameObject())->AddComponent<WorldViz>();
}

TrackViz* MenuTemplates::InstantiateTrack(const Definitions::TrackDefinition& _track,
                                          Engine::Transform& _parent)
{
    if (track)
        return track(_track, _parent);
    return Engine::GameObject::Create("TrackViz", &_parent.GetGameObject())->AddComponent<TrackViz>();
}

WorldSeparator* MenuTemplates::InstantiateSeparator(Engine::Transform& _parent)
{
    if (separator)
        return separator(_parent);
    Engine::GameObject* object = Engine::GameObject::Create("WorldSeparator", &_parent.GetGameObject());
    WorldSeparator* created = object->AddComponent<WorldSeparator>();
    created->cube = &Engine::GameObject::Create("Cube", object)->GetTransform();
    return created;
}

void MenuTemplates::Reset()
{
    level = nullptr;
    world = nullptr;
    track = nullptr;
    separator = nullptr;
}

} // namespace Brindell::Zintar2::FrontEnd
