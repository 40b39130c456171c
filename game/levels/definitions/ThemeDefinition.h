// A named palette for the menus and the play scene: a background gradient and 35 named colours, each
// also found by the name of its property, as interface elements ask for them.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "engine/render/Color.h"
#include "game/levels/definitions/ColorGradient.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

// Keeps the palette private and gives it out in two ways: an accessor per colour for code that
// knows which one it wants, and GetColor for callers that hold only a property name. Values come
// in through Transfer, which covers the gradient and all the colours, or through SetBaseColors,
// which sets the gradient and a few of them. The static table behind ColorProperties links the
// names to the fields, so fields, accessors and table have to be kept in step.
class ThemeDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    // The gradient can be read only here: GetColor searches colours alone, so asking it for
    // BackgroundGradient ends in its fallback.
    const ColorGradient& BackgroundGradient() const { return backgroundGradient; }
    // This and the accessors below return references into the definition, so they must not outlive
    // it, and they show later changes made by SetBaseColors or Transfer. GetColor returns a copy,
    // which does not follow such changes. Each accessor has the same name as its entry in the
    // table, so VeilColor() and GetColor with "VeilColor" give the same value.
    const Engine::Color& VeilColor() const { return veilColor; }
    const Engine::Color& GameoverVeilColor() const { return gameoverVeilColor; }
    const Engine::Color& VictoryVeilColor() const { return victoryVeilColor; }
    const Engine::Color& ParticleColor() const { return particleColor; }
    const Engine::Color& PrimaryColor() const { return primaryColor; }
    const Engine::Color& PrimaryDarkColor() const { return primaryDarkColor; }
    const Engine::Color& MainButtonColor() const { return mainButtonColor; }
    const Engine::Color& MainButtonPressedColor() const { return mainButtonPressedColor; }
    // Only the main button has disabled colours, for its face and its text. A name built by
    // analogy, such as PlainButtonDisabledColor, is not a property and gets the fallback of
    // GetColor.
    const Engine::Color& MainButtonDisabledColor() const { return mainButtonDisabledColor; }
    const Engine::Color& MainButtonTextColor() const { return mainButtonTextColor; }
    const Engine::Color& MainButtonDisabledTextColor() const { return mainButtonDisabledTextColor; }
    const Engine::Color& DailyButtonColor() const { return dailyButtonColor; }
    const Engine::Color& DailyButtonPressedColor() const { return dailyButtonPressedColor; }
    const Engine::Color& DailyButtonIconColor() const { return dailyButtonIconColor; }
    const Engine::Color& DailyButtonTextColor() const { return dailyButtonTextColor; }
    const Engine::Color& TransparentButtonColor() const { return transparentButtonColor; }
    const Engine::Color& TransparentButtonPressedColor() const { return transparentButtonPressedColor; }
    const Engine::Color& TransparentButtonIconColor() const { return transparentButtonIconColor; }
    const Engine::Color& TransparentButtonTextColor() const { return transparentButtonTextColor; }
    const Engine::Color& PlainButtonColor() const { return plainButtonColor; }
    const Engine::Color& PlainButtonPressedColor() const { return plainButtonPressedColor; }
    const Engine::Color& PlainButtonIconColor() const { return plainButtonIconColor; }
    const Engine::Color& PlainButtonTextColor() const { return plainButtonTextColor; }
    const Engine::Color& SectionTextColor() const { return sectionTextColor; }
    const Engine::Color& SecondLineTextColor() const { return secondLineTextColor; }
    const Engine::Color& ThirdLineTextColor() const { return thirdLineTextColor; }
    const Engine::Color& LastLineTextColor() const { return lastLineTextColor; }
    const Engine::Color& SubsectionButtonColor() const { return subsectionButtonColor; }
    const Engine::Color& SubsectionButtonPressedColor() const { return subsectionButtonPressedColor; }
    const Engine::Color& SubsectionIndicatorColor() const { return subsectionIndicatorColor; }
    const Engine::Color& SubsectionBackgroundColor() const { return subsectionBackgroundColor; }
    const Engine::Color& SubsectionIconColor() const { return subsectionIconColor; }
    const Engine::Color& SubsectionTextColor() const { return subsectionTextColor; }
    const Engine::Color& StarColor() const { return starColor; }
    const Engine::Color& LandscapeTransparentButtonColor() const { return landscapeTransparentButtonColor; }

    // The colour property of that exact name; magenta, logged, for a name that is none.
    Engine::Color GetColor(std::string_view _propertyName) const;
    // The names of the colour properties, sorted.
    static std::vector<std::string> GetColorsList();
    // The colour properties in declaration order.
    static const std::vector<std::pair<std::string_view, Engine::Color ThemeDefinition::*>>&
    ColorProperties();
    // The last argument becomes the text colour of the main button only; section, line and
    // subsection texts are left alone. Call it after Transfer if it should override loaded values,
    // since loading goes through the same fields.
    void SetBaseColors(const ColorGradient& _gradient, const Engine::Color& _veil,
                       const Engine::Color& _particle, const Engine::Color& _mainButton,
                       const Engine::Color& _text);

    // Handles the base definition's fields first, then the gradient, then the colours in table
    // order.
    void Transfer(Engine::AssetFields& _fields);

  private:
    // Has no entry in the colour table, so Transfer names it explicitly.
    ColorGradient backgroundGradient;
    // From here on, each field name is its property name with the first letter in lower case.
    // Transfer relies on that rule to form the storage keys, so a field that broke it would be
    // stored under a key other than its own name.
    Engine::Color veilColor;
    Engine::Color gameoverVeilColor;
    Engine::Color victoryVeilColor;
    Engine::Color particleColor;
    Engine::Color primaryColor;
    Engine::Color primaryDarkColor;
    Engine::Color mainButtonColor;
    Engine::Color mainButtonPressedColor;
    Engine::Color mainButtonDisabledColor;
    Engine::Color mainButtonTextColor;
    Engine::Color mainButtonDisabledTextColor;
    Engine::Color dailyButtonColor;
    Engine::Color dailyButtonPressedColor;
    Engine::Color dailyButtonIconColor;
    Engine::Color dailyButtonTextColor;
    Engine::Color transparentButtonColor;
    Engine::Color transparentButtonPressedColor;
    Engine::Color transparentButtonIconColor;
    Engine::Color transparentButtonTextColor;
    Engine::Color plainButtonColor;
    Engine::Color plainButtonPressedColor;
    Engine::Color plainButtonIconColor;
    Engine::Color plainButtonTextColor;
    Engine::Color sectionTextColor;
    Engine::Color secondLineTextColor;
    Engine::Color thirdLineTextColor;
    Engine::Color lastLineTextColor;
    Engine::Color subsectionButtonColor;
    Engine::Color subsectionButtonPressedColor;
    Engine::Color subsectionIndicatorColor;
    Engine::Color subsectionBackgroundColor;
    Engine::Color subsectionIconColor;
    Engine::Color subsectionTextColor;
    Engine::Color starColor;
    // A further colour needs a field here, an accessor and an entry in the table of
    // ColorProperties; the lookup, the sorted list and the storage then pick it up without
    // changes.
    Engine::Color landscapeTransparentButtonColor;
};

} // namespace Brindell::Zintar2::Definitions
