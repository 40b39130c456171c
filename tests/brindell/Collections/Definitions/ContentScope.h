// Points the asset store and the configuration at a fixture folder for one test.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "tests/support/TestSupport.h"

namespace ZtTest
{

class ContentScope
{
  public:
    explicit ContentScope(const std::string& _fixture)
    {
        Engine::Resources::SetContentDirectory(FixturesDir() / _fixture);
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
    ~ContentScope()
    {
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
        Brindell::Collections::Definitions::GameConfig::Reset();
    }
    ContentScope(const ContentScope&) = delete;
    ContentScope& operator=(const ContentScope&) = delete;
};

} // namespace ZtTest
