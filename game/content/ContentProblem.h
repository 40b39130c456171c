// One fault the content checker found: where it is and what is wrong.
#pragma once

#include <string>

namespace Brindell::Zintar2::Content
{

struct ContentProblem
{
    std::string file;       // the resource path of the record, or what was being loaded
    std::string definition; // the definition's id, or empty for the content as a whole
    std::string message;
};

} // namespace Brindell::Zintar2::Content
