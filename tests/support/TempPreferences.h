// Stored preferences in a fresh folder for the length of a test.
#pragma once

#include "tests/support/TestSupport.h"

#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ZtTest
{

class TempPreferences
{
  public:
    TempPreferences()
    {
        Engine::UserFolders::SetOverride(m_folder.Path());
        Engine::PlayerPrefs::Reload();
    }
    ~TempPreferences()
    {
        Engine::UserFolders::SetOverride({});
        Engine::PlayerPrefs::Reload();
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    // What a new run of the game would read: the file as last saved.
    static void Restart() { Engine::PlayerPrefs::Reload(); }

  private:
    TempDir m_folder;
};

} // namespace ZtTest
