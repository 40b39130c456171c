// Feeds arbitrary bytes to the preferences loader as the preferences file.
#include "engine/prefs/PreferenceStore.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

// Loads the input as a preferences file, reads three keys by type, then changes one and saves, so
// writing is exercised on top of whatever was loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path folder = []
    {
        auto path = FuzzScratchFolder("PreferencesFileFuzz");
        std::filesystem::create_directories(path);
        return path;
    }();
    // The save at the end of a call writes to disk, so the folder is emptied first and each input
    // starts alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    const auto file = folder / "preferences.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));

    Engine::PreferenceStore store(file);
    store.GetInt("language");
    store.GetFloat("volume");
    store.GetString("deviceGUID");
    store.SetInt("language", 1);
    store.Save();
    return 0;
}
