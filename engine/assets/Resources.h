// The game-wide asset store, reached by resource path:
// Resources::Load<TranslationPack>("LanguagePacks/English-Main_TranslationPack"). The content folder is, in
// order: SetContentDirectory (the game's --content flag), the environment variable ZT_CONTENT_DIR, the folder
// compiled in. The file layout is described in AssetStore.h.
#pragma once

#include "engine/assets/AssetStore.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Engine
{

class Resources
{
  public:
    static Asset* Load(std::string_view _path) { return Store().Load(_path); }
    template <class T> static T* Load(std::string_view _path) { return Store().Load<T>(_path); }
    template <class T> static std::vector<T*> LoadAll(std::string_view _folder)
    {
        return Store().LoadAll<T>(_folder);
    }
    static bool Exists(std::string_view _path) { return Store().Exists(_path); }
    static bool UnloadAsset(Asset* _asset) { return Store().Unload(_asset); }
    static void UnloadAll();

    // Replaces the store by one over another folder: every asset loaded so far is gone.
    static void SetContentDirectory(const std::filesystem::path& _directory);
    // Moves on whenever every loaded asset is let go at once (UnloadAll, SetContentDirectory): a pointer
    // kept from a load of another generation points at nothing.
    static std::uint64_t Generation();
    static const std::filesystem::path& ContentDirectory() { return Store().ContentDirectory(); }
    // ZT_CONTENT_DIR when set, else the folder compiled in.
    static std::filesystem::path DefaultContentDirectory();

    static AssetStore& Store();
};

} // namespace Engine
