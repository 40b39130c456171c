// The log spy: listens to every engine log message and keeps a compact history in which a
// repeated message is stored once and each repeat is a small record; its dump is a text report.
#pragma once

#include "game/devtools/Logger/LogType.h"

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Brindell::DebugTools
{

struct VevOzaLine
{
    int logId = 0;
    int sameLogIndex = 0; // the occurrence number, from 1
    float time = 0.0f;    // real seconds since start-up, -1 when it could not be read
    int frame = 0;        // -1 when it could not be read
};

struct VevOzaUniqueItem
{
    std::string fullMessage;
    int sameMessageCount = 0;
    int typeIndex = 0; // rank among the distinct messages of its type, from 1
    int index = 0;
    LogType logType = LogType::Log;
};

class VevOza
{
  public:
    static constexpr const char* LOG_INSTRUCTIONS = "\nEach different Log message will be fully displayed "
                                                    "the first time ONLY.\nAny future occurrence of the same "
                                                    "message will only display its Indexwithout content.\nNo "
                                                    "more than 150 occurrences of a repeated log will be "
                                                    "listed for each message.\n\n-------\n";

    // Starts listening to the engine log (once; later calls do nothing). The calling thread is
    // taken as the main thread: messages from other threads are kept with -1 for time and frame.
    static void Start();
    static void Stop();

    static void HandleLog(const std::string& _logString, const std::string& _stackTrace, LogType _type);
    static std::string LogHistoryToString();
    static void WriteLogHistory(std::ostream& _writer);

    // Copies, so that a reader never sees the containers while another thread logs.
    static std::vector<VevOzaLine> LogHistory();
    static std::map<std::string, int> LogIdByFullMessage();
    static std::map<int, VevOzaUniqueItem> MetaDataByLogId();
    // In the order the types were first met.
    static std::vector<std::pair<LogType, int>> LogCountByType();

    // Forgets the history (a new session).
    static void Clear();
};

} // namespace Brindell::DebugTools
