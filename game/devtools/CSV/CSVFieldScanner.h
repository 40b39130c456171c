// The field scanning shared by the CSV reader: the quote preparation that hides doubled quotes
// from the field matcher, and the matcher itself over one record's prepared text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Productivity::CSV
{

struct CSVField
{
    std::size_t start = 0; // where the match begins (the separator, when it took one)
    std::size_t end = 0;   // one past the match
    bool openedByQuote = false;
    std::string_view value; // the value without its quotes, still in prepared form
};

class CSVFieldScanner
{
  public:
    // Hides doubled quotes behind markers that no field rule reads as a quote. The line start
    // counts as a separator, so a first value may be quoted or empty like any other.
    static std::string PrepareQuotes(std::string_view _text, char _separator);

    // Turns a prepared value back into the text it stands for.
    static std::string CleanValue(std::string_view _preparedValue);

    // The successive fields of a prepared text, left to right.
    static std::vector<CSVField> Fields(std::string_view _prepared, char _separator);
};

} // namespace Brindell::Productivity::CSV
