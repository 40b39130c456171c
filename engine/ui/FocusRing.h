// The ring of four bars that stands just outside a button while it has the keyboard's focus.
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UIElement.h"

namespace Engine::UI
{

// Adds the ring to _button as its child "Focus", hidden until the focus comes; _thickness is each bar's
// width in canvas units, and the ring stands that far outside the button.
void AddFocusRing(UIElement& _button, float _thickness, Color _color = Color::White());

} // namespace Engine::UI
