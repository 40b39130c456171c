// One message of the tagged logger: its type, text, tags and the time and frame it was logged at.
#pragma once

#include "brindell/Collections/Runtime/Tags/ITaggable.h"
#include "game/devtools/Logger/LogType.h"

#include <string>
#include <vector>

namespace Brindell::DebugTools
{

class LoggedMessage : public Collections::Tags::ITaggable
{
  public:
    LogType type = LogType::Log;
    std::string message;
    std::vector<Collections::Tags::Tag> tags;
    float time = 0.0f;
    int frameCount = 0;
    int fixedStepCount = 0;
    bool displayFixedFrames = false;

    const std::string& Id() const override;
    bool IsEnabled() const override { return true; }
    std::span<const Collections::Tags::Tag> GetTags() const override { return tags; }

    // Untagged messages and every type but plain log lines print; a tagged log line prints only
    // when the configuration's filter matches its tags. The argument is kept for callers.
    bool ShouldDisplay(bool _traceTags) const;
    // "12s #301 - text": the time to one decimal, then the frame (or fixed step) number.
    std::string GetLine() const;
    std::string ToString() const { return GetLine(); }
};

} // namespace Brindell::DebugTools
