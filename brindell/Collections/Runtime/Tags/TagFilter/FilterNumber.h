// The number notation of filter weights and "weight" tags: an optional sign, digits with an
// optional "." fraction and an optional exponent, blanks around it allowed; nothing else.
#pragma once

#include <string_view>

namespace Brindell::Collections::Tags
{

bool TryReadFilterNumber(std::string_view _text, float& _value);

} // namespace Brindell::Collections::Tags
