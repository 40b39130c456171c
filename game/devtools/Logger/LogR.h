// The tagged logger: messages with tags kept in a bounded queue, announced to listeners and
// printed to the engine log with a time and frame stamp when the configured tag filter allows.
#pragma once

#include "engine/core/Event.h"
#include "game/devtools/Logger/LogRConfig.h"
#include "game/devtools/Logger/LoggedMessage.h"

#include <deque>
#include <string>
#include <vector>

namespace Brindell::DebugTools
{

class LogR
{
  public:
    using Tags = std::vector<Collections::Tags::Tag>;

    static Engine::Event<const LoggedMessage&>& OnMessageLogged();
    static const LogRConfig& Config();
    // The queue, oldest first; it never holds more than the configured cache size.
    static const std::deque<LoggedMessage>& Logs();

    // The full entry point.
    static void L(LogType _type, const std::string& _message, bool _displayFixedStep, const Tags& _tags);

    // Shorthands: they forward to the full entry point in development builds and do nothing in
    // release builds.
    static void A(const std::string& _message, const Tags& _tags = {});
    static void Er(const std::string& _message, const Tags& _tags = {});
    static void Ex(const std::string& _message, const Tags& _tags = {});
    static void W(const std::string& _message, const Tags& _tags = {});
    static void L(const std::string& _message, const Tags& _tags = {});
    static void LFixed(const std::string& _message, const Tags& _tags = {});

    // Empties the queue and reads the configuration and the settings again (a new session).
    static void Reset();
};

} // namespace Brindell::DebugTools
