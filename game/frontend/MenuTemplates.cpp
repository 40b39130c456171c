/*
 * Builds the menu's views by way of the content's records. Each Instantiate call for a level,
 * world or track first makes sure the standard views are registered, then lets the record build
 * its object, and finally takes the wanted component from it. The registered standard views call
 * the builder's hook if one is set and otherwise make a bare object. Separators have no record, so
 * they go straight to their hook or to a bare one.
 */
#include "game/frontend/MenuTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/LevelVizAnimator.h"
#include "game/frontend/RecurrentLevelViz.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldSeparator.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// A cube with nothing to draw: its animator, its state machine and the object that lifts.
LevelViz* BareLevel(const Definitions::LevelDefinition& _level, Engine::Transform& _parent)
{
    Engine::GameObject* object = Engine::GameObject::Create("LevelViz", &_parent.GetGameObject());
    // A level that is not a static definition gets the recurrent kind of cube, handed on through
    // the same base pointer.
    LevelViz* cube = _level.IsStaticDefinition() ? object->AddComponent<LevelViz>()
                                                 : object->AddComponent<RecurrentLevelViz>();
    cube->lockAnimator = object->AddComponent<Engine::Animator>();
    object->AddComponent<LevelVizAnimator>();
    cube->cube = &Engine::GameObject::Create("Cube", object)->GetTransform();
    return cube;
}

template <class TView> Engine::GameObject* ObjectOf(TView* _view)
{
    // A hook may return null; it is passed on as a null object, which ViewOf turns into a null
    // view.
    return _view != nullptr ? &_view->GetGameObject() : nullptr;
}

// The standard view under the empty name and under its own.
template <class TDefinition>
void RegisterStandard(const char* _name, typename Definitions::ViewTemplates<TDefinition>::Template _template)
{
    using Templates = Definitions::ViewTemplates<TDefinition>;
    // Each name is tested by itself, so a template already registered under it stays in force and
    // repeated calls change nothing. The first registration copies the template because the second
    // may still need it.
    if (!Templates::Has(""))
        Templates::Register("", _template);
    if (!Templates::Has(_name))
        Templates::Register(_name, std::move(_template));
}

// The view component of what a record's template built; a view without one is taken away again.
template <class TView> TView* ViewOf(Engine::GameObject* _made, const std::string& _record)
{
    // A record that built nothing gives null without a log entry; only an object lacking the
    // component is logged.
    if (_made == nullptr)
        return nullptr;
    if (auto* view = _made->GetComponent<TView>())
        return view;
    Engine::Log::Error("MenuTemplates: the view template of " + _record + " built no view of its kind");
    // The object already hangs under the parent, so returning null alone would leave it in the
    // scene with nobody holding it.
    Engine::Object::Destroy(_made);
    return nullptr;
}
} // namespace

void MenuTemplates::EnsureStandardViews()
{
    // The lambdas capture nothing and read the static hooks when a view is made. A hook set or
    // cleared after registration therefore takes effect at the next view, with no new
    // registration.
    RegisterStandard<Definitions::LevelDefinition>(
        LEVEL_CUBE, [](const Definitions::LevelDefinition& _level, Engine::Transform& _parent)
        { return ObjectOf(level ? level(_level, _parent) : BareLevel(_level, _parent)); });
    RegisterStandard<Definitions::WorldDefinition>(
        WORLD_ROW,
        [](const Definitions::WorldDefinition& _world, Engine::Transform& _parent)
        {
            return world ? ObjectOf(world(_world, _parent))
                         : ObjectOf(Engine::GameObject::Create("WorldViz", &_parent.GetGameObject())
                                        ->AddComponent<WorldViz>());
        });
    RegisterStandard<Definitions::TrackDefinition>(
        TRACK_ROW,
        [](const Definitions::TrackDefinition& _track, Engine::Transform& _parent)
        {
            return track ? ObjectOf(track(_track, _parent))
                         : ObjectOf(Engine::GameObject::Create("TrackViz", &_parent.GetGameObject())
                                        ->AddComponent<TrackViz>());
        });
}

LevelViz* MenuTemplates::InstantiateLevel(const Definitions::LevelDefinition& _level,
                                          Engine::Transform& _parent)
{
    // Must come before the record builds its view, as an empty template field relies on the
    // standard template being registered.
    EnsureStandardViews();
    return ViewOf<LevelViz>(_level.InstantiateLevel(_parent), _level.Id());
}

WorldViz* MenuTemplates::InstantiateWorld(const Definitions::WorldDefinition& _world,
                                          Engine::Transform& _parent)
{
    EnsureStandardViews();
    return ViewOf<WorldViz>(_world.InstantiateWorld(_parent), _world.Id());
}

TrackViz* MenuTemplates::InstantiateTrack(const Definitions::TrackDefinition& _track,
                                          Engine::Transform& _parent)
{
    EnsureStandardViews();
    return ViewOf<TrackViz>(_track.InstantiateTrack(_parent), _track.Id());
}

WorldSeparator* MenuTemplates::InstantiateSeparator(Engine::Transform& _parent)
{
    if (separator)
        return separator(_parent);
    Engine::GameObject* object = Engine::GameObject::Create("WorldSeparator", &_parent.GetGameObject());
    WorldSeparator* created = object->AddComponent<WorldSeparator>();
    // The bare separator still gets a child for its cube pointer, so code that moves the cube
    // finds a transform.
    created->cube = &Engine::GameObject::Create("Cube", object)->GetTransform();
    return created;
}

void MenuTemplates::Reset()
{
    // Clears the hooks only. The standard templates stay registered and make bare views until
    // hooks are set again, which also drops whatever the old hooks had captured.
    level = nullptr;
    world = nullptr;
    track = nullptr;
    separator = nullptr;
}

} // namespace Brindell::Zintar2::FrontEnd
