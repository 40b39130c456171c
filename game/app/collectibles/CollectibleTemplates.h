// The view templates of the collectibles, one a kind (character, background, cube): the standard views
// that the collectible definitions instantiate. The menu's builder registers them; each makes a fresh view
// at the origin under the given parent, with no rotation. Without a registered template a bare view of the
// right kind is made.
#pragma once

#include <functional>

namespace Engine
{
class Transform;
}
namespace Brindell::Zintar2::Definitions
{
class CollectibleDefinition;
}

namespace Brindell::Zintar2::App
{

class AbstractCollectible;

class CollectibleTemplates
{
  public:
    CollectibleTemplates() = delete;

    using Template =
        std::function<AbstractCollectible*(const Definitions::CollectibleDefinition&, Engine::Transform&)>;

    static inline Template character;
    static inline Template background;
    static inline Template cube;

    // The view the definition instantiates under _parent (the standard view of its kind).
    static AbstractCollectible* Instantiate(const Definitions::CollectibleDefinition& _definition,
                                            Engine::Transform& _parent);
    static void Reset();
};

} // namespace Brindell::Zintar2::App
