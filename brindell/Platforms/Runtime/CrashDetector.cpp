// The marker's write starts at once after every change (a crash gives no second chance), on the
// preferences' writer thread, since focus changes come inside frames.
#include "brindell/Platforms/Runtime/CrashDetector.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Brindell::Platforms
{

void CrashDetector::Awake()
{
    s_previousSessionEndedWithACrash = Engine::PlayerPrefs::HasKey(CRASH_DETECTOR_PLAYER_PREFS);
    SetMarker();
    if (Engine::SceneManager* scenes = Engine::SceneManager::Current();
        scenes != nullptr && GetGameObject().GetTransform().GetParent() == nullptr)
        scenes->DontDestroyOnLoad(GetGameObject());
    if (Engine::Application* application = Engine::Application::Current())
    {
        m_focusSubscription =
            application->OnFocusChanged.Subscribe([this](bool _focus) { OnApplicationFocus(_focus); });
        m_quitSubscription = application->OnQuitting.Subscribe([this] { OnApplicationQuit(); });
    }
}

void CrashDetector::OnDestroy()
{
    if (Engine::Application* application = Engine::Application::Current())
    {
        application->OnFocusChanged.Unsubscribe(m_focusSubscription);
        application->OnQuitting.Unsubscribe(m_quitSubscription);
    }
}

void CrashDetector::OnApplicationFocus(bool _hasFocus)
{
    if (_hasFocus)
        SetMarker();
    else
        RemoveMarker();
}

void CrashDetector::OnApplicationQuit()
{
    RemoveMarker();
}

void CrashDetector::SetMarker()
{
    Engine::PlayerPrefs::SetInt(CRASH_DETECTOR_PLAYER_PREFS, 1);
    Engine::PlayerPrefs::SaveInBackground();
}

void CrashDetector::RemoveMarker()
{
    Engine::PlayerPrefs::DeleteKey(CRASH_DETECTOR_PLAYER_PREFS);
    Engine::PlayerPrefs::SaveInBackground();
}

} // namespace Brindell::Platforms
