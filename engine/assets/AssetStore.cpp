// The asset store's index of content files, the batch loader and the reference resolution.
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetFields.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/HeapTrimmer.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>
#include <typeindex>

namespace Engine
{

// One resource of the index. m_records owns each through a unique_ptr, so its address stays put as
// that vector grows; the path and name maps, the batches and other records hold plain pointers to
// it, which are good until Refresh.
struct AssetStore::Record
{
    std::string file;    // the file on disk, for messages
    std::string fileKey; // groups the records of one file
    std::string name;
    std::string path; // the resource path
    std::string className;
    // Borrowed: it points into a tree owned by m_documents, or at NoFields() when the record has
    // no "fields" key.
    const nlohmann::json* fields = nullptr; // null for a text resource and once its file is released
    std::size_t entryIndex = 0;             // its place in its file
    bool isText = false;
    bool neverParsed = false; // listed from its file's name in a folder read on first use
    std::unique_ptr<Asset> asset;
    bool failed = false;             // could not be created; stays so until Refresh
    // Filled by LoadRecord when a field accepts its target, and searched by Unload to see who
    // still needs an asset.
    std::vector<Record*> references; // the loaded records this one's asset points to
};

// What came of reading one file, carried as data so that a helper thread need not log: not
// readable, or readable with only an error text, or readable with a document.
struct AssetStore::ParsedFile
{
    bool readable = false;
    std::optional<nlohmann::json> document;
    std::string error; // why it is not a document
};

// The working state of one LoadRecord call. ReadRecord adds to the queue and the fixups while
// LoadRecord drains them, so a chain of references is followed by a loop and not by recursion.
struct AssetStore::Batch
{
    // A reference whose record is known but whose asset may not exist yet. It is assigned after
    // the whole batch is read; assign returns false when the field cannot hold that kind of asset.
    struct Fixup
    {
        Record* from;
        Record* target;
        std::string fieldPath;
        std::string targetName;
        std::function<bool(Asset*)> assign;
    };
    std::deque<Record*> queue;
    // Remembers what was ever queued in this batch, also after it left the queue, so that two
    // references to one record do not read it twice.
    std::set<Record*> queued;
    // In the order of reading, the requested record first; LoadRecord walks it backwards.
    std::vector<Record*> read;
    std::vector<Fixup> fixups;
};

namespace
{
// Opened as binary, so line ends arrive as they are on disk. An empty file succeeds with an empty
// text: inserting nothing marks the buffer as failed, but the result is taken from the input
// stream.
bool ReadWholeFile(const std::filesystem::path& _file, std::string& _text)
{
    std::ifstream in(_file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    _text = buffer.str();
    return !in.bad();
}

// At most this many threads parse the content's files at once.
constexpr std::size_t PARSE_THREADS = 4;

// One shared empty object that lives as long as the program. It lets a record without fields hold
// a non-null pointer, since null means that its file has to be parsed again.
const nlohmann::json& NoFields()
{
    static const nlohmann::json noFields = nlohmann::json::object();
    return noFields;
}

// The records of a document: itself when it is one, else its elements.
std::vector<const nlohmann::json*> Entries(const nlohmann::json& _document)
{
    // The pointers reach into _document, which must outlive them. Elements that are not objects
    // are kept too, so a position here equals the place in the file; a document that is a plain
    // value gives an empty list.
    std::vector<const nlohmann::json*> entries;
    if (_document.is_object())
        entries.push_back(&_document);
    else if (_document.is_array())
        for (const nlohmann::json& entry : _document)
            entries.push_back(&entry);
    return entries;
}

// The folders whose files are parsed only when their record is loaded, with the class those records are.
std::vector<std::pair<std::string, std::string>>& FoldersReadOnFirstUse()
{
    static std::vector<std::pair<std::string, std::string>> folders;
    return folders;
}

// "Packs" and "English" give "Packs/English"; at the top, where the folder is empty, the name
// stands alone without a leading slash.
std::string JoinPath(const std::string& _folder, const std::string& _name)
{
    return _folder.empty() ? _name : _folder + "/" + _name;
}

std::string RecordLabel(const std::string& _file, const std::string& _name, const std::string& _className)
{
    return _file + ": asset '" + _name + "' (" + (_className.empty() ? std::string("no class") : _className) +
           ")";
}
} // namespace

AssetStore::AssetStore(std::filesystem::path _contentDirectory)
    : m_contentDirectory(std::move(_contentDirectory))
{
}

AssetStore::~AssetStore() = default;

// Const, with a mutable counter behind it, so that ResolveReference can report while it leaves the
// index unchanged.
void AssetStore::Problem(std::string_view _text) const
{
    ++m_problemCount;
    Log::Error(_text);
}

// Touches no member of the store and returns its error instead of reporting it, which is what lets
// EnsureIndex run it on several threads.
AssetStore::ParsedFile AssetStore::ParseFile(const std::filesystem::path& _file)
{
    ParsedFile parsed;
    std::string text;
    parsed.readable = ReadWholeFile(_file, text);
    if (parsed.readable)
        parsed.document = JsonReader::Parse(text, _file.string(), parsed.error);
    return parsed;
}

// Trailing slashes are cut because EnsureIndex looks folders up in the form "a/b". Declaring a
// folder again replaces its class, and an empty class puts it back among the folders parsed by the
// index.
void AssetStore::ReadOnFirstUse(std::string _folder, std::string _className)
{
    while (!_folder.empty() && _folder.back() == '/')
        _folder.pop_back();
    for (auto& [folder, className] : FoldersReadOnFirstUse())
        if (folder == _folder)
        {
            className = std::move(_className);
            return;
        }
    FoldersReadOnFirstUse().emplace_back(std::move(_folder), std::move(_className));
}

// Compares the whole folder path, so declaring "Packs" does not cover "Packs/Extra".
std::string AssetStore::ClassReadOnFirstUse(const std::string& _folder)
{
    for (const auto& [folder, className] : FoldersReadOnFirstUse())
        if (folder == _folder)
            return className;
    return {};
}

void AssetStore::ReleaseDocuments()
{
    // The pointers must be nulled before the trees they point into are destroyed. Null is also the
    // sign by which ReadRecord knows to parse the file again.
    for (const auto& record : m_records)
        if (!record->isText)
            record->fields = nullptr;
    m_documents.clear();
    // The trees were built on the parsing threads' own heaps, which keep freed pages: give them back.
    HeapTrimmer::Request();
}

// Destroys the records and with them every cached asset, so pointers handed out earlier are dead
// afterwards. The index is built again by the next call that needs it.
void AssetStore::Refresh()
{
    m_problemCount = 0;
    m_byPath.clear();
    m_byName.clear();
    m_records.clear();
    m_documents.clear();
    m_indexed = false;
}

// Builds the index once, in three steps: list the files, parse the JSON ones in parallel, then
// make the records one after the other in sorted file order.
void AssetStore::EnsureIndex()
{
    if (m_indexed)
        return;
    // Set before the work, so a missing resources folder is warned about once and not looked for
    // again until Refresh.
    m_indexed = true;
    const std::filesystem::path root = ResourcesDirectory();
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
    {
        Log::Warning("asset store: no resources folder at " + root.string());
        return;
    }
    std::vector<std::filesystem::path> files;
    // The error code overloads do not throw. A failure ends the walk, but the files found up to
    // then are still indexed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (it->is_regular_file(error))
            files.push_back(it->path());
    }
    if (error)
        Problem("asset store: could not list all of " + root.string() + ": " + error.message());
    // Sorted, so that which of two same-named resources comes first never depends on the file system.
    std::sort(files.begin(), files.end());
    // The JSON files are parsed a few at a time on helper threads; all that is made of them is made here.
    std::vector<std::size_t> jsonFiles;
    // Runs parallel to files; an empty entry means that the index parses that file itself, if it
    // is JSON.
    std::vector<std::string> classesReadOnFirstUse(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        if (files[i].extension() != ".json")
            continue;
        // The lookup uses the folder relative to the root: Packs/English.json is looked up as
        // "Packs", and a file at the top as "".
        classesReadOnFirstUse[i] =
            ClassReadOnFirstUse(files[i].lexically_relative(root).parent_path().generic_string());
        if (classesReadOnFirstUse[i].empty())
            jsonFiles.push_back(i);
    }
    // Sized before any thread starts and never resized while they run. Each job writes only the
    // slot of its own file, so no lock is needed.
    std::vector<ParsedFile> parsed(files.size());
    // Hands every job number to exactly one thread; a thread stops once its number is past the end
    // of jsonFiles.
    std::atomic<std::size_t> next = 0;
    const auto parse = [&]
    {
        for (std::size_t job = next++; job < jsonFiles.size(); job = next++)
            parsed[jsonFiles[job]] = ParseFile(files[jsonFiles[job]]);
    };
    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread parses too. With 7 files the limit is 7 / 8 + 1 = 1
    // and no helper starts; with 8 it is 2, one helper; from 24 on it is 4, three helpers.
    for (std::size_t helper = 1; helper < std::min(PARSE_THREADS, jsonFiles.size() / 8 + 1); ++helper)
    {
        try
        {
            helpers.emplace_back(parse);
        }
        catch (const std::system_error&)
        {
            break; // no thread to be had: this one parses the rest
        }
    }
    // This call drains whatever jobs are left, so all files get parsed even when no helper could
    // be started.
    parse();
    // Joined before parsed is read below, and before the locals that the helpers use by reference
    // go away.
    for (std::thread& helper : helpers)
        helper.join();

    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const std::filesystem::path& file = files[i];
        const std::filesystem::path relative = file.lexically_relative(root);
        const std::string folder = relative.parent_path().generic_string();
        if (file.extension() == ".json" && !classesReadOnFirstUse[i].empty())
        {
            // Listed from the file name alone. Its fields stay null, so the first ReadRecord
            // parses the file, and its entryIndex stays 0, the place of the single object the file
            // has to hold.
            auto record = std::make_unique<Record>();
            record->file = file.string();
            record->fileKey = record->file;
            record->name = file.stem().string();
            record->path = JoinPath(folder, record->name);
            record->className = classesReadOnFirstUse[i];
            record->neverParsed = true;
            AddRecord(std::move(record));
            continue;
        }
        if (file.extension() == ".json")
        {
            IndexJsonFile(file, folder, std::move(parsed[i]));
            continue;
        }
        // The path drops only the last extension: notes.txt becomes "notes" and a.b.txt becomes
        // "a.b". The content is read when the record is loaded.
        auto record = std::make_unique<Record>();
        record->file = file.string();
        record->fileKey = record->file;
        record->name = file.stem().string();
        record->path = JoinPath(folder, record->name);
        record->className = "TextAsset";
        record->isText = true;
        AddRecord(std::move(record));
    }
}

// Turns one parsed file into records. A fault of the file as a whole drops all of it, while a
// faulty entry is reported and skipped and its neighbours are still added.
void AssetStore::IndexJsonFile(const std::filesystem::path& _file, const std::string& _folder,
                               ParsedFile _parsed)
{
    const std::string fileName = _file.string();
    if (!_parsed.readable)
    {
        Problem(fileName + ": could not be read");
        return;
    }
    if (!_parsed.document)
    {
        Problem(_parsed.error + "; malformed JSON, none of the assets of this file load");
        return;
    }
    // Moved to the heap before any pointer into it is taken: the records keep addresses inside
    // this tree, and these must survive the growth of m_documents.
    auto document = std::make_unique<nlohmann::json>(std::move(*_parsed.document));

    const bool single = document->is_object();
    if (!single && !document->is_array())
    {
        Problem(fileName + ": expected a record or a list of records");
        return;
    }
    const std::vector<const nlohmann::json*> entries = Entries(*document);

    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const nlohmann::json& entry = *entries[i];
        const std::string where = fileName + ": record " + std::to_string(i);
        if (!entry.is_object())
        {
            Problem(where + ": not a record");
            continue;
        }
        // Only a missing name in a file of one record falls back to the file's name. A name that
        // is present but not a text, such as 5, is a problem there as well.
        const auto name = entry.find("name");
        std::string assetName;
        if (name != entry.end() && name->is_string())
            assetName = name->get<std::string>();
        else if (name == entry.end() && single)
            assetName = _file.stem().string();
        else
        {
            Problem(where + ": needs a \"name\" text");
            continue;
        }
        const auto className = entry.find("class");
        if (className == entry.end() || !className->is_string() || className->get<std::string>().empty())
        {
            Problem(RecordLabel(fileName, assetName, "") + ": needs a \"class\" text; not loaded");
            continue;
        }
        const auto fields = entry.find("fields");
        if (fields != entry.end() && !fields->is_object())
        {
            Problem(RecordLabel(fileName, assetName, className->get<std::string>()) +
                    ": \"fields\" must be a record; not loaded");
            continue;
        }
        // An unknown key gives a warning and not a problem: the record is still added and
        // ProblemCount does not rise.
        for (const auto& [key, value] : entry.items())
            if (key != "name" && key != "class" && key != "fields")
                Log::Warning(RecordLabel(fileName, assetName, className->get<std::string>()) +
                             ": unknown key '" + key + "' ignored");

        auto record = std::make_unique<Record>();
        record->file = fileName;
        record->fileKey = fileName;
        record->name = assetName;
        record->path = JoinPath(_folder, assetName);
        record->className = className->get<std::string>();
        record->fields = fields != entry.end() ? &*fields : &NoFields();
        // Counts skipped entries as well: if entry 0 is broken, the next record still gets 1.
        // ReparseFields relies on this to find the record at the same place.
        record->entryIndex = i;
        AddRecord(std::move(record));
    }
    m_documents.push_back(std::move(document));
}

void AssetStore::AddRecord(std::unique_ptr<Record> _record)
{
    std::vector<Record*>& samePath = m_byPath[_record->path];
    for (const Record* other : samePath)
        if (other->isText == _record->isText)
            Log::Warning(_record->file + ": resource path '" + _record->path + "' is also used in " +
                         other->file + "; the first one is found first");
    samePath.push_back(_record.get());
    m_byName[_record->name].push_back(_record.get());
    // Must come last, as it empties _record, whose raw pointer the maps have just taken.
    m_records.push_back(std::move(_record));
}

// Answers from the index alone, so a path counts even when its record later turns out not to load.
bool AssetStore::Exists(std::string_view _path)
{
    EnsureIndex();
    return m_byPath.contains(std::string(_path));
}

std::vector<std::string> AssetStore::Paths(std::string_view _folder)
{
    EnsureIndex();
    std::string prefix(_folder);
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    std::vector<std::string> paths;
    // The character after the prefix must be a slash: "Packs" takes in "Packs/English" but neither
    // "Packs2/English" nor a resource called "Packs". The map has no order, hence the sort
    // afterwards.
    for (const auto& [path, records] : m_byPath)
        if (prefix.empty() || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                               path[prefix.size()] == '/'))
            paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

Asset* AssetStore::Load(std::string_view _path)
{
    bool more = false;
    return LoadCandidate(_path, 0, more);
}

// Loads the candidate numbered _index at a path. _more tells the typed Load whether to try the
// next number when this one is null or of another class.
Asset* AssetStore::LoadCandidate(std::string_view _path, std::size_t _index, bool& _more)
{
    EnsureIndex();
    _more = false;
    const auto found = m_byPath.find(std::string(_path));
    if (found == m_byPath.end() || _index >= found->second.size())
        return nullptr;
    // Records come before text files of the same path.
    std::vector<Record*> ordered = found->second;
    // Works on a copy, so the index keeps its order. Stable, so file order holds within each kind:
    // a text listed before a record moves behind it, while two records keep their places.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Record* _record) { return !_record->isText; });
    _more = _index + 1 < ordered.size();
    return LoadRecord(*ordered[_index]);
}

// Parses the record's file again and points its fields into the new tree. Other released records
// of that file are served by the same pass, so loading them later needs no further parse.
bool AssetStore::ReparseFields(Record& _record)
{
    ParsedFile parsed = ParseFile(_record.file);
    if (!parsed.readable)
    {
        Problem(_record.file + ": could not be read");
        return false;
    }
    if (!parsed.document)
    {
        Problem(parsed.error + "; malformed JSON, none of the assets of this file load");
        return false;
    }
    auto document = std::make_unique<nlohmann::json>(std::move(*parsed.document));
    // Every released record of the file finds its fields again at its place, if the file still holds it;
    // a file never parsed before holds its one record, and nothing else.
    const std::vector<const nlohmann::json*> entries = _record.neverParsed && !document->is_object()
                                                           ? std::vector<const nlohmann::json*>{}
                                                           : Entries(*document);
    std::vector<Record*> released;
    if (_record.neverParsed)
        released.push_back(&_record);
    else
        for (const auto& record : m_records)
            released.push_back(record.get());
    for (Record* record : released)
    {
        // A record that still has fields is left alone, since its pointer leads into an older tree
        // that is still held. The index check covers a file that has become shorter.
        if (record->isText || record->fields != nullptr || record->fileKey != _record.fileKey ||
            record->entryIndex >= entries.size())
            continue;
        const nlohmann::json& entry = *entries[record->entryIndex];
        if (!entry.is_object())
            continue;
        const auto name = entry.find("name");
        const auto className = entry.find("class");
        const auto fields = entry.find("fields");
        // Place, name and class must all match, so an entry that moved or was replaced is not
        // taken for this record. A missing name passes only when the document is a single object.
        const bool sameName = name != entry.end()
                                  ? name->is_string() && name->get_ref<const std::string&>() == record->name
                                  : document->is_object();
        if (sameName && className != entry.end() && className->is_string() &&
            className->get_ref<const std::string&>() == record->className &&
            (fields == entry.end() || fields->is_object()))
            record->fields = fields != entry.end() ? &*fields : &NoFields();
    }
    // Kept even when _record itself was not found, because other records may have been pointed
    // into this tree just above.
    m_documents.push_back(std::move(document));
    if (_record.fields != nullptr)
        return true;
    if (_record.neverParsed)
        Problem(RecordLabel(_record.file, _record.name, _record.className) +
                ": the file must hold this one asset, named after the file or without a name; not loaded");
    else
        Problem(RecordLabel(_record.file, _record.name, _record.className) +
                ": the file no longer holds this asset as it did when the content was read; not loaded");
    return false;
}

AssetStore::Record* AssetStore::ResolveReference(const std::string& _name, const Record& _from) const
{
    // The same file wins over everything else, so two files can each hold a private asset of the
    // same name without ambiguity.
    const auto named = m_byName.find(_name);
    if (named != m_byName.end())
        for (Record* candidate : named->second)
            if (candidate->fileKey == _from.fileKey)
                return candidate;
    const auto atPath = m_byPath.find(_name);
    if (atPath != m_byPath.end())
    {
        for (Record* candidate : atPath->second)
            if (!candidate->isText)
                return candidate;
        // Only texts are left at this path. The list cannot be empty, because AddRecord creates it
        // together with its first record.
        return atPath->second.front();
    }
    if (named == m_byName.end())
        return nullptr;
    // Several files use the name and none is the file of _from. Nothing is picked; the null makes
    // the caller report the field and leave it empty.
    if (named->second.size() > 1)
    {
        std::string files;
        for (const Record* candidate : named->second)
            files += "\n  " + candidate->path + " in " + candidate->file;
        Problem("asset name '" + _name + "' is ambiguous; refer to it by its resource path:" + files);
        return nullptr;
    }
    return named->second.front();
}

Asset* AssetStore::LoadRecord(Record& _record)
{
    // A cached asset is returned as it is. A failed record returns null at once, so its problem is
    // not reported again on each try.
    if (_record.asset || _record.failed)
        return _record.asset.get();

    Batch batch;
    batch.queue.push_back(&_record);
    batch.queued.insert(&_record);
    // ReadRecord may append to the queue, so the loop ends only when everything reachable has been
    // read. Failed records stay out of read and get no OnAfterDeserialize.
    while (!batch.queue.empty())
    {
        Record* next = batch.queue.front();
        batch.queue.pop_front();
        if (ReadRecord(*next, batch))
            batch.read.push_back(next);
    }

    // By now every target has been read or has failed, so a null asset here means failure. This
    // also closes cycles: with A and B naming each other, both exist before either field is set.
    for (Batch::Fixup& fixup : batch.fixups)
    {
        Asset* target = fixup.target->asset.get();
        const std::string label = RecordLabel(fixup.from->file, fixup.from->name, fixup.from->className) +
                                  ": field '" + fixup.fieldPath + "': reference '" + fixup.targetName + "'";
        if (target == nullptr)
            Problem(label + " names an asset that could not be loaded; left empty");
        else if (!fixup.assign(target))
            Problem(label + " is a " + fixup.target->className +
                    ", which this field cannot hold; left empty");
        else
            fixup.from->references.push_back(fixup.target);
    }
    // If A refers to B and B to C, they were read as A, B, C and are finished as C, B, A. Assets
    // cached by an earlier load are not in read, so they are not finished twice.
    for (auto it = batch.read.rbegin(); it != batch.read.rend(); ++it)
        (*it)->asset->OnAfterDeserialize();
    return _record.asset.get();
}

// Creates the asset of one record and reads its content, queueing the records it refers to. False
// means that no asset was made and the record is marked failed; wrong fields alone still give
// true.
bool AssetStore::ReadRecord(Record& _record, Batch& _batch)
{
    const AssetTypeRegistry::Entry* type = AssetTypeRegistry::Find(_record.className);
    if (type == nullptr)
    {
        Problem(RecordLabel(_record.file, _record.name, _record.className) +
                ": no such asset class is registered; not loaded");
        _record.failed = true;
        return false;
    }
    std::unique_ptr<Asset> asset = type->create();
    // Set before the transfer, so the asset already knows its name, class and path while its
    // fields are read.
    asset->SetName(_record.name);
    asset->SetClassName(_record.className);
    asset->SetResourcePath(_record.path);

    if (_record.isText)
    {
        auto* text = dynamic_cast<TextAsset*>(asset.get());
        if (text == nullptr || !ReadWholeFile(_record.file, text->text))
        {
            Problem(_record.file + ": could not be read");
            _record.failed = true;
            return false;
        }
        _record.asset = std::move(asset);
        return true;
    }

    // Null fields mean that the file was released or never parsed; ReparseFields reports its own
    // failure.
    if (_record.fields == nullptr && !ReparseFields(_record))
    {
        _record.failed = true;
        return false;
    }
    // Created before its fields are read, so that references in a cycle find it.
    _record.asset = std::move(asset);
    AssetRecordContext context{_record.file, _record.name, _record.className, 0, nullptr};
    // Called for each reference met during the transfer. It does not load the target on the spot
    // but stores the assignment, which runs in LoadRecord after this function has returned.
    context.onReference = [&](const std::string& _targetName, const std::string& _fieldPath,
                              std::function<bool(Asset*)> _assign)
    {
        Record* target = ResolveReference(_targetName, _record);
        if (target == nullptr)
        {
            Problem(RecordLabel(_record.file, _record.name, _record.className) + ": field '" + _fieldPath +
                    "': missing reference '" + _targetName + "'; left empty");
            return;
        }
        _batch.fixups.push_back({&_record, target, _fieldPath, _targetName, std::move(_assign)});
        // A target that is already cached or failed needs no reading, yet its fixup above is still
        // carried out or reported.
        if (!target->asset && !target->failed && _batch.queued.insert(target).second)
            _batch.queue.push_back(target);
    };
    AssetFields fields(*_record.fields, "", context);
    // A hand-written reader may use the JSON library directly, which throws on a wrong type; the
    // asset keeps what was read before and the load goes on.
    try
    {
        type->transfer(*_record.asset, fields);
    }
    catch (const std::exception& _exception)
    {
        Problem(RecordLabel(_record.file, _record.name, _record.className) +
                ": reading stopped: " + _exception.what());
    }
    fields.ReportUnreadFields();
    // Problems counted in the context did not pass through Problem, so they are added to the
    // store's total here.
    m_problemCount += static_cast<std::size_t>(context.errorCount);
    return true;
}

// Returns false for null and for an asset this store does not hold. The record itself stays in the
// index, so its path can be loaded again and then gives a new object.
bool AssetStore::Unload(Asset* _asset)
{
    if (_asset == nullptr)
        return false;
    Record* owner = nullptr;
    for (const auto& record : m_records)
        if (record->asset.get() == _asset)
            owner = record.get();
    if (owner == nullptr)
        return false;
    for (const auto& record : m_records)
    {
        // A reference to itself does not block an asset. Two that refer to each other block one
        // another, and go only with UnloadAll or Refresh.
        if (record.get() != owner && record->asset &&
            std::find(record->references.begin(), record->references.end(), owner) !=
                record->references.end())
        {
            Log::Warning("asset '" + owner->path + "' stays loaded: '" + record->path + "' refers to it");
            return false;
        }
    }
    owner->asset.reset();
    // Its own targets are no longer held by it and may now be unloaded in turn.
    owner->references.clear();
    return true;
}

void AssetStore::UnloadAll()
{
    for (const auto& record : m_records)
    {
        record->asset.reset();
        record->references.clear();
        // Clearing the mark gives records that failed another try at the next load, without a new
        // index.
        record->failed = false;
    }
}

// Writes through the same transfer function that reads a record, here over an empty object that it
// fills. The result has the "class", "name" and "fields" keys that IndexJsonFile expects.
nlohmann::json AssetStore::ToRecord(Asset& _asset)
{
    // typeid on the reference gives the class of the actual object, not Asset, so the record names
    // the derived class.
    const AssetTypeRegistry::Entry* type = AssetTypeRegistry::FindByType(typeid(_asset));
    if (type == nullptr)
    {
        Log::Error("asset '" + _asset.Name() +
                   "' is of a class that is not registered; it cannot be written");
        return nullptr;
    }
    // Must run before the transfer, so that what the asset prepares in it is what gets written.
    _asset.OnBeforeSerialize();
    nlohmann::json record = {{"class", type->className}, {"name", _asset.Name()}};
    AssetRecordContext context{"", _asset.Name(), type->className, 0, nullptr};
    // Starts as an object and not as null, so an asset without any fields gives {}, which the
    // index accepts.
    nlohmann::json fields = nlohmann::json::object();
    AssetFields writer(fields, "", context);
    try
    {
        type->transfer(_asset, writer);
    }
    catch (const std::exception& _exception)
    {
        Log::Error("asset '" + _asset.Name() + "' (" + type->className +
                   ") could not be written: " + _exception.what());
        // A transfer that throws gives a null JSON value; the half-filled fields are dropped and
        // not handed out as a record.
        return nullptr;
    }
    record["fields"] = std::move(fields);
    return record;
}

} // namespace Engine
