// The fixture content of the level tests, loaded as the configuration for the life of the object.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/SequenceDefinition.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace ZtTest
{

// The content directory and the loaded configuration are global, so two of these objects must not
// overlap: the first one destroyed would take the fixtures away from the other. Levels fetched
// through the static lookups should be used only while the object lives.
class LevelsContent
{
  public:
    explicit LevelsContent(const std::string& _fixture = "levels")
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Engine::Resources::SetContentDirectory(FixturesDir() / _fixture);
        // Comes after the directory change, so that the next lookup loads from the fixture
        // directory and not from content already held.
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
    // Restores the default directory before the reset, so that later lookups do not load the
    // fixtures again.
    ~LevelsContent()
    {
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
    // A copy would run the destructor as well and end the fixture content while the original is
    // still in use.
    LevelsContent(const LevelsContent&) = delete;
    LevelsContent& operator=(const LevelsContent&) = delete;

    static const Brindell::Zintar2::Definitions::LevelDefinition& Level(const std::string& _id)
    {
        using namespace Brindell::Zintar2::Definitions;
        const LevelDefinition* level =
            Brindell::Collections::Definitions::GameConfig::GetDefinitionFromId<LevelDefinition>(
                DatabaseIds::LEVELS, _id);
        // A reference cannot express a missing level, so a mistyped id throws and the test fails
        // with that id in its message.
        if (level == nullptr)
            throw std::runtime_error("fixture level missing: " + _id);
        return *level;
    }
    // Works for a definition type in a named database and returns it mutable. A change made
    // through the reference reaches the loaded object itself, not a copy.
    template <class T> static T& Definition(std::string_view _database, const std::string& _id)
    {
        T* definition =
            Brindell::Collections::Definitions::GameConfig::GetDefinitionFromId<T>(_database, _id);
        if (definition == nullptr)
            throw std::runtime_error("fixture definition missing: " + _id);
        return *definition;
    }
    static const Brindell::Zintar2::Definitions::SequenceDefinition& Sequence(const std::string& _id)
    {
        using namespace Brindell::Zintar2::Definitions;
        const SequenceDefinition* sequence =
            Brindell::Collections::Definitions::GameConfig::GetDefinitionFromId<SequenceDefinition>(
                DatabaseIds::SEQUENCES, _id);
        if (sequence == nullptr)
            throw std::runtime_error("fixture sequence missing: " + _id);
        return *sequence;
    }
};

} // namespace ZtTest
