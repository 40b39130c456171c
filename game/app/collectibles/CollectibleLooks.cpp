/*
 * Turns a collectible's definition into the names of its assets and checks that these exist.
 * MissingLook picks the check by the definition's concrete type and uses the same naming methods,
 * so a look it accepts is the one those methods name.
 */
#include "game/app/collectibles/CollectibleLooks.h"

#include "engine/ui/SpriteLibrary.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/settings/GameMaterials.h"
#include "game/levels/settings/GameSprites.h"
#include "game/play/cube/CharacterBuilder.h"

namespace Brindell::Zintar2::App
{

std::string CollectibleLooks::LookName(const Definitions::CollectibleDefinition& _definition)
{
    return _definition.Prefab().empty() ? _definition.Id() : _definition.Prefab();
}

std::string CollectibleLooks::ParticleSprite(const Definitions::CollectibleBackgroundDefinition* _definition)
{
    if (_definition == nullptr)
        return std::string(GameSprites::DEFAULT_PARTICLE);
    // A background has its own field for the picture, so LookName is not used; when the field is
    // empty, the picture is looked up by the collectible's id.
    if (!_definition->BackgroundPrefab().empty())
        return _definition->BackgroundPrefab();
    return std::string(GameSprites::ParticleFor(_definition->Id()));
}

std::string CollectibleLooks::MissingLook(const Definitions::CollectibleDefinition& _definition)
{
    const std::string look = LookName(_definition);
    if (dynamic_cast<const Definitions::CollectibleCharacterDefinition*>(&_definition) != nullptr)
    {
        // A character needs both a model and a material under the same name; the model is checked
        // first, so when both are missing only the model is reported.
        if (!Character::CharacterBuilder::HasOutfit(look))
            return "no character model " + look;
        if (!GameMaterials::HasCharacter(look))
            return "no character material " + look;
        return {};
    }
    if (dynamic_cast<const Definitions::CollectibleCubeDefinition*>(&_definition) != nullptr)
        return GameMaterials::HasCube(look) ? std::string() : "no cube material " + look;
    // The sprite is checked after the fallback in ParticleSprite, so an empty field alone is no
    // error.
    if (const auto* background =
            dynamic_cast<const Definitions::CollectibleBackgroundDefinition*>(&_definition))
    {
        const std::string sprite = ParticleSprite(background);
        return Engine::UI::SpriteLibrary::Has(sprite) ? std::string() : "no particle picture " + sprite;
    }
    // A definition of none of the three kinds is reported too, so an empty result means that a
    // known kind passed its check.
    return "no view for a collectible of this kind";
}

} // namespace Brindell::Zintar2::App
