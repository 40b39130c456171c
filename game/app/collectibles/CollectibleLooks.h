// Which look a collectible wears, in play and in the collections: the content's template field names it
// (a character's figure and colour, a cube's material, a background's particle picture); an empty field
// means the look named after the collectible itself.
#pragma once

#include <string>

namespace Brindell::Zintar2::Definitions
{
class CollectibleBackgroundDefinition;
class CollectibleDefinition;
} // namespace Brindell::Zintar2::Definitions

namespace Brindell::Zintar2::App
{

class CollectibleLooks
{
  public:
    CollectibleLooks() = delete;

    static std::string LookName(const Definitions::CollectibleDefinition& _definition);
    // The picture the backdrop's particles take for that background (the default one for none).
    static std::string ParticleSprite(const Definitions::CollectibleBackgroundDefinition* _definition);
    // What of the look cannot be found ("no material CubeX"), empty when it is all there.
    static std::string MissingLook(const Definitions::CollectibleDefinition& _definition);
};

} // namespace Brindell::Zintar2::App
