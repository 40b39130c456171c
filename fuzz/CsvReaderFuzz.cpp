// Feeds arbitrary bytes to the delimited-table reader as a file, read with and without headers, record by
// record and as key-value lines.
#include "game/devtools/CSV/CSVReader.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

using Brindell::Productivity::CSV::CSVReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path file = FuzzScratchFolder("CsvReaderFuzz") / "table.csv";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    }
    // Each read takes at least one byte, so a file is read in at most _size + 1 records.
    const std::size_t bound = _size + 2;
    {
        CSVReader reader(file.string(), 3, std::vector<std::string>{"id", "name", "value"}, ';', "", true);
        for (std::size_t i = 0; i < bound && !reader.HasReachEndOfFile(); ++i)
            (void)reader.ReadLineAsKeyValue();
    }
    {
        CSVReader reader(file.string(), 0, std::nullopt, ',');
        for (std::size_t i = 0; i < bound && !reader.HasReachEndOfFile(); ++i)
            (void)reader.ReadLineAsList();
    }
    {
        CSVReader reader(file.string(), 2, std::nullopt, '\t');
        for (std::size_t i = 0; i < bound && reader.ReadRawLine(); ++i)
        {
        }
    }
    return 0;
}
