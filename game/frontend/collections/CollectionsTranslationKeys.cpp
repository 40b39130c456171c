/*
 * Returns a fixed, handwritten list of text keys, so a key newly used by the section must be
 * added.
 */
#include "game/frontend/collections/CollectionsTranslationKeys.h"

namespace Brindell::Zintar2::FrontEnd
{

std::vector<std::string> CollectionsTranslationKeys::Keys()
{
    return {"collections.label", "collections.button.select.label", "collections.button.selected.label",
            "collections.button.unlock.label", "menu.instructions.collections"};
}

} // namespace Brindell::Zintar2::FrontEnd
