/*
 * Collects sprite, model and shader names from the game's code, the settings and the content
 * databases, asks the engine's libraries about them and adds the problems to the report. Named
 * assets are checked first and the rest of each folder afterwards, so a problem is put down to
 * whatever uses the asset rather than to its folder. One set of names per kind drives this: it
 * tells the folder pass what to skip and gives the count stored under assetsByKind.
 */
#include "game/content/LookAssetsCheck.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/CollectionDatabase.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelModifierDatabase.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/settings/GameMaterials.h"
#include "game/levels/settings/GameSprites.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/play/cube/CharacterBuilder.h"

#include <set>
#include <string>

namespace Brindell::Zintar2::Content
{
namespace
{
using Collections::Definitions::GameConfig;
using Collections::Definitions::GenericDefinition;
using Definitions::DatabaseIds;

// Checks sprite names and remembers them for the length of one Run. It keeps a reference to the
// report, so the report must outlive it.
class SpriteNames
{
  public:
    explicit SpriteNames(ContentReport& _report) : report(_report) {}

    // A name the content or the code gives; an empty one is a problem when the picture is required.
    void Need(const GenericDefinition* _from, const std::string& _where, const std::string& _name)
    {
        // An empty name stops here and never enters the checked set, so it is not counted as a
        // sprite.
        if (_name.empty())
        {
            Problem(_from, _where + " names no sprite");
            return;
        }
        // An empty answer from Check means there is no problem. A sprite named in two places is
        // checked for both, so each place gets its own message.
        const std::string problem = Engine::UI::SpriteLibrary::Check(_name);
        if (!problem.empty())
            Problem(_from, _where + " names the sprite " + _name + ": " + problem);
        // Kept even when the check failed, so the folder pass does not report the same sprite
        // again.
        checked.insert(_name);
    }

    // With no definition to point at, the problem is filed under "sprites" with an empty id;
    // otherwise the definition's resource path and id lead to the record.
    void Problem(const GenericDefinition* _from, std::string _message)
    {
        report.problems.push_back({_from != nullptr ? _from->ResourcePath() : "sprites",
                                   _from != nullptr ? _from->Id() : std::string(), std::move(_message)});
    }

    ContentReport& report;
    std::set<std::string> checked;
};
} // namespace

void LookAssetsCheck::Run(ContentReport& _report)
{
    SpriteNames sprites(_report);
    for (const std::string_view name : App::GameSprites::CodeNames())
        sprites.Need(nullptr, "the game's code", std::string(name));

    if (const auto* settings =
            Collections::Definitions::GameConfigOf<Settings::GlobalSettings>::Configuration())
    {
        for (const auto& entry : settings->sprites)
            sprites.Need(nullptr, "the settings' sprite " + entry.spriteId, entry.sprite);
        for (const auto& rank : settings->PlayerRanks())
            sprites.Need(nullptr, "the rank " + rank.i18nKey, rank.icon);
        // What the screens ask the table for by id.
        for (const char* id :
             {"twist", "extraUnlock", "challengeUnlock", "locked", "warning", "noConnection"})
        {
            // The loop above judges the pictures the table lists; this one finds an id the table
            // lacks, which no picture check could notice. It compares spriteId, the key, and not
            // the picture's name in sprite.
            bool listed = false;
            for (const auto& entry : settings->sprites)
                listed = listed || entry.spriteId == id;
            if (!listed)
                sprites.Problem(nullptr, std::string("the settings' sprite table has no ") + id);
        }
    }
    if (const auto* modifiers =
            GameConfig::GetDatabase<Definitions::LevelModifierDatabase>(DatabaseIds::LEVEL_MODIFIERS))
        for (const auto& [id, modifier] : *modifiers)
            if (modifier != nullptr)
                sprites.Need(modifier, "the twist", modifier->Sprite());
    if (const auto* tracks = GameConfig::GetDatabase<Definitions::TrackDatabase>(DatabaseIds::TRACKS))
        for (const auto& [id, track] : *tracks)
            if (track != nullptr)
                sprites.Need(track, "the track's icon", track->Icon());
    if (const auto* collections =
            GameConfig::GetDatabase<Definitions::CollectionDatabase>(DatabaseIds::COLLECTIONS))
        for (const auto& [id, collection] : *collections)
            if (collection != nullptr)
                sprites.Need(collection, "the collection's icon", collection->Icon());

    // Pictures nobody names yet must still read: a screen may pick them by name later.
    for (const std::string& name : Engine::UI::SpriteLibrary::Names())
        if (!sprites.checked.contains(name))
            sprites.Need(nullptr, "the sprite folder", name);
    // Taken after the folder pass, so it counts distinct names, both used and unused, including
    // those with a problem.
    _report.assetsByKind["sprites"] = static_cast<int>(sprites.checked.size());

    // Models: the ones the code builds from, and every file of the folder.
    std::set<std::string> models;
    const auto needModel = [&](const std::string& _where, const std::string& _name)
    {
        const std::string problem = Engine::ModelLibrary::Check(_name);
        if (!problem.empty())
            _report.problems.push_back({"models", "", _where + " names the model " + _name + ": " + problem});
        models.insert(_name);
    };
    // The code's model goes first, so that a problem with it names the code as its source; the
    // folder loop then skips it.
    needModel("the game's code", std::string(Character::CharacterBuilder::MODEL));
    for (const std::string& name : Engine::ModelLibrary::Names())
        if (!models.contains(name))
            needModel("the model folder", name);
    _report.assetsByKind["models"] = static_cast<int>(models.size());

    // Shaders: both stages there and written for GLSL 3.30 core (compiling them needs a window; the
    // window tests do it).
    std::set<std::string> shaders;
    const auto needShader = [&](const std::string& _where, const std::string& _name)
    {
        // A shader is loaded with each of the two vertex stages in turn. The loop stops at the
        // first failure, so problem keeps that message and one shader adds at most one entry per
        // call.
        std::string problem;
        for (const std::string_view vertex :
             {Engine::ShaderLibrary::MESH_VERTEX, Engine::ShaderLibrary::FULL_SCREEN_VERTEX})
            if (!Engine::ShaderLibrary::Load(_name, vertex, problem))
                break;
        if (!problem.empty())
            _report.problems.push_back(
                {"shaders", "", _where + " names the shader " + _name + ": " + problem});
        shaders.insert(_name);
    };
    for (const std::string_view name : App::GameMaterials::ShaderNames())
        needShader("the game's code", std::string(name));
    for (const std::string& name : Engine::ShaderLibrary::Names())
        if (!shaders.contains(name))
            needShader("the shader folder", name);
    _report.assetsByKind["shaders"] = static_cast<int>(shaders.size());
}

} // namespace Brindell::Zintar2::Content
