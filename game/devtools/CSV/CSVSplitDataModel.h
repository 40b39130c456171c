// One target file of a split writer and the columns it receives.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Productivity::CSV
{

struct CSVSplitDataModel
{
    std::string path;
    std::vector<std::string> columnsToInclude;
};

} // namespace Brindell::Productivity::CSV
