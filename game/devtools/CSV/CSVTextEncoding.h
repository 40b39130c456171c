// The text encoding of a table file. Tables are read and written as UTF-8 unless another encoding is
// named ("UTF-16", "ISO-8859-1", "windows-1252", "Shift_JIS"...); any other is converted through the
// system's Unicode converters, to UTF-8 on the way in and from it on the way out. An encoding the
// converters do not know is logged and UTF-8 is used instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UConverter;

namespace Brindell::Productivity::CSV
{

class CSVTextEncoding
{
  public:
    static constexpr const char* UTF8 = "UTF-8";

    explicit CSVTextEncoding(std::string_view _name = UTF8);
    ~CSVTextEncoding();
    CSVTextEncoding(const CSVTextEncoding&) = delete;
    CSVTextEncoding& operator=(const CSVTextEncoding&) = delete;

    bool IsUtf8() const { return converter == nullptr; }
    // The encoding in use (UTF-8 after an unknown name).
    const std::string& Name() const { return name; }

    // A whole file's bytes as UTF-8 text; a leading byte-order mark is dropped.
    std::string Decode(std::string_view _bytes) const;
    // The next piece of text to write, from UTF-8. A byte-order mark the encoding needs comes once, at
    // the start of what this object writes.
    std::string Encode(std::string_view _text);

  private:
    std::string name;
    UConverter* converter = nullptr;
};

} // namespace Brindell::Productivity::CSV
