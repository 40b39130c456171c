/*
 * Derives one flag, mirrored, from the current language and sets every side-dependent value from
 * it, at start and again at each language change. Positions are written outright rather than
 * swapped, so applying the same direction twice changes nothing. Separately, the panel's height is
 * refitted each frame, because rows can be shown or hidden without a language change.
 */
#include "game/app/settings/SettingsRowsMirror.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::App
{
namespace
{
// Puts an element against the row's start or end, keeping its distance from that side.
void PlaceAtSide(Engine::UI::UIElement& _element, bool _right)
{
    Engine::UI::RectTransform& rect = _element.rect;
    // Only the distance counts, not its sign: 20 becomes -20 at the right and 20 again at the
    // left, however often the sides change.
    const float inset = std::abs(rect.anchoredPosition.x);
    rect.anchorMin.x = rect.anchorMax.x = _right ? 1.0f : 0.0f;
    rect.pivot.x = _right ? 1.0f : 0.0f;
    rect.anchoredPosition.x = _right ? -inset : inset;
}
} // namespace

void SettingsRowsMirror::Start()
{
    Apply();
    languageSubscription.Subscribe(Internationalization::I18n::OnCurrentLanguageChanged(),
                                   [this] { Apply(); });
}

void SettingsRowsMirror::LateUpdate()
{
    if (fittedPanel == nullptr)
        return;
    // A row is counted through its icon, whose parent is the row itself; a row without an icon
    // adds no height.
    int shown = 0;
    for (const Row& row : rows)
        if (row.icon != nullptr && row.icon->Parent() != nullptr && row.icon->Parent()->ActiveSelf())
            ++shown;
    // With rows of 100 and a padding of 28, eight rows give 856; three give 356, which a minimum
    // of 700 raises to 700.
    fittedPanel->rect.sizeDelta.y =
        std::max(minimumHeight, static_cast<float>(shown) * rowHeight + 2.0f * padding);
}

void SettingsRowsMirror::OnDestroy()
{
    languageSubscription.Reset();
}

void SettingsRowsMirror::Apply()
{
    mirrored = Internationalization::LanguageExtensions::ExIsRightToLeft(
        Internationalization::I18n::CurrentLanguage());
    for (const Row& row : rows)
    {
        if (row.icon != nullptr)
            PlaceAtSide(*row.icon, mirrored);
        if (row.control != nullptr)
        {
            PlaceAtSide(*row.control, !mirrored);
            if (row.arrow != nullptr)
                row.arrow->rect.localScale.x = mirrored ? -1.0f : 1.0f;
        }
        if (row.name != nullptr)
        {
            // The name fills the space between the icon and the control.
            Engine::UI::RectTransform& rect = row.name->rect;
            const float start = row.nameStart;
            const float end = row.nameEnd;
            rect.anchorMin = {0.0f, 0.0f};
            rect.anchorMax = {1.0f, 1.0f};
            rect.pivot = {0.5f, 0.5f};
            // The anchors span the row, so the negative width trims both rooms and the shift
            // shares them out. With 108 and 190 the name is 298 narrower and moves by -41, leaving
            // 108 at the left and 190 at the right; mirrored, it moves by 41.
            rect.sizeDelta = {-(start + end), 0.0f};
            rect.anchoredPosition = {mirrored ? (end - start) * 0.5f : (start - end) * 0.5f, 0.0f};
        }
        if (row.nameLabel != nullptr)
            row.nameLabel->alignment = mirrored ? Engine::TextAlignment::Right : Engine::TextAlignment::Left;
        if (row.toggle != nullptr)
            row.toggle->onAtRight = !mirrored;
    }
    for (Engine::UI::Label* label : readingLabels)
        if (label != nullptr)
            label->alignment = mirrored ? Engine::TextAlignment::Right : Engine::TextAlignment::Left;
}

} // namespace Brindell::Zintar2::App
