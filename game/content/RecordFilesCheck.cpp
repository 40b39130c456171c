/*
 * Reads the JSON files under the content's resources folder and holds their records against the
 * classes the game can load. Run registers those classes first, because a class counts as unknown
 * until it is in the registry; it then lists and sorts the files and passes their records to
 * CheckRecord. That looks up the class, and sends levels to CheckLevel and translation packs to
 * CheckPack. Problems are added to the report and the reading goes on, so one pass can find many.
 */
#include "game/content/RecordFilesCheck.h"

#include "brindell/I18n/Runtime/TranslationPack.h"
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/JsonReader.h"
#include "game/app/AudioConfiguration.h"
#include "game/app/KawaseBlurSettings.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Content
{
namespace
{
// The fields a level cannot do without: the game would make up a room count and thresholds of its own.
void CheckLevel(ContentReport& _report, const std::string& _file, const std::string& _name,
                const nlohmann::json& _fields)
{
    const auto roomCount = _fields.find("roomCount");
    // Only a number is held to the range, with both ends allowed: 1 passes and 0.5 does not. A
    // missing count and one out of range give different messages.
    if (roomCount == _fields.end())
        _report.problems.push_back({_file, _name, "a level without \"roomCount\""});
    else if (roomCount->is_number() && !(roomCount->get<double>() >= 1.0 &&
                                         roomCount->get<double>() <= RecordFilesCheck::MAX_ROOM_COUNT))
        _report.problems.push_back({_file, _name,
                                    "\"roomCount\" " + Engine::JsonReader::Dump(*roomCount) +
                                        " is not 1 to " + std::to_string(RecordFilesCheck::MAX_ROOM_COUNT)});
    if (!_fields.contains("starThresholds"))
        _report.problems.push_back({_file, _name, "a level without \"starThresholds\""});
}

// A text no screen can show is left out of its pack when the game reads it.
void CheckPack(ContentReport& _report, const std::string& _file, const nlohmann::json& _fields)
{
    // A pack with no list of translations has no texts to measure and is passed over, as are
    // entries without a string for a text.
    const auto entries = _fields.find("serializedTranslations");
    if (entries == _fields.end() || !entries->is_array())
        return;
    for (const nlohmann::json& entry : *entries)
    {
        if (!entry.is_object())
            continue;
        const auto text = entry.find("translationText");
        if (text == entry.end() || !text->is_string())
            continue;
        // The count and the limit both come from TranslationPack, so they use the same measure. A
        // text of exactly the limit passes.
        const std::size_t length =
            Internationalization::TranslationPack::CharacterCount(text->get_ref<const std::string&>());
        if (length > Internationalization::TranslationPack::MAX_TEXT_CHARACTERS)
            _report.problems.push_back(
                {_file, entry.value("translationId", std::string()),
                 "a text of " + std::to_string(length) + " characters, more than any screen shows (at most " +
                     std::to_string(Internationalization::TranslationPack::MAX_TEXT_CHARACTERS) +
                     "); the game leaves it out"});
    }
}

void CheckRecord(ContentReport& _report, const std::string& _file, const nlohmann::json& _record)
{
    // A record without a name or a class is reported by the store when it reads the file.
    if (!_record.is_object())
        return;
    const auto name = _record.find("name");
    const auto className = _record.find("class");
    if (className == _record.end() || !className->is_string())
        return;
    // A missing name does not stop the check; a problem is then filed with an empty name.
    const std::string assetName = name != _record.end() && name->is_string() ? name->get<std::string>() : "";
    const std::string& type = className->get_ref<const std::string&>();
    const Engine::AssetTypeRegistry::Entry* entry = Engine::AssetTypeRegistry::Find(type);
    if (entry == nullptr)
    {
        _report.problems.push_back(
            {_file, assetName,
             "a record of the class " + type + ", which the game does not know; it is never loaded"});
        return;
    }
    const auto fields = _record.find("fields");
    if (fields == _record.end())
    {
        _report.problems.push_back(
            {_file, assetName, "a " + type + " record without \"fields\": every value would be its default"});
        return;
    }
    if (!fields->is_object())
        return;
    // An asset is made only to learn its C++ type. The casts also accept classes derived from the
    // two, which comparing class names would not. The asset is dropped at the end of the call, and
    // other types get no further checks here.
    const std::unique_ptr<Engine::Asset> made = entry->create();
    if (dynamic_cast<const Definitions::LevelDefinition*>(made.get()) != nullptr)
        CheckLevel(_report, _file, assetName, *fields);
    else if (dynamic_cast<const Internationalization::TranslationPack*>(made.get()) != nullptr)
        CheckPack(_report, _file, *fields);
}
} // namespace

void RecordFilesCheck::Run(ContentReport& _report)
{
    // Every class the game reads: the definitions', and those its parts make known when they first load.
    Definitions::GameContentTypes::RegisterAll();
    Internationalization::TranslationPack::RegisterAssetType();
    Platforms::PlatformOverrideFallbacks::RegisterAssetType();
    App::AudioConfiguration::Register();
    App::KawaseBlurSettings::RegisterAssetType();
    const std::filesystem::path resources = Engine::Resources::ContentDirectory() / "resources";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error code keeps the walk from throwing: a folder that cannot be opened ends the loop,
    // and the files found so far are still checked.
    for (std::filesystem::recursive_directory_iterator it(resources, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            files.push_back(it->path());
    // A directory walk gives its files in no set order; sorting keeps the report's order the same
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files)
    {
        std::ifstream stream(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        // Problems name files from the resources folder down, with forward slashes on every
        // platform: resources/a/b.json becomes a/b.json.
        const std::string file = path.lexically_relative(resources).generic_string();
        std::string parseError;
        // A file that does not parse is reported by the store with its line and column.
        const auto document = Engine::JsonReader::Parse(text, file, parseError);
        if (!document)
            continue;
        // A file may hold a list of records or a single one; both end in the same check.
        if (document->is_array())
            for (const nlohmann::json& record : *document)
                CheckRecord(_report, file, record);
        else
            CheckRecord(_report, file, *document);
    }
}

} // namespace Brindell::Zintar2::Content
