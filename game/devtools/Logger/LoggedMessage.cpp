// The stamp of a logged line and the decision whether it reaches the engine log.
#include "game/devtools/Logger/LoggedMessage.h"

#include "game/devtools/Logger/LogR.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Brindell::DebugTools
{

const std::string& LoggedMessage::Id() const
{
    static const std::string none;
    return none;
}

bool LoggedMessage::ShouldDisplay(bool /*_traceTags*/) const
{
    if (tags.empty() || type != LogType::Log)
        return true;
    Collections::Tags::TagFilter* filter = LogR::Config().Filter();
    if (filter == nullptr || filter->IsEmpty())
        return false;
    return filter->IsMatching(static_cast<const Collections::Tags::ITaggable*>(this));
}

std::string LoggedMessage::GetLine() const
{
    // nearbyint rounds halves to even under the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(time) * 10.0) / 10.0;
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), rounded);
    const std::string stamp(digits.data(), written.ptr);
    const int number = displayFixedFrames ? fixedStepCount : frameCount;
    return stamp + "s #" + std::to_string(number) + " - " + message;
}

} // namespace Brindell::DebugTools
