/*
 * Builds a list of language tags from locale variables read through a lookup function, so the same
 * parsing serves the process environment and any other source. The messages locale is settled
 * first, because without a language there the LANGUAGE list is not even read.
 */
#include "engine/device/SystemLocales.h"

#include <cstdlib>

namespace Engine
{

std::string SystemLocales::TagOfLocaleName(const std::string& _name)
{
    // The encoding and the modifier say nothing of the language.
    std::string tag = _name.substr(0, _name.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX")
        return "";
    for (char& character : tag)
    {
        if (character == '_')
            character = '-';
    }
    return tag;
}

std::vector<std::string> SystemLocales::FromEnvironment(const Lookup& _lookup)
{
    const auto value = [&_lookup](const char* _variable)
    {
        const char* text = _lookup(_variable);
        // Unset and empty variables are treated alike, so an empty LC_ALL falls through to the
        // next one.
        return std::string(text != nullptr ? text : "");
    };
    std::string messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        messages = value(variable);
        if (!messages.empty())
            break;
    }
    const std::string messagesTag = TagOfLocaleName(messages);
    // A program running in the C locale shows its own texts, whatever LANGUAGE says.
    if (messagesTag.empty())
        return {};
    std::vector<std::string> tags;
    const std::string list = value("LANGUAGE");
    std::size_t start = 0;
    while (start <= list.size())
    {
        // For "de:fr" the end is 2, then 5, the list's size; start becomes 6 and the loop stops.
        // Empty entries add no tag.
        const std::size_t colon = std::min(list.find(':', start), list.size());
        const std::string tag = TagOfLocaleName(list.substr(start, colon - start));
        if (!tag.empty())
            tags.push_back(tag);
        start = colon + 1;
    }
    // The messages locale comes last as the fallback and may repeat a tag from the list.
    tags.push_back(messagesTag);
    return tags;
}

std::vector<std::string> SystemLocales::FromProcessEnvironment()
{
    return FromEnvironment([](const char* _name) { return std::getenv(_name); });
}

} // namespace Engine
