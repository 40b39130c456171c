// One item per distinct full message (text and stack trace); repeats past the configured bound
// still count but add no history line.
#include "game/devtools/Logger/VevOza.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/devtools/Logger/VevOzaSettings.h"

#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace Brindell::DebugTools
{

namespace
{
// The one shared store behind the static methods; its mutex guards every other member. The three
// containers and the id counter belong together: a history line holds only an id, and that id
// leads to the text and totals in metaDataByLogId.
struct VevOzaState
{
    std::mutex mutex;
    std::vector<VevOzaLine> logHistory;
    int currentIndex = 0;
    std::map<std::string, int> logIdByFullMessage;
    std::map<int, VevOzaUniqueItem> metaDataByLogId;
    // A vector of pairs searched in order, not a map, so the report lists the types as they were
    // first met.
    std::vector<std::pair<LogType, int>> logCountByType;
    std::optional<Engine::SubscriptionId> subscription;
    // Until Start runs, the thread that first reaches State() counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Built on the first call, and the language makes that construction happen once even when several
// threads arrive together.
VevOzaState& State()
{
    static VevOzaState state;
    return state;
}

// Builds the text that decides whether two messages are the same. The separating space is added
// even when the stack trace is empty, and each newline becomes a carriage return, newline and tab
// so that later lines stay indented in the report: "a\nb" with no trace becomes "a\r\n\tb ".
std::string FullMessage(const std::string& _logString, const std::string& _stackTrace)
{
    const std::string joined = _logString + " " + _stackTrace;
    std::string result;
    result.reserve(joined.size());
    for (char character : joined)
    {
        if (character == '\n')
            result += "\r\n\t";
        else
            result += character;
    }
    return result;
}

// Adds a zero count for a type not met before. The reference lasts only until the next insertion
// into the vector, so it must be used at once.
int& CountOf(std::vector<std::pair<LogType, int>>& _counts, LogType _type)
{
    for (auto& [type, count] : _counts)
        if (type == _type)
            return count;
    _counts.emplace_back(_type, 0);
    return _counts.back().second;
}
} // namespace

void VevOza::Start()
{
    VevOzaState& state = State();
    std::lock_guard lock(state.mutex);
    // Returning here also keeps the recorded main thread, so a repeated call from another thread
    // does not change it.
    if (state.subscription)
        return;
    state.mainThread = std::this_thread::get_id();
    state.subscription = Engine::Log::OnEntry().Subscribe(
        [](const Engine::LogEntry& _entry) { HandleLog(_entry.text, "", ExFromEngineLevel(_entry.level)); });
}

void VevOza::Stop()
{
    VevOzaState& state = State();
    std::optional<Engine::SubscriptionId> subscription;
    {
        // The subscription is taken out under the lock, so of two simultaneous calls just one gets
        // it. Unsubscribing follows once the lock is released, because HandleLog needs the same
        // mutex. The history stays readable.
        std::lock_guard lock(state.mutex);
        subscription = std::exchange(state.subscription, std::nullopt);
    }
    if (subscription)
        Engine::Log::OnEntry().Unsubscribe(*subscription);
}

void VevOza::HandleLog(const std::string& _logString, const std::string& _stackTrace, LogType _type)
{
    const VevOzaSettings& settings = VevOzaSettings::Values();
    if (!settings.enableVevOza)
        return;
    VevOzaState& state = State();
    std::lock_guard lock(state.mutex);

    float time = -1.0f;
    int frame = -1;
    // The clock belongs to the main thread; elsewhere it cannot be read safely.
    if (std::this_thread::get_id() == state.mainThread)
    {
        time = static_cast<float>(Engine::Time::unscaledTime);
        frame = static_cast<int>(Engine::Time::frameCount);
    }

    const std::string fullMessage = FullMessage(_logString, _stackTrace);
    int logId;
    int occurrence;
    // The first "A" gets id 0 and occurrence 1; a second "A" reuses id 0 with occurrence 2. The
    // type is not part of the key, so a repeat logged under another type still counts under the
    // first one.
    if (const auto found = state.logIdByFullMessage.find(fullMessage);
        found != state.logIdByFullMessage.end())
    {
        logId = found->second;
        occurrence = ++state.metaDataByLogId[logId].sameMessageCount;
    }
    else
    {
        logId = state.currentIndex++;
        // Raised only for a new text, so the third distinct message of a type gets typeIndex 3
        // however often the earlier two were repeated.
        const int typeIndex = ++CountOf(state.logCountByType, _type);
        state.logIdByFullMessage.emplace(fullMessage, logId);
        state.metaDataByLogId[logId] = VevOzaUniqueItem{fullMessage, 1, typeIndex, 0, _type};
        occurrence = 1;
    }
    // With a bound of 150, occurrences 1 to 149 get a line; from the 150th on only the count
    // grows.
    if (occurrence < settings.maxSameOccurrence)
        state.logHistory.push_back(VevOzaLine{logId, occurrence, time, frame});
}

std::string VevOza::LogHistoryToString()
{
    if (!VevOzaSettings::Values().enableVevOza)
        return "VevOza is Disabled.";
    std::ostringstream writer;
    WriteLogHistory(writer);
    return writer.str();
}

// Holds the lock for the whole report, so the stream must not itself log through HandleLog.
void VevOza::WriteLogHistory(std::ostream& _writer)
{
    VevOzaState& state = State();
    std::lock_guard lock(state.mutex);
    _writer << LOG_INSTRUCTIONS << '\n';
    for (const auto& [type, count] : state.logCountByType)
        _writer << "Found " << count << " unique " << ExUpperName(type) << '\n';
    _writer << "\n-------\n" << '\n';
    for (const VevOzaLine& line : state.logHistory)
    {
        const VevOzaUniqueItem& item = state.metaDataByLogId[line.logId];
        // A line at 12.5 seconds in frame 301, first of four occurrences, ends in "#2 [f301,
        // 12500ms, 1/4]" for the second distinct message of its type. The total is the one at the
        // time of writing, and an unread clock shows as f-1 and -1000ms.
        _writer << ExUpperName(item.logType) << '#' << item.typeIndex << " [f" << line.frame << ", "
                << static_cast<long long>(line.time * 1000.0f) << "ms, " << line.sameLogIndex << '/'
                << item.sameMessageCount << ']';
        if (line.sameLogIndex == 1)
            _writer << "\n \t" << item.fullMessage;
        _writer << '\n';
    }
}

// The returned copy is complete before the guard releases the mutex; the three getters below rely
// on the same order.
std::vector<VevOzaLine> VevOza::LogHistory()
{
    std::lock_guard lock(State().mutex);
    return State().logHistory;
}

std::map<std::string, int> VevOza::LogIdByFullMessage()
{
    std::lock_guard lock(State().mutex);
    return State().logIdByFullMessage;
}

std::map<int, VevOzaUniqueItem> VevOza::MetaDataByLogId()
{
    std::lock_guard lock(State().mutex);
    return State().metaDataByLogId;
}

std::vector<std::pair<LogType, int>> VevOza::LogCountByType()
{
    std::lock_guard lock(State().mutex);
    return State().logCountByType;
}

// Empties everything that refers to an id in one locked step. Ids restart at 0, so copies taken
// earlier no longer match new ones. The subscription and the main thread are kept.
void VevOza::Clear()
{
    VevOzaState& state = State();
    std::lock_guard lock(state.mutex);
    state.logHistory.clear();
    state.currentIndex = 0;
    state.logIdByFullMessage.clear();
    state.metaDataByLogId.clear();
    state.logCountByType.clear();
}

} // namespace Brindell::DebugTools
