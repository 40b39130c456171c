// Feeds arbitrary bytes to the tool's readers of command lines: the bytes are a usage text and the words
// of a command line (separated by NUL bytes), then each word is read as a date and as a number.
#include "app/tool/ToolCommand.h"
#include "fuzz/FuzzWords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    std::vector<std::string> words = FuzzWords(_data, _size);
    const std::string usage = words.front();
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    const Zintar2Tool::ToolGrammar grammar = Zintar2Tool::GrammarOfUsage(usage);
    std::string error;
    if (!Zintar2Tool::CheckArguments(grammar, arguments, error) && error.empty())
        std::abort();
    const Zintar2Tool::ToolArgs args(arguments);
    for (const std::string& word : words)
    {
        if (const auto date = Zintar2Tool::ParseDate(word); date && !date->IsValid())
            std::abort();
        long long number = 0;
        (void)Zintar2Tool::ParseInteger(word, number);
        (void)args.Value(word);
        (void)args.Values(word, 2);
        (void)args.Integer(word, error);
    }
    return 0;
}
