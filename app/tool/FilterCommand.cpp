// "filter --parse TEXT": the text form of a parsed tag filter, or why it does not parse.
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"

namespace Zintar2Tool
{
namespace
{
// Needs no content, since a filter is parsed from its text alone. A missing --parse returns
// USAGE_ERROR and text that does not parse returns 1.
const ToolRegistration registration{
    ToolCommand{"filter", "parse a tag filter and print its text form", "--parse \"TEXT\"",
                [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
                {
                    const std::optional<std::string> text = _args.Value("--parse");
                    if (!text)
                    {
                        _err << "usage: zintar2-tool filter --parse \"TEXT\"\n";
                        return USAGE_ERROR;
                    }
                    std::string error;
                    const auto filter = Brindell::Collections::Tags::TagFilterParser::TryParseWellFormed(*text, error);
                    // The parser gives back an empty result and puts the reason in error, which is
                    // worth reading only in this branch.
                    if (!filter)
                    {
                        _err << "parse error: " << error << "\n";
                        return 1;
                    }
                    // Printed from the parsed filter and not from the input, so the line shows how
                    // the text was understood.
                    _out << filter->ToString() << "\n";
                    return 0;
                }}};
} // namespace
} // namespace Zintar2Tool
