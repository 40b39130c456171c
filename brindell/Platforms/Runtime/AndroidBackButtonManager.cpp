// Consumers may register or unregister from inside their handler: a press runs over a snapshot of
// the stack, so the change shows from the next press on.
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"

#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Brindell::Platforms
{
namespace
{
// Android's back button arrives as the Escape key; on a desktop the Escape key is the back button.
bool HasBackKey()
{
    return PlatformOverride::IsAndroid() || PlatformOverride::IsStandalone();
}

std::vector<IAndroidBackButtonConsumer*>& Stack()
{
    static std::vector<IAndroidBackButtonConsumer*> stack;
    return stack;
}

std::unique_ptr<AndroidBackButtonManager>& Live()
{
    static std::unique_ptr<AndroidBackButtonManager> live;
    return live;
}
} // namespace

AndroidBackButtonManager::AndroidBackButtonManager()
{
    // The back button arrives as a key-down of the Escape key.
    m_application = Engine::Application::Current();
    if (Engine::Application* application = m_application)
    {
        m_inputSubscription = application->OnInputEvent.Subscribe(
            [this](const Engine::InputEvent& _event)
            {
                if (_event.type == Engine::InputEventType::KeyDown && _event.key == Engine::Key::Escape &&
                    !_event.repeat)
                    m_backKeyDownThisFrame = true;
            });
        m_updateCallback = application->AddFrameCallback(Engine::FrameStage::Update,
                                                         [this]
                                                         {
                                                             const bool wentDown = m_backKeyDownThisFrame;
                                                             m_backKeyDownThisFrame = false;
                                                             Update(wentDown);
                                                         });
        // Its subscriptions go with it; the next application gets a manager of its own.
        m_destroyingSubscription = application->OnDestroying.Subscribe([this] { m_application = nullptr; });
    }
}

AndroidBackButtonManager::~AndroidBackButtonManager()
{
    // An application that is gone took its subscriptions along.
    if (m_application != nullptr)
    {
        m_application->OnInputEvent.Unsubscribe(m_inputSubscription);
        m_application->RemoveFrameCallback(m_updateCallback);
        m_application->OnDestroying.Unsubscribe(m_destroyingSubscription);
    }
}

void AndroidBackButtonManager::RegisterConsumer(IAndroidBackButtonConsumer* _consumer)
{
    EnsureInitialization();
    UnregisterConsumer(_consumer);
    Stack().push_back(_consumer);
}

void AndroidBackButtonManager::UnregisterConsumer(IAndroidBackButtonConsumer* _consumer)
{
    std::vector<IAndroidBackButtonConsumer*>& stack = Stack();
    const auto found = std::find(stack.begin(), stack.end(), _consumer);
    if (found != stack.end())
        stack.erase(found);
}

void AndroidBackButtonManager::SendAppToBackground()
{
    if (PlatformOverride::IsAndroid())
        PlatformEnvironment::MoveTaskToBack();
}

void AndroidBackButtonManager::ForgetDestroyedConsumer(IAndroidBackButtonConsumer* _consumer)
{
    UnregisterConsumer(_consumer);
    if (AndroidBackButtonManager* manager = Live().get())
        std::replace(manager->m_consumersBuffer.begin(), manager->m_consumersBuffer.end(), _consumer,
                     static_cast<IAndroidBackButtonConsumer*>(nullptr));
}

AndroidBackButtonManager* AndroidBackButtonManager::Instance()
{
    return Live().get();
}

void AndroidBackButtonManager::DestroyInstance()
{
    Live().reset();
}

const std::vector<IAndroidBackButtonConsumer*>& AndroidBackButtonManager::RegisteredConsumers()
{
    return Stack();
}

void AndroidBackButtonManager::EnsureInitialization()
{
    // A manager made for an application that has since been replaced hears none of the new one's keys.
    if (Live() && Live()->m_application != Engine::Application::Current())
        Live().reset();
    if (!Live() && HasBackKey())
        Live().reset(new AndroidBackButtonManager());
}

void AndroidBackButtonManager::Update(bool _backKeyWentDown)
{
    if (Stack().empty() || !HasBackKey() || !_backKeyWentDown)
        return;
    m_consumersBuffer.assign(Stack().rbegin(), Stack().rend());
    try
    {
        // Indexed: a handler may destroy a later consumer, which blanks its slot.
        for (std::size_t i = 0; i < m_consumersBuffer.size(); ++i)
        {
            IAndroidBackButtonConsumer* consumer = m_consumersBuffer[i];
            if (consumer != nullptr && consumer->HandleAndroidBackButtonPressed())
                break;
        }
    }
    catch (const std::exception& _exception)
    {
        Engine::Log::Error(std::string("AndroidBackButtonManager.Update: a back-button consumer failed: ") +
                           _exception.what());
    }
    m_consumersBuffer.clear();
}

} // namespace Brindell::Platforms
