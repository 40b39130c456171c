// Theme colours by property name, and their storage.
#include "game/levels/definitions/ThemeDefinition.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/definitions/ContentFields.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

// One table pairs each colour's property name with a pointer to its member, and the lookup by
// name, the list of names and the storage all walk that table instead of naming the colours again.
// A colour missing from it could be neither found by name nor stored, even if it had a field and
// an accessor. The background gradient is not a colour, so it stays outside the table and is
// stored by its own line.
const std::vector<std::pair<std::string_view, Engine::Color ThemeDefinition::*>>&
ThemeDefinition::ColorProperties()
{
    // Built on the first call and shared by all themes: the entries hold pointers to members, not
    // colours, so they need an instance to give a value. The names view string literals, which
    // live as long as the program, so the returned reference and its views stay valid.
    static const std::vector<std::pair<std::string_view, Engine::Color ThemeDefinition::*>> properties = {
        {"VeilColor", &ThemeDefinition::veilColor},
        {"GameoverVeilColor", &ThemeDefinition::gameoverVeilColor},
        {"VictoryVeilColor", &ThemeDefinition::victoryVeilColor},
        {"ParticleColor", &ThemeDefinition::particleColor},
        {"PrimaryColor", &ThemeDefinition::primaryColor},
        {"PrimaryDarkColor", &ThemeDefinition::primaryDarkColor},
        {"MainButtonColor", &ThemeDefinition::mainButtonColor},
        {"MainButtonPressedColor", &ThemeDefinition::mainButtonPressedColor},
        {"MainButtonDisabledColor", &ThemeDefinition::mainButtonDisabledColor},
        {"MainButtonTextColor", &ThemeDefinition::mainButtonTextColor},
        {"MainButtonDisabledTextColor", &ThemeDefinition::mainButtonDisabledTextColor},
        {"DailyButtonColor", &ThemeDefinition::dailyButtonColor},
        {"DailyButtonPressedColor", &ThemeDefinition::dailyButtonPressedColor},
        {"DailyButtonIconColor", &ThemeDefinition::dailyButtonIconColor},
        {"DailyButtonTextColor", &ThemeDefinition::dailyButtonTextColor},
        {"TransparentButtonColor", &ThemeDefinition::transparentButtonColor},
        {"TransparentButtonPressedColor", &ThemeDefinition::transparentButtonPressedColor},
        {"TransparentButtonIconColor", &ThemeDefinition::transparentButtonIconColor},
        {"TransparentButtonTextColor", &ThemeDefinition::transparentButtonTextColor},
        {"PlainButtonColor", &ThemeDefinition::plainButtonColor},
        {"PlainButtonPressedColor", &ThemeDefinition::plainButtonPressedColor},
        {"PlainButtonIconColor", &ThemeDefinition::plainButtonIconColor},
        {"PlainButtonTextColor", &ThemeDefinition::plainButtonTextColor},
        {"SectionTextColor", &ThemeDefinition::sectionTextColor},
        {"SecondLineTextColor", &ThemeDefinition::secondLineTextColor},
        {"ThirdLineTextColor", &ThemeDefinition::thirdLineTextColor},
        {"LastLineTextColor", &ThemeDefinition::lastLineTextColor},
        {"SubsectionButtonColor", &ThemeDefinition::subsectionButtonColor},
        {"SubsectionButtonPressedColor", &ThemeDefinition::subsectionButtonPressedColor},
        {"SubsectionIndicatorColor", &ThemeDefinition::subsectionIndicatorColor},
        {"SubsectionBackgroundColor", &ThemeDefinition::subsectionBackgroundColor},
        {"SubsectionIconColor", &ThemeDefinition::subsectionIconColor},
        {"SubsectionTextColor", &ThemeDefinition::subsectionTextColor},
        {"StarColor", &ThemeDefinition::starColor},
        {"LandscapeTransparentButtonColor", &ThemeDefinition::landscapeTransparentButtonColor},
    };
    return properties;
}

Engine::Color ThemeDefinition::GetColor(std::string_view _propertyName) const
{
    // The match is exact, including case: StarColor is found, starColor is not, although the
    // latter is the name used in storage.
    for (const auto& [name, member] : ColorProperties())
        if (name == _propertyName)
            return this->*member;
    // The condition is the constant true, so the assertion fails whenever the loop found no match;
    // the return after it still gives the caller a visible colour.
    DebugTools::Assert::IsFalse(true, "Unable to find a color property named {0}", _propertyName);
    return {1.0f, 0.0f, 1.0f, 1.0f};
}

std::vector<std::string> ThemeDefinition::GetColorsList()
{
    std::vector<std::string> names;
    for (const auto& [name, member] : ColorProperties())
        names.emplace_back(name);
    // Sorts the copied names, so the table keeps its own order: the list starts with
    // DailyButtonColor, while the table starts with VeilColor.
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces the gradient and four colours; the other 31 keep their values, including the pressed
// and disabled variants of the main button.
void ThemeDefinition::SetBaseColors(const ColorGradient& _gradient, const Engine::Color& _veil,
                                    const Engine::Color& _particle, const Engine::Color& _mainButton,
                                    const Engine::Color& _text)
{
    backgroundGradient = _gradient;
    veilColor = _veil;
    particleColor = _particle;
    mainButtonColor = _mainButton;
    mainButtonTextColor = _text;
}

void ThemeDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("backgroundGradient", backgroundGradient);
    // The storage keys derive from the property names, so renaming an entry in the table also
    // changes the key under which its colour is stored.
    for (const auto& [name, member] : ColorProperties())
    {
        // Stored under the field name, which starts in lower case.
        std::string field(name);
        // Shifts an ASCII capital to lower case: V is 21 after A, and 21 after a is v, so
        // VeilColor becomes veilColor. This needs each name in the table to be non-empty and to
        // start with A to Z.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        ContentFields::Color(_fields, field, this->*member);
    }
}

} // namespace Brindell::Zintar2::Definitions
