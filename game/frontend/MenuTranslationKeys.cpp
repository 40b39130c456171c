/*
 * Hands out a fixed list of translation keys as strings, covering buttons, level and world texts,
 * popups and statistics. The list is written out in the code and depends on no setting or loaded
 * content. It holds keys only, never the translated texts, and a key added to the braces is
 * returned without any further change.
 */
#include "game/frontend/MenuTranslationKeys.h"

namespace Brindell::Zintar2::FrontEnd
{

// Each call builds a new vector, so a caller may sort or extend its result without affecting the
// next one.
std::vector<std::string> MenuTranslationKeys::Keys()
{
    std::vector<std::string> keys;
    // The order written here is the order returned, and nothing removes duplicates, so a key
    // entered twice would come out twice. Spelling counts down to the case:
    // "levels.level.difficulty.Easy" and the same key with a small e are different strings. The
    // entries must all be plain literals, because the loop deduces one element type for the whole
    // list.
    for (const char* key : {"main.button.play.label",
                            "main.button.locked.label",
                            "main.button.next.label",
                            "levels.level.name",
                            "levels.level.difficulty.Easy",
                            "levels.level.difficulty.Normal",
                            "levels.level.difficulty.Hard",
                            "levels.level.rank",
                            "menu.instructions.levels",
                            "worldsaccess.item.levels",
                            "worldsaccess.item.stars",
                            "levels.world.separator.challengecontinues",
                            "levels.world.separator.locked",
                            "lockedLevelInfo.title",
                            "lockedLevelInfo.description",
                            "lockedLevelInfo.ok",
                            "trackaccess.locked.title",
                            "trackaccess.locked.description",
                            "trackaccess.locked.ok",
                            "worldsaccess.locked.title",
                            "worldsaccess.locked.description",
                            "worldsaccess.locked.ok",
                            "popup.internet.noconnection.title",
                            "popup.internet.noconnection.message",
                            "popup.internet.noconnection.button.ok.label",
                            "unknownPatternWarning.title",
                            "unknownPatternWarning.description",
                            "unknownPatternWarning.okButton",
                            "unknownPatternWarning.discardButton",
                            "landing.message.pleaseWait",
                            "stats.title",
                            "stats.stars",
                            "stats.goldCubes",
                            "stats.bestReaction",
                            "stats.bestReaction.none",
                            "stats.averageReaction",
                            "stats.playTime",
                            "stats.collectibles",
                            "stats.deaths",
                            "stats.streak",
                            "stats.streak.current",
                            "stats.unit.ms",
                            "stats.unit.minutes",
                            "stats.track.diamondsLeft"})
        keys.emplace_back(key);
    // Returned by value, so the strings belong to the caller.
    return keys;
}

} // namespace Brindell::Zintar2::FrontEnd
