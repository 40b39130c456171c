// Every fuzz target starts with the log's echo off: the loaders it feeds report each damaged input, and
// printing them all would slow a run down to the speed of the terminal. The log still records them.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetEchoEnabled(false);
    return 0;
}
