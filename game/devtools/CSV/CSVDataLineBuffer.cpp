// Slots are found by header; the first value given to a slot wins until the buffer is cleared.
#include "game/devtools/CSV/CSVDataLineBuffer.h"

#include <algorithm>

namespace Brindell::Productivity::CSV
{

// The buffer is sized from the member, as the parameter has been moved from by then; this relies
// on orderedHeaders being declared before currentLineBuffer.
CSVDataLineBuffer::CSVDataLineBuffer(std::vector<std::string> _orderedHeaders)
    : orderedHeaders(std::move(_orderedHeaders)), currentLineBuffer(orderedHeaders.size())
{
}

bool CSVDataLineBuffer::AddLineValue(const std::string& _columnId, std::optional<std::string> _value)
{
    // With a header listed twice, the first slot is the one found; the second can be set only by
    // FillUnsetValuesWith.
    const auto found = std::find(orderedHeaders.begin(), orderedHeaders.end(), _columnId);
    if (found == orderedHeaders.end())
        return false;
    std::optional<std::string>& slot =
        currentLineBuffer[static_cast<std::size_t>(found - orderedHeaders.begin())];
    if (slot)
        return false;
    // A missing value is stored as empty text, so the slot counts as set and refuses later values.
    slot = _value.value_or(std::string());
    return true;
}

std::optional<std::string> CSVDataLineBuffer::GetValueForHeader(const std::string& _header) const
{
    const auto found = std::find(orderedHeaders.begin(), orderedHeaders.end(), _header);
    if (found == orderedHeaders.end())
        return std::nullopt;
    // An unset slot gives nothing, just as an unknown header does.
    return currentLineBuffer[static_cast<std::size_t>(found - orderedHeaders.begin())];
}

bool CSVDataLineBuffer::IsLineCompletlyFilled() const
{
    // With no headers at all this is true.
    return std::all_of(currentLineBuffer.begin(), currentLineBuffer.end(),
                       [](const std::optional<std::string>& _slot) { return _slot.has_value(); });
}

void CSVDataLineBuffer::FillUnsetValuesWith(const std::string& _value)
{
    for (std::optional<std::string>& slot : currentLineBuffer)
        if (!slot)
            slot = _value;
}

void CSVDataLineBuffer::ClearBuffer()
{
    // The slots are emptied, not removed, so their number still matches the headers.
    for (std::optional<std::string>& slot : currentLineBuffer)
        slot.reset();
}

} // namespace Brindell::Productivity::CSV
