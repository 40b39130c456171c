// The registry's table: every provider id beside the provider it names, in the order of the ids.
#include "game/levels/RoomSequenceProviders.h"

#include "game/sequences/rules/ColorTokens.h"
#include "game/sequences/rules/Colors.h"
#include "game/sequences/rules/Directions.h"
#include "game/sequences/rules/Impossible.h"
#include "game/sequences/rules/Logic.h"
#include "game/sequences/rules/Nothing.h"
#include "game/sequences/rules/ScreenshotsSequences.h"
#include "game/sequences/rules/Then.h"
#include "game/sequences/tricks/Geometrist.h"
#include "game/sequences/tricks/Liar.h"
#include "game/sequences/tricks/MissingDoor.h"
#include "game/sequences/tricks/OmniRule.h"
#include "game/sequences/tricks/Rainbow.h"

#include <array>

namespace Brindell::Zintar2::Levels::Generation
{
namespace
{
using namespace Sequences;

// Turns a text id into the function that makes its sequence generator. One compile-time table
// pairs the two, and everything else is derived from it: Providers lists the ids in table order,
// ProviderDelegatesByName indexes the rows by id, and TryGetProvider searches that index. Both
// derived forms are built once, on first use, and live until the program ends, so a row added to
// the table reaches all three functions. Nothing here runs a provider; the caller gets a function
// pointer and creates a generator by calling it.
struct ProviderEntry
{
    // A view, not a copy of the text. The rows point at string literals, which last for the whole
    // program, and that is what lets the id list and the map copy these views without owning any
    // characters. An id built at run time would not give that guarantee.
    std::string_view id;
    // A plain function pointer, which can be a compile-time constant and carries no state. The
    // function must take no arguments and return exactly std::shared_ptr<IRoomSequenceGenerator>:
    // function pointers do not convert between return types, so a provider declared to return
    // std::shared_ptr<RoomSequence> would not compile here.
    RoomSequenceProviderDelegate provider;
};

// PROVIDER_COUNT must change together with the rows. Too many rows fail to compile, but too few
// leave the last entries with an empty id and a null provider, which the compiler accepts. The ids
// are sorted as text without regard to case, so Level0Sequence10 stands before Level0Sequence2.
// Lookup does regard case: "Then.level1sequence6" is found while "Then.Level1Sequence6" is not, so
// an id must be kept exactly as its users spell it. The function names resolve through the using
// directive for Sequences above.
constexpr std::array<ProviderEntry, RoomSequenceProviders::PROVIDER_COUNT> PROVIDER_TABLE = {{
    {"Colors.Level0Sequence3", &Colors::Level0Sequence3},
    {"Colors.Level0Sequence4", &Colors::Level0Sequence4},
    {"Colors.Level0Sequence5", &Colors::Level0Sequence5},
    {"Colors.Level1Sequence1", &Colors::Level1Sequence1},
    {"Colors.Level1Sequence3", &Colors::Level1Sequence3},
    {"Colors.Level2Sequence1", &Colors::Level2Sequence1},
    {"Colors.Level2Sequence3", &Colors::Level2Sequence3},
    {"Colors.MultipleColorsAtLeastOneSolution", &Colors::MultipleColorsAtLeastOneSolution},
    {"Colors.NotColor", &Colors::NotColor},
    {"Colors.NotNotColor", &Colors::NotNotColor},
    {"Colors.NotNotNotColor", &Colors::NotNotNotColor},
    {"Colors.SingleColorOneSolution", &Colors::SingleColorOneSolution},
    {"Colors.SingleColorTwoSolutions", &Colors::SingleColorTwoSolutions},
    {"ColorTokens.Level0Sequence1", &ColorTokens::Level0Sequence1},
    {"ColorTokens.Level0Sequence2", &ColorTokens::Level0Sequence2},
    {"ColorTokens.Level0Sequence3", &ColorTokens::Level0Sequence3},
    {"ColorTokens.Level0Sequence4", &ColorTokens::Level0Sequence4},
    {"ColorTokens.Level1Sequence1", &ColorTokens::Level1Sequence1},
    {"ColorTokens.Level1Sequence2", &ColorTokens::Level1Sequence2},
    {"ColorTokens.Level1Sequence3", &ColorTokens::Level1Sequence3},
    {"ColorTokens.Level1Sequence4", &ColorTokens::Level1Sequence4},
    {"ColorTokens.Level1Sequence5", &ColorTokens::Level1Sequence5},
    {"ColorTokens.Level2Sequence1", &ColorTokens::Level2Sequence1},
    {"ColorTokens.Level2Sequence2", &ColorTokens::Level2Sequence2},
    {"ColorTokens.Level2Sequence3", &ColorTokens::Level2Sequence3},
    {"ColorTokens.Level2Sequence4", &ColorTokens::Level2Sequence4},
    {"Directions.CpxDirDirNotDir", &Directions::CpxDirDirNotDir},
    {"Directions.CpxDirDirNotOppDir", &Directions::CpxDirDirNotOppDir},
    {"Directions.CpxDirNotNotDirNotOppDir", &Directions::CpxDirNotNotDirNotOppDir},
    {"Directions.CpxDirNotNotNotDirNotNotOppDir", &Directions::CpxDirNotNotNotDirNotNotOppDir},
    {"Directions.CpxNotNotNotDirOppDirNotNotOppDir", &Directions::CpxNotNotNotDirOppDirNotNotOppDir},
    {"Directions.Down", &Directions::Down},
    {"Directions.Left", &Directions::Left},
    {"Directions.NotDown", &Directions::NotDown},
    {"Directions.NotLeft", &Directions::NotLeft},
    {"Directions.NotNotDown", &Directions::NotNotDown},
    {"Directions.NotNotLeft", &Directions::NotNotLeft},
    {"Directions.NotNotNotDown", &Directions::NotNotNotDown},
    {"Directions.NotNotNotLeft", &Directions::NotNotNotLeft},
    {"Directions.NotNotNotRight", &Directions::NotNotNotRight},
    {"Directions.NotNotNotUp", &Directions::NotNotNotUp},
    {"Directions.NotNotRight", &Directions::NotNotRight},
    {"Directions.NotNotUp", &Directions::NotNotUp},
    {"Directions.NotRight", &Directions::NotRight},
    {"Directions.NotUp", &Directions::NotUp},
    {"Directions.Right", &Directions::Right},
    {"Directions.Up", &Directions::Up},
    {"Geometrist.EasySequence1", &Geometrist::EasySequence1},
    {"Geometrist.EasySequence2", &Geometrist::EasySequence2},
    {"Geometrist.EasySequence3", &Geometrist::EasySequence3},
    {"Geometrist.EasySequence4", &Geometrist::EasySequence4},
    {"Geometrist.EasySequence5", &Geometrist::EasySequence5},
    {"Geometrist.EasySequence6", &Geometrist::EasySequence6},
    {"Geometrist.EasySequenceStarter", &Geometrist::EasySequenceStarter},
    {"Geometrist.HardSequence1", &Geometrist::HardSequence1},
    {"Geometrist.HardSequence2", &Geometrist::HardSequence2},
    {"Geometrist.HardSequence3", &Geometrist::HardSequence3},
    {"Geometrist.NormalSequence1", &Geometrist::NormalSequence1},
    {"Geometrist.NormalSequence2", &Geometrist::NormalSequence2},
    {"Geometrist.NormalSequence3", &Geometrist::NormalSequence3},
    {"Geometrist.NormalSequence4", &Geometrist::NormalSequence4},
    {"Geometrist.NormalSequence5", &Geometrist::NormalSequence5},
    {"Geometrist.NormalSequence6", &Geometrist::NormalSequence6},
    {"Impossible.Level0Sequence1", &Impossible::Level0Sequence1},
    {"Impossible.Level0Sequence2", &Impossible::Level0Sequence2},
    {"Impossible.Level0Sequence3", &Impossible::Level0Sequence3},
    {"Impossible.Level0Sequence4", &Impossible::Level0Sequence4},
    {"Impossible.Level1Sequence1", &Impossible::Level1Sequence1},
    {"Impossible.Level1Sequence2", &Impossible::Level1Sequence2},
    {"Impossible.Level1Sequence3", &Impossible::Level1Sequence3},
    {"Impossible.Level1Sequence4", &Impossible::Level1Sequence4},
    {"Impossible.Level1Sequence5", &Impossible::Level1Sequence5},
    {"Impossible.Level1Sequence6", &Impossible::Level1Sequence6},
    {"Impossible.Level2Sequence1", &Impossible::Level2Sequence1},
    {"Impossible.Level2Sequence2", &Impossible::Level2Sequence2},
    {"Impossible.Level2Sequence3", &Impossible::Level2Sequence3},
    {"Impossible.Level2Sequence4", &Impossible::Level2Sequence4},
    {"Liar.Level0Sequence1", &Liar::Level0Sequence1},
    {"Liar.Level0Sequence10", &Liar::Level0Sequence10},
    {"Liar.Level0Sequence11", &Liar::Level0Sequence11},
    {"Liar.Level0Sequence2", &Liar::Level0Sequence2},
    {"Liar.Level0Sequence3", &Liar::Level0Sequence3},
    {"Liar.Level0Sequence4", &Liar::Level0Sequence4},
    {"Liar.Level0Sequence5", &Liar::Level0Sequence5},
    {"Liar.Level0Sequence6", &Liar::Level0Sequence6},
    {"Liar.Level0Sequence7", &Liar::Level0Sequence7},
    {"Liar.Level0Sequence8", &Liar::Level0Sequence8},
    {"Liar.Level0Sequence9", &Liar::Level0Sequence9},
    {"Liar.Level1Sequence1", &Liar::Level1Sequence1},
    {"Liar.Level1Sequence2", &Liar::Level1Sequence2},
    {"Liar.Level1Sequence3", &Liar::Level1Sequence3},
    {"Liar.Level1Sequence4", &Liar::Level1Sequence4},
    {"Liar.Level1Sequence5", &Liar::Level1Sequence5},
    {"Liar.Level1Sequence6", &Liar::Level1Sequence6},
    {"Liar.Level1Sequence7", &Liar::Level1Sequence7},
    {"Liar.Level1Sequence8", &Liar::Level1Sequence8},
    {"Liar.Level2Sequence1", &Liar::Level2Sequence1},
    {"Liar.Level2Sequence2", &Liar::Level2Sequence2},
    {"Liar.Level2Sequence3", &Liar::Level2Sequence3},
    {"Liar.Level2Sequence4", &Liar::Level2Sequence4},
    {"Liar.Level2Sequence5", &Liar::Level2Sequence5},
    {"Liar.Level2Sequence6", &Liar::Level2Sequence6},
    {"Liar.Level2Sequence7", &Liar::Level2Sequence7},
    {"Liar.Level2Sequence8", &Liar::Level2Sequence8},
    {"Logic.Level0Sequence1", &Logic::Level0Sequence1},
    {"Logic.Level0Sequence2", &Logic::Level0Sequence2},
    {"Logic.Level0Sequence3", &Logic::Level0Sequence3},
    {"Logic.Level1Sequence1", &Logic::Level1Sequence1},
    {"Logic.Level1Sequence2", &Logic::Level1Sequence2},
    {"Logic.Level1Sequence3", &Logic::Level1Sequence3},
    {"Logic.Level1Sequence4", &Logic::Level1Sequence4},
    {"Logic.Level1Sequence5", &Logic::Level1Sequence5},
    {"Logic.Level1Sequence6", &Logic::Level1Sequence6},
    {"Logic.Level2Sequence1", &Logic::Level2Sequence1},
    {"Logic.Level2Sequence2", &Logic::Level2Sequence2},
    {"Logic.Level2Sequence3", &Logic::Level2Sequence3},
    {"Logic.Level2Sequence4", &Logic::Level2Sequence4},
    {"MissingDoor.Level0Sequence2", &MissingDoor::Level0Sequence2},
    {"MissingDoor.Level0Sequence3", &MissingDoor::Level0Sequence3},
    {"MissingDoor.Level0Sequence4", &MissingDoor::Level0Sequence4},
    {"MissingDoor.Level0Sequence5", &MissingDoor::Level0Sequence5},
    {"MissingDoor.Level0Sequence6", &MissingDoor::Level0Sequence6},
    {"MissingDoor.Level0Sequence7", &MissingDoor::Level0Sequence7},
    {"MissingDoor.Level0Sequence8", &MissingDoor::Level0Sequence8},
    {"MissingDoor.Level0Sequence9", &MissingDoor::Level0Sequence9},
    {"MissingDoor.Level1Sequence2", &MissingDoor::Level1Sequence2},
    {"MissingDoor.Level1Sequence3", &MissingDoor::Level1Sequence3},
    {"MissingDoor.Level1Sequence4", &MissingDoor::Level1Sequence4},
    {"MissingDoor.Level1Sequence5", &MissingDoor::Level1Sequence5},
    {"MissingDoor.Level1Sequence6", &MissingDoor::Level1Sequence6},
    {"MissingDoor.Level1Sequence7", &MissingDoor::Level1Sequence7},
    {"MissingDoor.Level1Sequence8", &MissingDoor::Level1Sequence8},
    {"MissingDoor.Level1Sequence9", &MissingDoor::Level1Sequence9},
    {"MissingDoor.Level2Sequence1", &MissingDoor::Level2Sequence1},
    {"MissingDoor.Level2Sequence2", &MissingDoor::Level2Sequence2},
    {"MissingDoor.Level2Sequence3", &MissingDoor::Level2Sequence3},
    {"MissingDoor.Level2Sequence4", &MissingDoor::Level2Sequence4},
    {"MissingDoor.Level2Sequence5", &MissingDoor::Level2Sequence5},
    {"MissingDoor.Level2Sequence6", &MissingDoor::Level2Sequence6},
    {"Nothing.Level0Sequence4", &Nothing::Level0Sequence4},
    {"Nothing.Level1Sequence3", &Nothing::Level1Sequence3},
    {"Nothing.Level2Sequence3", &Nothing::Level2Sequence3},
    {"Nothing.Nothing_", &Nothing::Nothing_},
    {"Nothing.NotNothing", &Nothing::NotNothing},
    {"Nothing.NotNotNothing", &Nothing::NotNotNothing},
    {"Nothing.NotNotNotNothing", &Nothing::NotNotNotNothing},
    {"OmniRule.OmniExtra5_1", &OmniRule::OmniExtra5_1},
    {"OmniRule.OmniExtra5_2", &OmniRule::OmniExtra5_2},
    {"OmniRule.OmniExtra5_3", &OmniRule::OmniExtra5_3},
    {"OmniRule.OmniExtra5_4", &OmniRule::OmniExtra5_4},
    {"OmniRule.OmniExtra5_5", &OmniRule::OmniExtra5_5},
    {"OmniRule.Test", &OmniRule::Test},
    {"Rainbow.EasySequence1", &Rainbow::EasySequence1},
    {"Rainbow.EasySequence2", &Rainbow::EasySequence2},
    {"Rainbow.EasySequence3", &Rainbow::EasySequence3},
    {"Rainbow.EasySequence4", &Rainbow::EasySequence4},
    {"Rainbow.EasySequence5", &Rainbow::EasySequence5},
    {"Rainbow.EasySequence6", &Rainbow::EasySequence6},
    {"Rainbow.EasySequence7", &Rainbow::EasySequence7},
    {"Rainbow.EasyStarter", &Rainbow::EasyStarter},
    {"Rainbow.HardSequence1", &Rainbow::HardSequence1},
    {"Rainbow.HardSequence2", &Rainbow::HardSequence2},
    {"Rainbow.HardSequence3", &Rainbow::HardSequence3},
    {"Rainbow.HardSequence4", &Rainbow::HardSequence4},
    {"Rainbow.NormalSequence1", &Rainbow::NormalSequence1},
    {"Rainbow.NormalSequence2", &Rainbow::NormalSequence2},
    {"Rainbow.NormalSequence3", &Rainbow::NormalSequence3},
    {"Rainbow.NormalSequence4", &Rainbow::NormalSequence4},
    {"Rainbow.NormalSequence5", &Rainbow::NormalSequence5},
    {"ScreenshotsSequences.ScreenshotConcept", &ScreenshotsSequences::ScreenshotConcept},
    {"ScreenshotsSequences.ScreenshotGameOver", &ScreenshotsSequences::ScreenshotGameOver},
    {"Then.Level0Sequence2", &Then::Level0Sequence2},
    {"Then.Level0Sequence3", &Then::Level0Sequence3},
    {"Then.Level0Sequence4", &Then::Level0Sequence4},
    {"Then.Level0Sequence5", &Then::Level0Sequence5},
    {"Then.Level0Sequence6", &Then::Level0Sequence6},
    {"Then.Level0Sequence7", &Then::Level0Sequence7},
    {"Then.Level1Sequence2", &Then::Level1Sequence2},
    {"Then.Level1Sequence3", &Then::Level1Sequence3},
    {"Then.Level1Sequence4", &Then::Level1Sequence4},
    {"Then.Level1Sequence5", &Then::Level1Sequence5},
    {"Then.level1sequence6", &Then::level1sequence6},
    {"Then.Level1Sequence7", &Then::Level1Sequence7},
    {"Then.Level2Sequence2", &Then::Level2Sequence2},
    {"Then.Level2Sequence3", &Then::Level2Sequence3},
    {"Then.Level2Sequence4", &Then::Level2Sequence4},
    {"Then.level2sequence5", &Then::level2sequence5},
    {"Then.level2sequence6", &Then::level2sequence6},
}};
} // namespace

// The span owns nothing but refers to a static array, so callers may keep it for the life of the
// program. An id's index here equals its row in the table, which makes this the function to use
// when a stable order matters.
std::span<const std::string_view> RoomSequenceProviders::Providers()
{
    // The lambda is called on the spot and its result initialises the static, so the copying
    // happens on the first call only. The language guarantees that this runs once even if several
    // threads arrive together, and the const keeps the list unchanged afterwards.
    static const std::array<std::string_view, PROVIDER_COUNT> ids = []
    {
        std::array<std::string_view, PROVIDER_COUNT> names{};
        // Both arrays have PROVIDER_COUNT elements, so the table's size is also a valid bound for
        // names. Row 0, for example, puts "Colors.Level0Sequence3" into names[0].
        for (std::size_t i = 0; i < PROVIDER_TABLE.size(); ++i)
            names[i] = PROVIDER_TABLE[i].id;
        return names;
    }();
    return ids;
}

// Gives a reference to the one shared map, so no call copies it. Its iteration order is
// unspecified; walk Providers instead when the order of the ids matters. The keys are views that
// hash and compare by their characters, so text from elsewhere finds its row without sharing the
// literal's address.
const std::unordered_map<std::string_view, RoomSequenceProviderDelegate>&
RoomSequenceProviders::ProviderDelegatesByName()
{
    // Built on the first call in the same way as the id list but independently of it, so neither
    // function has to be called before the other.
    static const std::unordered_map<std::string_view, RoomSequenceProviderDelegate> byName = []
    {
        std::unordered_map<std::string_view, RoomSequenceProviderDelegate> map;
        // The ids must be unique. emplace keeps the entry already present, so a second row with
        // the same id would be ignored here and its provider could not be reached by name, while
        // Providers would still list the id twice.
        for (const ProviderEntry& entry : PROVIDER_TABLE)
            map.emplace(entry.id, entry.provider);
        return map;
    }();
    return byName;
}

// Null is the answer for an unknown id, with no log and no exception, so the caller has to test
// the result before calling it. The match is on the whole id, group prefix included:
// "Colors.NotColor" is found, "NotColor" alone is not.
RoomSequenceProviderDelegate RoomSequenceProviders::TryGetProvider(std::string_view _id)
{
    const auto& byName = ProviderDelegatesByName();
    // find leaves the map as it is, whereas operator[] would insert missing ids and is not
    // available on a const map. _id is only read during this call, so its text need not outlive
    // it.
    const auto found = byName.find(_id);
    // Returns the stored pointer without calling it. "Colors.NotColor" gives the address of
    // Colors::NotColor, and looking the same id up again gives the same address; a new generator
    // comes from calling the function, not from repeating the lookup.
    return found != byName.end() ? found->second : nullptr;
}

} // namespace Brindell::Zintar2::Levels::Generation
