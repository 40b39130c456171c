// "profile": a summary of a saved profile file (by default the one in the data folder), or its whole
// text dump; a file that cannot be read is reported with the reason.
#include "ToolCommand.h"

#include "engine/core/CompositeFormat.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/UserFolders.h"
#include "game/levels/definitions/CollectibleTypeExtensions.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/SaveSystemConstants.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Zintar2::SaveSystem::PlayerState;

// Only reads the state. Values that may be missing are printed as words or as zero, so every
// summary has the same lines in the same order.
void PrintSummary(const PlayerState& _state, std::ostream& _out)
{
    const auto composition = _state.GetDiamondBalanceComposition();
    // Empty when no reaction time has been recorded, which prints "none" instead of a number.
    const std::optional<float> bestReaction = _state.BestReactionTimeSeconds();
    _out << "version " << _state.VERSION << "\n";
    _out << "diamonds " << _state.Diamonds << " (level rewards " << composition.levelRewards
         << ", other rewards " << composition.otherRewards << ", spent " << composition.spent << ")\n";
    _out << "levels " << _state.progressionByLevel.size() << " recorded, "
         << _state.unlockedUnplayedLevels.size() << " unlocked and unplayed\n";
    _out << "stars " << _state.TotalEarnedStars() << ", gold cubes " << _state.TotalEarnedGoldCube()
         << ", deaths " << _state.TotalDeathCount() << "\n";
    _out << "best reaction "
         << (bestReaction ? Engine::FormatFloat(*bestReaction) + " s" : std::string("none")) << ", play time "
         << Engine::FormatFloat(_state.TotalPlayedTime) << " s\n";
    _out << "strikes longest " << _state.LongestUndefeatedStrike << ", ongoing "
         << _state.OngoingUndefeatedStrike << "\n";
    // The enabled collectibles follow the owned count on the same line as type and id, with "?"
    // for a type that has no name. The line break therefore comes only after the loop.
    _out << "collectibles " << _state.acquiredCollectibles.size() << " owned";
    for (const auto& [type, id] : _state.enabledCollectibles)
        _out << ", "
             << Brindell::Zintar2::Definitions::CollectibleTypeExtensions::ExGetName(type).value_or("?")
             << " " << id;
    _out << "\n";
    // The masked ids may be absent altogether, so they are tested before their size is taken and
    // count as 0 when missing.
    _out << "tutorial " << (_state.HasSeenTutorial ? "seen" : "not seen") << ", masked ids "
         << (_state.maskedTutorialIds ? _state.maskedTutorialIds->size() : 0) << ", twist statuses "
         << _state.modifierTutorialStatuses.size() << "\n";
    _out << "daily reward " << _state.lastDailyRewardTime.ToString() << ", free diamonds "
         << _state.lastDiamondPurchase.ToString() << " (" << _state.remainingDiamondPurchase << " left)\n";
    _out << "achievements " << _state.unlockedAchievementIds.size() << ", devices "
         << _state.knownDeviceGUIDs.size() << "\n";
}

const ToolRegistration registration{ToolCommand{
    "profile", "summarise a saved profile file",
    "[FILE | --data-dir DIR] [--dump]\n"
    "  FILE        a profile file (default: playerState.bin in the data folder)\n"
    "  --data-dir  the game's data folder\n"
    "  --dump      the whole text dump instead of the summary",
    [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
    {
        // The override must be set before the default path is asked for below, or that path would
        // still point into the usual data folder.
        if (const auto folder = _args.Value("--data-dir"))
            Engine::UserFolders::SetOverride(*folder);
        std::filesystem::path file =
            Brindell::Zintar2::SaveSystem::SaveSystemConstants::PlayerStateFilePath();
        const std::vector<std::string>& words = _args.Words();
        // Walks the raw words to find the one that names the file. The word after --data-dir is
        // skipped with its flag, so the folder is not mistaken for the file: "--data-dir d a.bin"
        // skips "d" and takes "a.bin". If several words remain, the last one wins; if none does,
        // the default path stays.
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            if (words[i] == "--data-dir")
                ++i;
            else if (words[i] != "--dump")
                file = words[i];
        }
        std::error_code error;
        // The form taking an error code does not throw. A path that cannot be examined gives false
        // and is reported like a missing file.
        if (!std::filesystem::exists(file, error))
        {
            _err << "profile: " << file.string() << ": no such file\n";
            return 1;
        }
        const std::optional<std::string> bytes = Engine::AtomicFile::Read(file);
        // Preset for the case where Read returns nothing and Decode is never called. When there
        // are bytes, Decode receives this text and can put its own reason in it.
        std::string cause = "the file cannot be read";
        std::unique_ptr<PlayerState> state =
            bytes ? Brindell::Zintar2::SaveSystem::PlayerStateCodec::Decode(*bytes, cause) : nullptr;
        // Null stands for both a failed read and a failed decode, so one message serves both. Past
        // this point bytes is known to hold a value, which the version line below relies on.
        if (state == nullptr)
        {
            _err << "profile: " << file.string() << ": not a readable profile: " << cause << "\n";
            return 1;
        }
        _out << "profile " << file.string() << "\n";
        // This version is taken from the file's bytes, whereas the "version" line of the summary
        // comes from the decoded state. It is left out for --dump, where only the profile line
        // precedes the dump.
        if (!_args.Has("--dump"))
            _out << "file version " << Brindell::Zintar2::SaveSystem::PlayerStateCodec::FileVersionOf(*bytes)
                 << "\n";
        if (_args.Has("--dump"))
            _out << state->ToString();
        else
            PrintSummary(*state, _out);
        return 0;
    }}};
} // namespace
} // namespace Zintar2Tool
