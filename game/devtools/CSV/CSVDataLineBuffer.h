// A row filled column by column before it is written: one slot per header, each set once.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Productivity::CSV
{

class CSVDataLineBuffer
{
  public:
    explicit CSVDataLineBuffer(std::vector<std::string> _orderedHeaders);

    // False, keeping the earlier value, when the slot is already set; false for an unknown column.
    bool AddLineValue(const std::string& _columnId, std::optional<std::string> _value);
    std::optional<std::string> GetValueForHeader(const std::string& _header) const;
    bool IsLineCompletlyFilled() const;
    void FillUnsetValuesWith(const std::string& _value);
    void ClearBuffer();
    const std::vector<std::optional<std::string>>& GetCurrentLineBufferForWriting() const
    {
        return currentLineBuffer;
    }
    const std::vector<std::string>& OrderedHeaders() const { return orderedHeaders; }

  private:
    std::vector<std::string> orderedHeaders;
    std::vector<std::optional<std::string>> currentLineBuffer;
};

} // namespace Brindell::Productivity::CSV
