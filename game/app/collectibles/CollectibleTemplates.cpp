/*
 * Connects the view templates of the three collectible kinds to the registry through which
 * definitions create their views. Instantiate makes sure each kind has a standard entry and then
 * leaves the creation to the definition; the entry calls the kind's template if one is set and
 * otherwise builds a bare view.
 */
#include "game/app/collectibles/CollectibleTemplates.h"

#include "engine/scene/GameObject.h"
#include "game/app/collectibles/CollectibleBackground.h"
#include "game/app/collectibles/CollectibleCharacter.h"
#include "game/app/collectibles/CollectibleCube.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"

namespace Brindell::Zintar2::App
{
namespace
{
template <class View>
AbstractCollectible* Make(const CollectibleTemplates::Template& _template,
                          const Definitions::CollectibleDefinition& _definition, Engine::Transform& _parent)
{
    // A set template has the last word: if it returns null, no bare view is made in its place.
    if (_template)
        return _template(_definition, _parent);
    return Engine::GameObject::Create("Collectible", &_parent.GetGameObject())->AddComponent<View>();
}

// The standard view of one kind, as the kind's definitions instantiate it: the registered template's view,
// or a bare one.
template <class TDefinition, class View>
void RegisterStandard(const CollectibleTemplates::Template& _template)
{
    using Templates = Definitions::ViewTemplates<TDefinition>;
    // An entry that already exists is kept, so repeated calls to Instantiate don't register again
    // or replace one registered elsewhere.
    if (Templates::Has(""))
        return;
    // The template is captured by reference and read at each creation, so setting it later still
    // takes effect; the referenced object must outlive the registration.
    Templates::Register(
        "",
        [&_template](const TDefinition& _definition, Engine::Transform& _parent) -> Engine::GameObject*
        {
            AbstractCollectible* view = Make<View>(_template, _definition, _parent);
            return view != nullptr ? &view->GetGameObject() : nullptr;
        });
}
} // namespace

AbstractCollectible* CollectibleTemplates::Instantiate(const Definitions::CollectibleDefinition& _definition,
                                                       Engine::Transform& _parent)
{
    RegisterStandard<Definitions::CollectibleCharacterDefinition, CollectibleCharacter>(character);
    RegisterStandard<Definitions::CollectibleBackgroundDefinition, CollectibleBackground>(background);
    RegisterStandard<Definitions::CollectibleCubeDefinition, CollectibleCube>(cube);
    return _definition.InstantiateCollectible<AbstractCollectible>(_parent);
}

// The registrations stay in place; their entries now find empty templates and build bare views.
void CollectibleTemplates::Reset()
{
    character = nullptr;
    background = nullptr;
    cube = nullptr;
}

} // namespace Brindell::Zintar2::App
