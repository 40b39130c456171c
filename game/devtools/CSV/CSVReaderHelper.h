// Static helpers for tab-separated grids, as pasted from a spreadsheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Productivity::CSV
{

// Indexed column first: grid[column][row]; a cell no line reached holds nothing.
using CSVGrid = std::vector<std::vector<std::optional<std::string>>>;

class CSVReaderHelper
{
  public:
    // The whole file; a failure is logged and gives nothing.
    static std::optional<std::string> Load(const std::string& _fileName);
    static std::vector<std::string> SplitCsvLine(const std::string& _line);
    static CSVGrid SplitCSVGrid(const std::string& _csvText);
    static void DebugOutputGrid(const CSVGrid& _grid);
};

} // namespace Brindell::Productivity::CSV
