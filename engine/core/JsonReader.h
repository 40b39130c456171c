// Reading JSON text and CBOR bytes without letting the JSON library throw. Every failure (bad syntax,
// a number no double can hold, broken UTF-8, nesting deeper than any of our files) comes back as one
// line that names the source, the line and column (or the byte offset) and what was wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class JsonReader
{
  public:
    JsonReader() = delete;

    // Deeper than any content, preferences or profile file nests; bounds every recursive walk of a tree.
    static constexpr std::size_t MAX_DEPTH = 256;

    // The document, or nothing with _error set to "SOURCE:LINE:COLUMN: what was wrong".
    static std::optional<nlohmann::json> Parse(std::string_view _text, std::string_view _source,
                                               std::string& _error);
    // The same for CBOR bytes; the place is "SOURCE: byte N: ...". The whole input must be one document.
    static std::optional<nlohmann::json> ParseCbor(std::string_view _bytes, std::string_view _source,
                                                   std::string& _error);

    // Text for any value, invalid UTF-8 in strings replaced rather than thrown on (_indent as dump()).
    static std::string Dump(const nlohmann::json& _value, int _indent = -1);

    // "LINE:COLUMN" of the byte at _offset (0-based) in _text, both counted from 1.
    static std::string Place(std::string_view _text, std::size_t _offset);
};

} // namespace Engine
