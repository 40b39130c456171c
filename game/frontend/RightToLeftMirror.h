// Mirrors an element's contents left to right while the current language is written right to left: every
// descendant's place across its parent and every label's alignment, again at each language change and for
// descendants added later (tabs made as their tracks appear). Left-to-right languages see the layout as
// built.
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

#include <unordered_map>
#include <unordered_set>

namespace Engine::UI
{
class UIElement;
}

namespace Brindell::Zintar2::FrontEnd
{

class RightToLeftMirror : public Engine::UI::UIComponent
{
  public:
    // The placement an element has when mirrored: across its parent, the other way round.
    static Engine::UI::RectTransform Mirrored(const Engine::UI::RectTransform& _rect);

    void LateUpdate() override;

  private:
    struct Original
    {
        Engine::UI::RectTransform rect;
        int alignment = -1; // a label's alignment, -1 for none
    };
    void Apply(Engine::UI::UIElement& _element, bool _mirrored,
               std::unordered_set<const Engine::UI::UIElement*>& _live);
    std::size_t CountDescendants(const Engine::UI::UIElement& _element) const;

    std::unordered_map<Engine::UI::UIElement*, Original> originals;
    int appliedMirrored = -1;
    std::size_t appliedCount = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
