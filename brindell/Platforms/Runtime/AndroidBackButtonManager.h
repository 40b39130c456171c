// The stack of shown screens that answer the back button: each press is offered to the most
// recently registered consumer first, down the stack, until one takes it. On Android the back button
// arrives as the Escape key; on a desktop the Escape key is the back button.
#pragma once

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace Engine
{
class Application;
}

namespace Brindell::Platforms
{

class AndroidBackButtonManager
{
  public:
    ~AndroidBackButtonManager();
    AndroidBackButtonManager(const AndroidBackButtonManager&) = delete;
    AndroidBackButtonManager& operator=(const AndroidBackButtonManager&) = delete;

    static void RegisterConsumer(IAndroidBackButtonConsumer* _consumer);
    static void UnregisterConsumer(IAndroidBackButtonConsumer* _consumer);
    static void SendAppToBackground();

    // The live manager, or null (none exists where there is no back key: iOS, consoles).
    static AndroidBackButtonManager* Instance();
    // Destroys the live manager; the stack and its consumers stay.
    static void DestroyInstance();
    // The stack, bottom first.
    static const std::vector<IAndroidBackButtonConsumer*>& RegisteredConsumers();

    // Called as a consumer dies: it leaves the stack and is skipped by a press under way.
    static void ForgetDestroyedConsumer(IAndroidBackButtonConsumer* _consumer);

    // One frame: dispatches a press when the back key went down during it. The running application
    // calls it from its update stage; tests call it directly.
    void Update(bool _backKeyWentDown);

  private:
    AndroidBackButtonManager();
    static void EnsureInitialization();

    // The application whose keys it listens to; null once that one is gone.
    Engine::Application* m_application = nullptr;
    std::vector<IAndroidBackButtonConsumer*> m_consumersBuffer;
    bool m_backKeyDownThisFrame = false;
    Engine::SubscriptionId m_inputSubscription = 0;
    Engine::SubscriptionId m_updateCallback = 0;
    Engine::SubscriptionId m_destroyingSubscription = 0;
};

} // namespace Brindell::Platforms
