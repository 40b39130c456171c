// Loads the whole content and checks it the way the game will use it: every reference between
// definitions, every level's mix, every translation key in every language, and real runs of every level
// for a range of seeds with nothing logged as an error.
#pragma once

#include "engine/core/DateTime.h"
#include "game/content/ContentReport.h"

#include <filesystem>
#include <optional>

namespace Brindell::Zintar2::Content
{

class ContentChecker
{
  public:
    // Seeds 0 to _seedCount - 1 are played for every level, and for the daily and weekly levels that
    // _date generates (none: today, local).
    explicit ContentChecker(int _seedCount = 100, std::optional<Engine::DateTime> _date = std::nullopt)
        : seedCount(_seedCount), date(_date)
    {
    }

    // Checks the content folder (none: the one the asset store already uses). The store and the
    // configuration are reset first, so the check sees the files as they are now.
    ContentReport Run(const std::optional<std::filesystem::path>& _contentDirectory = std::nullopt) const;

    // Runs longer than this are cut short: an endless level still shows its first rooms' faults.
    static constexpr int MAX_ROOMS_PER_RUN = 400;

  private:
    int seedCount;
    std::optional<Engine::DateTime> date;
};

} // namespace Brindell::Zintar2::Content
