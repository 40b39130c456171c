// "rng": raw samples, integer ranges or float values of one seeded randomizer, to compare streams
// across builds and devices from a shell.
#include "ToolCommand.h"

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <cstdio>
#include <limits>

namespace Zintar2Tool
{
namespace
{
using Brindell::Maths::Randomization::SeededRandomizer;

// Also keeps a count within the range of int, which the cast in ReadCount relies on, and bounds
// the single output line that is built up in memory.
constexpr long long MAX_DRAWS = 10000000;

// Parses into a wider type first so that the range can be tested before narrowing: 2147483648 is
// refused instead of wrapping to a negative number. _value is written only on success.
bool ReadInt32(const std::string& _flag, const std::string& _text, int& _value, std::ostream& _err)
{
    long long value = 0;
    if (!ParseInteger(_text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
    {
        _err << "rng: " << _flag << ": not a 32-bit whole number: " << _text << "\n";
        return false;
    }
    _value = static_cast<int>(value);
    return true;
}

// An empty error after a missing value means that the flag was not given; otherwise the error says
// what was wrong with it. A count of 0 is accepted and leads to an empty output line.
bool ReadCount(const ToolArgs& _args, const std::string& _flag, int& _count, std::ostream& _err)
{
    std::string error;
    const auto count = _args.Integer(_flag, error);
    if (!count)
    {
        _err << "rng: " << (error.empty() ? _flag + " is required" : error) << "\n";
        return false;
    }
    if (*count < 0 || *count > MAX_DRAWS)
    {
        _err << "rng: " << _flag << " must lie between 0 and " << MAX_DRAWS << ": " << *count << "\n";
        return false;
    }
    _count = static_cast<int>(*count);
    return true;
}

int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto seedText = _args.Value("--seed");
    int seed = 0;
    if (!seedText)
    {
        _err << "rng: --seed S is required\n";
        return USAGE_ERROR;
    }
    if (!ReadInt32("--seed", *seedText, seed, _err))
        return USAGE_ERROR;
    // One randomizer serves the whole run, so the printed numbers are consecutive draws from one
    // stream, and a longer count only adds to the end of a shorter one.
    SeededRandomizer randomizer(seed);
    int count = 0;
    std::string line;
    // Puts the blank before each word except the first, so the line has none at either end.
    auto append = [&line](const std::string& _word)
    {
        if (!line.empty())
            line += ' ';
        line += _word;
    };

    // The modes are tried in the order --raw, --range, --value, and the first one present decides.
    // --raw carries its own count, while the other two read --count.
    if (_args.Has("--raw"))
    {
        if (!ReadCount(_args, "--raw", count, _err))
            return USAGE_ERROR;
        for (int i = 0; i < count; ++i)
            append(std::to_string(randomizer.IntValue()));
    }
    else if (_args.Has("--range"))
    {
        const auto bounds = _args.Values("--range", 2);
        int minimum = 0;
        int maximum = 0;
        if (!bounds)
        {
            _err << "rng: --range needs MIN and MAX\n";
            return USAGE_ERROR;
        }
        // Evaluation stops at the first failure, so just one message is printed even if several
        // values are bad.
        if (!ReadInt32("--range", (*bounds)[0], minimum, _err) ||
            !ReadInt32("--range", (*bounds)[1], maximum, _err) || !ReadCount(_args, "--count", count, _err))
            return USAGE_ERROR;
        // The randomizer has no draw for an empty range.
        if (maximum < minimum)
        {
            _err << "rng: --range " << minimum << " " << maximum << ": the maximum is below the minimum\n";
            return 1;
        }
        for (int i = 0; i < count; ++i)
            append(std::to_string(randomizer.Range(minimum, maximum)));
    }
    else if (_args.Has("--value"))
    {
        if (!ReadCount(_args, "--count", count, _err))
            return USAGE_ERROR;
        char text[32];
        for (int i = 0; i < count; ++i)
        {
            // Nine significant digits are enough to tell any two float values apart, so equal text
            // means equal draws when streams are compared. The longest such text fits well within
            // the 32 characters.
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(randomizer.Value()));
            append(text);
        }
    }
    else
    {
        _err << "rng: give one of --raw N, --range MIN MAX --count N, --value --count N\n";
        return USAGE_ERROR;
    }
    // Written only after all draws are made, so a refused call leaves _out empty.
    _out << line << "\n";
    return 0;
}

const ToolRegistration registration{
    ToolCommand{"rng", "print draws of a seeded randomizer",
                "--seed S (--raw N | --range MIN MAX --count N | --value --count N)", Run}};
} // namespace
} // namespace Zintar2Tool
