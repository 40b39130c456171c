#include "game/app/collectibles/CollectibleTemplates.h"

#include "engine/scene/GameObject.h"
#include "game/app/collectibles/CollectibleBackground.h"
#include "game/app/collectibles/CollectibleCharacter.h"
#include "game/app/collectibles/CollectibleCube.h"

namespace Brindell::Zintar2::App
{
namespace
{
template <class View>
AbstractCollectible* Make(const CollectibleTemplates::Template& _template,
                          const Definitions::CollectibleDefinition& _definition, Engine::Transform& _parent)
{
    if (_template)
        return _template(_definition, _parent);
    return Engine::GameObject::Create("Collectible", &_parent.GetGameObject())->AddComponent<View>();
}
} // namespace

AbstractCollectible* CollectibleTemplates::Instantiate(const Definitions::CollectibleDefinition& _definition,
                                                       Engine::Transform& _parent)
{
    if (dynamic_cast<const Definitions::CollectibleCharacterDefinition*>(&_definition) != nullptr)
        return Make<CollectibleCharacter>(character, _definition, _parent);
    if (dynamic_cast<const Definitions::CollectibleBackgroundDefinition*>(&_definition) != nullptr)
        return Make<CollectibleBackground>(background, _definition, _parent);
    if (dynamic_cast<const Definitions::CollectibleCubeDefinition*>(&_definition) != nullptr)
        return Make<CollectibleCube>(cube, _definition, _parent);
    return nullptr;
}

void CollectibleTemplates::Reset()
{
    character = nullptr;
    background = nullptr;
    cube = nullptr;
}

} // namespace Brindell::Zintar2::App
