// The queue drops its oldest messages first, so the newest cacheSize messages are always there.
#include "game/devtools/Logger/LogR.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/devtools/Logger/LogRSettings.h"

#include <cmath>
#include <optional>

namespace Brindell::DebugTools
{

namespace
{
struct LogRState
{
    std::deque<LoggedMessage> logs;
    std::optional<LogRConfig> config;
    Engine::Event<const LoggedMessage&> onMessageLogged;
};

// Loads the configuration on first use, so the accessors can rely on config holding a value.
LogRState& State()
{
    static LogRState state;
    if (!state.config)
        state.config = LogRConfig::LoadFromStreamingAssets();
    return state;
}

[[maybe_unused]] void Forward(LogType _type, const std::string& _message, bool _fixed,
                              const LogR::Tags& _tags)
{
#ifndef NDEBUG
    LogR::L(_type, _message, _fixed, _tags);
#else
    (void)_type, (void)_message, (void)_fixed, (void)_tags;
#endif
}
} // namespace

Engine::Event<const LoggedMessage&>& LogR::OnMessageLogged()
{
    return State().onMessageLogged;
}

const LogRConfig& LogR::Config()
{
    // Reset assigns a new configuration over this object, so a filter pointer taken from it must
    // not be kept across a reset.
    return *State().config;
}

const std::deque<LoggedMessage>& LogR::Logs()
{
    return State().logs;
}

void LogR::L(LogType _type, const std::string& _message, bool _displayFixedStep, const Tags& _tags)
{
    LogRState& state = State();
    // A size of 0 or less counts as 1. Room is made before the push, so a full queue of 1024 drops
    // one message and ends at 1024 again. The loop also handles a limit that has shrunk.
    const std::size_t cacheSize = static_cast<std::size_t>(std::max(1, LogRSettings::Values().cacheSize));
    while (state.logs.size() >= cacheSize)
        state.logs.pop_front();

    LoggedMessage message;
    message.type = _type;
    message.message = _message;
    message.tags = _tags;
    message.time = static_cast<float>(Engine::Time::time);
    message.frameCount = static_cast<int>(Engine::Time::frameCount);
    // Rounded because the division may land just below a whole step: 49.9999 must count as step
    // 50, not 49. A step length of 0 gives 0 instead of a division by zero.
    message.fixedStepCount =
        Engine::Time::fixedDeltaTime > 0.0f
            ? static_cast<int>(
                  std::nearbyint(Engine::Time::fixedTime / static_cast<double>(Engine::Time::fixedDeltaTime)))
            : 0;
    message.displayFixedFrames = _displayFixedStep;
    state.logs.push_back(message);

    // Listeners find the message already in Logs(), and also hear of messages that the tag filter
    // keeps out of the engine log. They get the local copy, which stays valid if a listener logs
    // and so drops queue entries.
    state.onMessageLogged.Raise(message);
    if (message.ShouldDisplay(false))
        Engine::Log::Write(ExToEngineLevel(message.type), message.GetLine());
}

void LogR::A(const std::string& _message, const Tags& _tags)
{
    Forward(LogType::Assert, _message, false, _tags);
}

void LogR::Er(const std::string& _message, const Tags& _tags)
{
    Forward(LogType::Error, _message, false, _tags);
}

void LogR::Ex(const std::string& _message, const Tags& _tags)
{
    Forward(LogType::Exception, _message, false, _tags);
}

void LogR::W(const std::string& _message, const Tags& _tags)
{
    Forward(LogType::Warning, _message, false, _tags);
}

void LogR::L(const std::string& _message, const Tags& _tags)
{
    Forward(LogType::Log, _message, false, _tags);
}

void LogR::LFixed(const std::string& _message, const Tags& _tags)
{
    // The true flag makes the line's stamp show the fixed step count instead of the frame count.
    Forward(LogType::Log, _message, true, _tags);
}

void LogR::Reset()
{
    // Listeners stay subscribed across a reset.
    LogRState& state = State();
    state.logs.clear();
    state.config = LogRConfig::LoadFromStreamingAssets();
    LogRSettings::ForgetValues();
}

} // namespace Brindell::DebugTools
