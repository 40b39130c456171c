// The asset store: finds, reads, caches and unloads the authored assets of one content folder.
//
// Layout. Resources live below <content>/resources/. A file <folder>/<file>.json holds either one
// record (a JSON object) or a list of records (a JSON array); a record is
//
//     { "class": "LevelDefinition", "name": "level_01", "fields": { "roomCount": 12, "world": "world_a" } }
//
// "class" names a registered class (AssetTypeRegistry); "name" is the asset's name and may be left
// out in a file of one record, which then takes the file's name; "fields" are read by the class's
// Transfer. A record is loaded by its resource path, <folder>/<name>
// ("LanguagePacks/English-Main_TranslationPack", or just "Configuration" for a record at the top), so one
// file may hold a resource together with the assets it refers to. Any other file below resources/ is a text
// resource (TextAsset), loaded by its path without the extension.
//
// References. A field holding another asset stores that asset's name. It resolves to, in order: the
// record of that name in the same file; the record whose resource path it is; the one record of that
// name anywhere (two or more are ambiguous). Loading an asset reads every asset it reaches, then fills
// in the references, then runs each OnAfterDeserialize (assets reached later first, so a referenced
// asset is usually ready before the one that refers to it). A missing reference is reported and left null.
//
// Files. The index parses every JSON file once, several at a time on helper threads (only the parsing:
// everything the store reports and keeps is done on the calling thread, in file order). The parsed trees
// are kept until ReleaseDocuments; a record read after that parses its file again. A folder declared with
// ReadOnFirstUse is not parsed at all by the index: each of its files is listed as the one record it
// holds, and parsed when that record is first loaded (a game reads one language's packs of 23).
//
// Broken content never stops loading: malformed JSON, a record without a class or of an unknown class
// and a field of the wrong type are reported with the file, the asset and the field, and the rest loads.
// Use from the main thread only.
#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{

class AssetStore
{
  public:
    explicit AssetStore(std::filesystem::path _contentDirectory);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const std::filesystem::path& ContentDirectory() const { return m_contentDirectory; }
    std::filesystem::path ResourcesDirectory() const { return m_contentDirectory / "resources"; }

    // The first asset at the path (cached: the same object until it is unloaded), or null.
    Asset* Load(std::string_view _path);
    // The first asset at the path that is a T, or null.
    template <class T> T* Load(std::string_view _path)
    {
        for (std::size_t candidate = 0;; ++candidate)
        {
            bool more = false;
            Asset* asset = LoadCandidate(_path, candidate, more);
            if (T* typed = dynamic_cast<T*>(asset))
                return typed;
            if (!more)
                return nullptr;
        }
    }
    // Every asset whose path lies in the folder (all of them for ""), loaded, in path order.
    template <class T> std::vector<T*> LoadAll(std::string_view _folder)
    {
        std::vector<T*> assets;
        for (const std::string& path : Paths(_folder))
            if (T* asset = Load<T>(path))
                assets.push_back(asset);
        return assets;
    }

    // Whether some resource has the path, without loading it.
    bool Exists(std::string_view _path);
    // The resource paths in a folder and its subfolders ("" for all), sorted, each once.
    std::vector<std::string> Paths(std::string_view _folder);

    // Drops a cached asset; refused (false, logged) while another loaded asset refers to it.
    bool Unload(Asset* _asset);
    // Drops every cached asset: every pointer handed out so far is gone.
    void UnloadAll();
    // Forgets the cache and the file index, so that changed content is read again.
    void Refresh();
    // Lets go of the parsed JSON files, once what is needed at start is loaded: the assets stay, and a
    // record read later (another language's packs, an asset loaded again) parses its file again.
    void ReleaseDocuments();
    // The problems this store reported since it was made or refreshed (unreadable files, broken records,
    // fields and references): the game tells the player when there are any.
    std::size_t ProblemCount() const { return m_problemCount; }

    // Declares that every JSON file directly in _folder (a resource folder) holds one record of the class
    // _className, named after its file: the index lists those records without parsing their files, each
    // file is parsed when its record is first loaded, and one that holds anything else is reported then.
    // Declared for every store from then on; a store already indexed follows it once refreshed.
    static void ReadOnFirstUse(std::string _folder, std::string _className);

    // The record of an asset for writing content back (runs OnBeforeSerialize); null for an
    // unregistered class.
    static nlohmann::json ToRecord(Asset& _asset);

  private:
    struct Record;
    struct Batch;

    void EnsureIndex();
    struct ParsedFile;
    static ParsedFile ParseFile(const std::filesystem::path& _file);
    // The class of the records of a folder read on first use; empty for a folder parsed by the index.
    static std::string ClassReadOnFirstUse(const std::string& _folder);
    void IndexJsonFile(const std::filesystem::path& _file, const std::string& _folder, ParsedFile _parsed);
    // The fields of a record whose file was released, from the file parsed again; false (reported) when
    // it no longer holds that record.
    bool ReparseFields(Record& _record);
    void AddRecord(std::unique_ptr<Record> _record);
    Asset* LoadCandidate(std::string_view _path, std::size_t _index, bool& _more);
    Asset* LoadRecord(Record& _record);
    bool ReadRecord(Record& _record, Batch& _batch);
    Record* ResolveReference(const std::string& _name, const Record& _from) const;
    // Logs an error of the content and counts it.
    void Problem(std::string_view _text) const;

    std::filesystem::path m_contentDirectory;
    bool m_indexed = false;
    mutable std::size_t m_problemCount = 0;
    std::vector<std::unique_ptr<nlohmann::json>> m_documents;
    std::vector<std::unique_ptr<Record>> m_records;
    std::unordered_map<std::string, std::vector<Record*>> m_byPath;
    std::unordered_map<std::string, std::vector<Record*>> m_byName;
};

} // namespace Engine
