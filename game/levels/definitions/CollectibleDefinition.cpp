// Collectibles: their type from their tags, their keys and their storage.
#include "game/levels/definitions/CollectibleDefinition.h"

#include "game/levels/definitions/CollectibleTypeExtensions.h"
#include "game/levels/definitions/ContentFields.h"
#include "game/levels/definitions/ViewTemplates.h"

namespace Brindell::Zintar2::Definitions
{
namespace
{
// Ties each collectible to its type through a "type=" tag rather than a stored field. The tag text
// is built in one place and used in both directions: the constructors of the concrete classes tag
// a new definition with it, and Type looks for it. The type found then forms part of the
// translation key. Views come from the template of each concrete class, and each Transfer runs its
// parent's first, then adds its own fields.
std::string TypeTag(CollectibleType _type)
{
    return "type=" + std::string(CollectibleTypeExtensions::ExGetName(_type).value_or(""));
}
} // namespace

std::optional<CollectibleType> CollectibleDefinition::Type() const
{
    // The order of AllValues settles a definition with several type tags: one tagged both
    // type=Background and type=Cube is a Background.
    for (const CollectibleType type : CollectibleTypeExtensions::AllValues)
        if (HasTag(Collections::Tags::Tag(TypeTag(type))))
            return type;
    return std::nullopt;
}

std::string CollectibleDefinition::I18nKey() const
{
    const std::optional<CollectibleType> type = Type();
    // Without a type tag the name is empty but its dot remains, so the id "hat" gives
    // "collections.collection..hat", against "collections.collection.Cube.hat" for a cube.
    const std::string typeName(type ? CollectibleTypeExtensions::ExGetName(*type).value_or("") : "");
    return "collections.collection." + typeName + "." + Id();
}

void CollectibleDefinition::Transfer(Engine::AssetFields& _fields)
{
    ZT2GenericDefinition::Transfer(_fields);
    _fields.Field("index", index);
    ContentFields::Vector3(_fields, "offset", offset);
    ContentFields::Vector3(_fields, "rotation", rotation);
    ContentFields::Vector3(_fields, "scale", scale);
    _fields.Field("unlockedAtStart", unlockedAtStart);
    _fields.Field("diamondsPrice", diamondsPrice);
}

CollectibleCharacterDefinition::CollectibleCharacterDefinition()
{
    // With the tag set here, Type answers Character for a new object before any field has been
    // transferred.
    Init(std::string(),
         std::vector<Collections::Tags::Tag>{Collections::Tags::Tag(TypeTag(CollectibleType::Character))});
}

void CollectibleCharacterDefinition::Transfer(Engine::AssetFields& _fields)
{
    CollectibleDefinition::Transfer(_fields);
    _fields.Field("characterPrefab", characterPrefab);
    ContentFields::Vector3(_fields, "inGameOffsetPosition", inGameOffsetPosition);
}

CollectibleBackgroundDefinition::CollectibleBackgroundDefinition()
{
    Init(std::string(),
         std::vector<Collections::Tags::Tag>{Collections::Tags::Tag(TypeTag(CollectibleType::Background))});
}

void CollectibleBackgroundDefinition::Transfer(Engine::AssetFields& _fields)
{
    CollectibleDefinition::Transfer(_fields);
    _fields.Field("backgroundPrefab", backgroundPrefab);
}

CollectibleCubeDefinition::CollectibleCubeDefinition()
{
    Init(std::string(),
         std::vector<Collections::Tags::Tag>{Collections::Tags::Tag(TypeTag(CollectibleType::Cube))});
}

void CollectibleCubeDefinition::Transfer(Engine::AssetFields& _fields)
{
    CollectibleDefinition::Transfer(_fields);
    _fields.Field("cubePrefab", cubePrefab);
}

Engine::GameObject*
CollectibleCharacterDefinition::InstantiateCollectibleView(Engine::Transform& _parent) const
{
    // The template is chosen by the concrete class at compile time, which is why each class needs
    // its own override although the bodies look alike. The result may be null as far as
    // InstantiateCollectible is concerned, which checks it.
    return ViewTemplates<CollectibleCharacterDefinition>::Instantiate(*this, std::string_view(), _parent);
}

Engine::GameObject*
CollectibleBackgroundDefinition::InstantiateCollectibleView(Engine::Transform& _parent) const
{
    return ViewTemplates<CollectibleBackgroundDefinition>::Instantiate(*this, std::string_view(), _parent);
}

Engine::GameObject* CollectibleCubeDefinition::InstantiateCollectibleView(Engine::Transform& _parent) const
{
    return ViewTemplates<CollectibleCubeDefinition>::Instantiate(*this, std::string_view(), _parent);
}

} // namespace Brindell::Zintar2::Definitions
