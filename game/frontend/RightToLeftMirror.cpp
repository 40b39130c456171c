/*
 * LateUpdate compares the language's direction and the number of descendants with those last
 * applied, and returns while both match. Otherwise Apply walks the tree, recording the layout of
 * elements it has not met and placing each from its record. The root's own rect is left alone.
 */
#include "game/frontend/RightToLeftMirror.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::FrontEnd
{

Engine::UI::RectTransform RightToLeftMirror::Mirrored(const Engine::UI::RectTransform& _rect)
{
    Engine::UI::RectTransform rect = _rect;
    // The ends swap as well as flip, and both are read from _rect because rect.anchorMin is
    // already changed. Anchors 0 to 0.25 become 0.75 to 1, a pivot of 0 becomes 1 and a position
    // of 50 becomes -50.
    rect.anchorMin.x = 1.0f - _rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - _rect.anchorMin.x;
    rect.pivot.x = 1.0f - _rect.pivot.x;
    rect.anchoredPosition.x = -_rect.anchoredPosition.x;
    return rect;
}

std::size_t RightToLeftMirror::CountDescendants(const Engine::UI::UIElement& _element) const
{
    std::size_t count = 0;
    for (const auto& child : _element.Children())
        count += 1 + CountDescendants(*child);
    return count;
}

void RightToLeftMirror::Apply(Engine::UI::UIElement& _element, bool _mirrored,
                              std::unordered_set<const Engine::UI::UIElement*>& _live)
{
    for (const auto& child : _element.Children())
    {
        _live.insert(child.get());
        Engine::UI::Label* label = child->GetComponent<Engine::UI::Label>();
        auto [entry, added] = originals.try_emplace(child.get());
        if (added)
        {
            // First seen: what it was built as, the left-to-right layout.
            entry->second.rect = child->rect;
            entry->second.alignment = label != nullptr ? static_cast<int>(label->alignment) : -1;
        }
        // Starting from the record keeps a second pass from mirroring an already mirrored rect
        // back. Changes made to the rect since it was recorded are overwritten.
        const Original& original = entry->second;
        child->rect = _mirrored ? Mirrored(original.rect) : original.rect;
        if (label != nullptr && original.alignment >= 0)
        {
            auto alignment = static_cast<Engine::TextAlignment>(original.alignment);
            if (_mirrored && alignment == Engine::TextAlignment::Left)
                alignment = Engine::TextAlignment::Right;
            else if (_mirrored && alignment == Engine::TextAlignment::Right)
                alignment = Engine::TextAlignment::Left;
            label->alignment = alignment;
        }
        Apply(*child, _mirrored, _live);
    }
}

void RightToLeftMirror::LateUpdate()
{
    const bool mirrored = Internationalization::LanguageExtensions::ExIsRightToLeft(
        Internationalization::I18n::CurrentLanguage());
    const std::size_t count = CountDescendants(Element());
    if (static_cast<int>(mirrored) == appliedMirrored && count == appliedCount)
        return;
    // Elements seen before are placed from what they were built as; new ones are taken as built, and
    // those gone are forgotten.
    std::unordered_set<const Engine::UI::UIElement*> live;
    Apply(Element(), mirrored, live);
    // Records are keyed by address, so a stale one could give its layout to a new element
    // allocated at the same place.
    std::erase_if(originals, [&](const auto& _entry) { return !live.contains(_entry.first); });
    appliedMirrored = mirrored ? 1 : 0;
    appliedCount = count;
}

} // namespace Brindell::Zintar2::FrontEnd
