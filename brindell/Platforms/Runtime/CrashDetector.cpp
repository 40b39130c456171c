// The marker's write starts at once after every change (a crash gives no second chance), on the
// preferences' writer thread, since focus changes come inside frames. A marker found at creation is told
// in the log: the game itself goes on as after any start.
#include "brindell/Platforms/Runtime/CrashDetector.h"

#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Brindell::Platforms
{

void CrashDetector::Awake()
{
    s_previousSessionEndedWithACrash = Engine::PlayerPrefs::HasKey(CRASH_DETECTOR_PLAYER_PREFS);
    if (s_previousSessionEndedWithACrash)
        Engine::Log::Warning("CrashDetector: the previous session ended without quitting while the game was "
                             "in the foreground");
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
    Productivity::PlayerPrefsExtensions::SetBool(CRASH_DETECTOR_PLAYER_PREFS, true);
    Engine::PlayerPrefs::SaveInBackground();
}

void CrashDetector::RemoveMarker()
{
    Engine::PlayerPrefs::DeleteKey(CRASH_DETECTOR_PLAYER_PREFS);
    Engine::PlayerPrefs::SaveInBackground();
}

} // namespace Brindell::Platforms
