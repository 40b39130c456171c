// The bounded parsers behind JsonReader: the library's document builder with its errors recorded
// instead of thrown.
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <exception>

namespace Engine
{
namespace
{
using Json = nlohmann::json;

// The library's message without its "[json.exception.xxx.nnn] " tag and its own place, which we give
// in our form.
std::string Reason(std::string_view _what)
{
    if (_what.starts_with("[json.exception."))
        if (const auto close = _what.find("] "); close != std::string_view::npos)
            _what.remove_prefix(close + 2);
    if (_what.starts_with("parse error"))
        if (const auto colon = _what.find(": "); colon != std::string_view::npos)
            _what.remove_prefix(colon + 2);
    return std::string(_what);
}

// Builds the tree through the library's DOM handler while counting open containers. The methods
// here hide the base's rather than override virtuals: sax_parse is a template on the handler type,
// so it must be given a pointer to this class for them to be called.
class BoundedDocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json>
{
  public:
    // The false turns off the base's throwing on parse errors; they arrive at parse_error below
    // instead.
    explicit BoundedDocumentBuilder(Json& _root) : json_sax_dom_parser(_root, false) {}

    // The depth is tested first, so a refused container never reaches the tree, and the false
    // result stops the parser.
    bool start_object(std::size_t _length) { return Deeper() && json_sax_dom_parser::start_object(_length); }
    bool end_object()
    {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t _length) { return Deeper() && json_sax_dom_parser::start_array(_length); }
    bool end_array()
    {
        --depth;
        return json_sax_dom_parser::end_array();
    }
    // Keeps the position and reason before the base returns false, since the caller of sax_parse
    // gets only a bool.
    bool parse_error(std::size_t _position, const std::string& _lastToken,
                     const nlohmann::detail::exception& _exception)
    {
        failed = true;
        position = _position;
        reason = Reason(_exception.what());
        return json_sax_dom_parser::parse_error(_position, _lastToken, _exception);
    }

    bool failed = false;
    bool tooDeep = false;
    std::size_t position = 0;
    std::string reason;

  private:
    bool Deeper()
    {
        // Level 256 is accepted and the 257th refused. Stopping this way does not go through
        // parse_error, so the reason is set here and position stays 0.
        if (++depth <= JsonReader::MAX_DEPTH)
            return true;
        failed = tooDeep = true;
        reason = "nested deeper than " + std::to_string(JsonReader::MAX_DEPTH) + " levels";
        return false;
    }
    std::size_t depth = 0;
};

// Where JSON text first opens more brackets than allowed (the builder is not told where it is).
std::size_t TooDeepOffset(std::string_view _text)
{
    // Repeats the builder's depth count over the raw text to find the bracket it refused. Brackets
    // inside strings must not count, hence the string tracking.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < _text.size(); ++i)
    {
        const char c = _text[i];
        if (inString)
        {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > JsonReader::MAX_DEPTH)
                return i;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return _text.size();
}

template <class Input>
std::optional<Json> ParseWith(Input _first, Input _last, nlohmann::json::input_format_t _format,
                              BoundedDocumentBuilder& _builder, Json& _root, std::string& _reason)
{
    try
    {
        // The final true asks for strict parsing: input left over after the document is an error.
        const bool parsed = Json::sax_parse(_first, _last, &_builder, _format, true);
        // The builder has written into _root by reference, so the finished tree is moved out of
        // there.
        if (parsed && !_builder.failed)
            return std::move(_root);
        _reason = _builder.reason.empty() ? "not a whole document" : _builder.reason;
    }
    catch (const std::exception& _exception)
    {
        // Nothing the library throws gets past here: out of memory included.
        _builder.failed = true;
        _reason = Reason(_exception.what());
    }
    return std::nullopt;
}
} // namespace

std::string JsonReader::Place(std::string_view _text, std::size_t _offset)
{
    // An offset past the end is clamped and reports the place just after the last byte.
    _offset = std::min(_offset, _text.size());
    const std::string_view before = _text.substr(0, _offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    // For "ab\ncd" and offset 4 the last newline is at 2, giving "2:2", the letter d. Columns
    // count bytes, so a multi-byte UTF-8 character advances them by more than one.
    const std::size_t column = lineStart == std::string_view::npos ? _offset + 1 : _offset - lineStart;
    return std::to_string(line) + ":" + std::to_string(column);
}

std::optional<nlohmann::json> JsonReader::Parse(std::string_view _text, std::string_view _source,
                                                std::string& _error)
{
    Json root;
    BoundedDocumentBuilder builder(root);
    std::string reason;
    std::optional<Json> document =
        ParseWith(_text.begin(), _text.end(), nlohmann::json::input_format_t::json, builder, root, reason);
    if (document)
        return document;
    // The library counts the characters read, the failing one included.
    const std::size_t offset =
        builder.tooDeep ? TooDeepOffset(_text) : (builder.position > 0 ? builder.position - 1 : 0);
    // An error at the fifth character read has position 5 and so offset 4. If the library threw
    // instead of reporting, position is still 0 and the place is the start of the text.
    _error = std::string(_source) + ":" + Place(_text, offset) + ": " + reason;
    return std::nullopt;
}

std::optional<nlohmann::json> JsonReader::ParseCbor(std::string_view _bytes, std::string_view _source,
                                                    std::string& _error)
{
    Json root;
    BoundedDocumentBuilder builder(root);
    std::string reason;
    std::optional<Json> document =
        ParseWith(_bytes.begin(), _bytes.end(), nlohmann::json::input_format_t::cbor, builder, root, reason);
    if (document)
        return document;
    // The byte number is the library's own count, with nothing subtracted. It is left out when
    // none was recorded, as with too deep nesting, where TooDeepOffset cannot help because it
    // reads JSON text.
    _error = std::string(_source) + ": " +
             (builder.position > 0 && !builder.tooDeep ? "byte " + std::to_string(builder.position) + ": "
                                                       : std::string()) +
             reason;
    return std::nullopt;
}

std::string JsonReader::Dump(const nlohmann::json& _value, int _indent)
{
    return _value.dump(_indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
