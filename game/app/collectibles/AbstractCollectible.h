// A collectible as the collections carousel shows it: the item in the look it has in play, a padlock with
// its price while the player does not own it, and a flash where it was touched. Whether it is owned and
// whether it is the one in use of its kind are read from the profile each time they are asked.
#pragma once

#include "game/frontend/ICollectibleButtonState.h"
#include "game/frontend/ItemViz.h"
#include "game/levels/definitions/CollectibleDefinition.h"

#include "engine/tween/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Brindell::Zintar2::App
{

class AbstractCollectible : public FrontEnd::ItemViz<Definitions::CollectibleDefinition>,
                            public FrontEnd::ICollectibleButtonState
{
  public:
    // The value of the shader's locked look: 1 locked, 0 as in play.
    static constexpr const char* BLEND_FACTOR = "_BlendFactor";

    // Makes the lock marker (the padlock and the price) under the view, at its origin.
    std::function<Engine::GameObject*(AbstractCollectible&)> lockTemplate;
    // The flash played where the view is touched (none: a touch shows nothing).
    Engine::MeshRenderer* touchFeedback = nullptr;

    bool IsUnlocked() const override;
    bool IsSelected() const override;
    int DiamondsPrice() const override;
    Engine::GameObject* LockObject() const { return lockObject; }

    void Init(const Definitions::CollectibleDefinition* _definition) override;
    virtual void Lock();
    virtual void Unlock();
    void OnClickedFeedback() override;

    // Writes one float into the own values of each renderer (the material they share is left alone).
    static void WriteFloat(const std::vector<Engine::MeshRenderer*>& _renderers, const std::string& _name,
                           float _value);

  protected:
    void OnDestroy() override;

    Engine::GameObject* lockObject = nullptr;
    Engine::Sequence feedbackSequence;
};

} // namespace Brindell::Zintar2::App
