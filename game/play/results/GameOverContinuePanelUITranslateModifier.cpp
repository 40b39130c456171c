/*
 * Replaces one fixed colour code in a translated text with the current theme's primary colour, and
 * returns the text unchanged when there is no theme or its id is a different one.
 */
#include "game/play/results/GameOverContinuePanelUITranslateModifier.h"

#include "game/frontend/results/MenuTheme.h"
#include "game/levels/definitions/ThemeDefinition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace Brindell::Zintar2::Game
{
namespace
{
std::string Hex(const Engine::Color& _color)
{
    // Clamping first keeps each channel to two digits, so six digits and the terminator fit the
    // buffer. A value of 0.5 becomes 127.5, rounds to 128 and prints as 80.
    const auto channel = [](float _value)
    { return static_cast<int>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(_color.r), channel(_color.g), channel(_color.b));
    return text;
}
} // namespace

std::string GameOverContinuePanelUITranslateModifier::ModifyText(const std::string& _originalText)
{
    const Definitions::ThemeDefinition* theme = FrontEnd::MenuTheme::Current();
    if (theme == nullptr || theme->Id() != WORLD_FOLLOWING_THEME_ID)
        return _originalText;
    const std::string replacement = std::string("#").append(Hex(theme->PrimaryColor()));
    const std::string_view target = EMPHASIS_COLOR;
    std::string text = _originalText;
    // The search goes on after the inserted code; otherwise a theme colour equal to the target
    // would be found again without end.
    for (std::size_t at = text.find(target); at != std::string::npos;
         at = text.find(target, at + replacement.size()))
        text.replace(at, target.size(), replacement);
    return text;
}

} // namespace Brindell::Zintar2::Game
