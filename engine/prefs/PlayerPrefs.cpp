// The one preference store of the running game, opened on first use.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/files/UserFolders.h"

#include <memory>

namespace Engine
{
namespace
{
// Stays empty until Store fills it, which is how the save methods know that no preference was
// touched.
std::unique_ptr<PreferenceStore>& StoreSlot()
{
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
} // namespace

std::filesystem::path PlayerPrefs::FilePath()
{
    return UserFolders::ConfigDirectory() / FILE_NAME;
}

bool PlayerPrefs::Save()
{
    return !StoreSlot() || StoreSlot()->Save();
}

bool PlayerPrefs::SaveInBackground()
{
    return !StoreSlot() || StoreSlot()->SaveInBackground();
}

void PlayerPrefs::Reload()
{
    // Ending the store first finishes writes already handed to its writer; only changes not yet
    // submitted are lost.
    StoreSlot().reset();
}

PreferenceStore& PlayerPrefs::Store()
{
    std::unique_ptr<PreferenceStore>& store = StoreSlot();
    // FilePath is asked only here, so a later change of folder has no effect until Reload.
    if (!store)
        store = std::make_unique<PreferenceStore>(FilePath());
    return *store;
}

} // namespace Engine
