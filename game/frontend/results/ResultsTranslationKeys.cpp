/*
 * Holds a fixed list of translation keys and hands it out as a read-only view, so that a check can
 * walk the keys without building a screen.
 */
#include "game/frontend/results/ResultsTranslationKeys.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// The keys are repeated here as plain text, so a key that is renamed or added in a builder must be
// changed here as well. Keep the comma after each entry: two neighbouring literals without one
// would silently join into a single key.
constexpr std::string_view KEYS[] = {
    "game.gameover.continue.title",
    "game.gameover.continue.button",
    "game.gameover.remainingComplete.text",
    "game.gameover.remainingStars.text",
    "victory.money.nothanks.label",
    "continue.nogonext.label",
    "game.victory.completed.text",
    "game.gameover.gameover.text",
    "game.gameover.continue.banner",
    "victory.congrats.title",
    "victory.tapToContinue.text",
    "victory.rooms.label",
    "goldcube.congrats.title",
    "goldcube.win1.text",
    "goldcube.win2.text",
    "unlock.congrats.title",
    "unlock.description.extra.text",
    "unlock.description.challenge.text",
    "unlock.goToIt.button",
    "unlock.notNow.button",
    "victory.money.congrats.title",
    "victory.money.dailyBonus.text",
    "victory.money.purchase.text",
    "victory.money.levelCompleted.youwin.text",
    "dailyGift.info.text",
    "twistsTutorial.title",
    "twistsTutorial.okButton",
    "twistsTutorial.discardButton",
    "twistsTutorial.new.label",
    "game.twists.help.text",
    "twistedLevelTutorial.title",
    "twistedLevelTutorial.description",
    "twistedLevelTutorial.okButton",
    "twistedLevelTutorial.discardButton",
    "doubleTapTutorial.title",
    "doubleTapTutorial.description",
    "doubleTapTutorial.okButton",
    "endlevel.back.button",
    "endlevel.retry.button",
    "endlevel.next.button",
};
} // namespace

// The view points at constants that last as long as the program, so callers may keep it.
std::span<const std::string_view> ResultsTranslationKeys::Keys()
{
    return KEYS;
}

} // namespace Brindell::Zintar2::FrontEnd
