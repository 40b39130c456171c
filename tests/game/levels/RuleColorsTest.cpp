/*
 * Checks which colour or material GlobalSettings hands out for normal and colour-blind play. Each
 * test fills the public tables and material pointers of a settings object directly and then asks
 * the getters, so the expected values follow from the entries written a few lines earlier. Lookups
 * that find nothing still have to give something drawable: white for a colour, a built-in material
 * for a portal or halo.
 */
#include "game/levels/Token.h"
#include "game/levels/settings/GlobalSettings.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Settings::ColorName;
using Brindell::Zintar2::Settings::GlobalSettings;
using Engine::Color;

TEST(RuleColors, ColourBlindLookupsFallBackToTheNormalTableThenWhite)
{
    GlobalSettings settings;
    const Color red{1, 0, 0, 1};
    const Color darkRed{0.5f, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color orange{1, 0.5f, 0, 1};
    // Red is listed twice with different colours. The lookup for plain red must give the first
    // entry, so the order of this table matters.
    settings.tokenColors = {{Token::red, red}, {Token::blue, blue}, {Token::red, orange}};
    settings.colorblindTokenColors = {{Token::red, darkRed}};
    settings.gameColors = {{ColorName::DailyOrange, orange}, {ColorName::DailyOrange, red}};

    struct Case
    {
        Token token;
        bool colorblind;
        Color expected;
    };
    // Blue has no colour-blind entry and so takes its normal colour, while up and green are in
    // neither table and end as white.
    const std::vector<Case> cases = {
        {Token::red, false, red},           {Token::red, true, darkRed},          {Token::blue, true, blue},
        {Token::up, false, Color::White()}, {Token::green, true, Color::White()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings.GetColorFor(c.token, c.colorblind), c.expected) << static_cast<int>(c.token);
    // DailyOrange is also a duplicate key, and again the first entry wins.
    EXPECT_EQ(settings.GetColorFor(ColorName::DailyOrange), orange);
    EXPECT_EQ(settings.GetColorFor(ColorName::Primary), Color::White());
}

TEST(RuleColors, PortalMaterialsFollowTheColourBlindSwitch)
{
    GlobalSettings settings;
    settings.portalMaterial = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "portal");
    settings.colorblindPortalMaterial =
        std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "portalCb");
    settings.haloMaterial = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "halo");
    settings.colorblindHaloMaterial = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, "haloCb");
    EXPECT_EQ(settings.GetPortalMaterial(false)->Name(), "portal");
    EXPECT_EQ(settings.GetPortalMaterial(true)->Name(), "portalCb");
    EXPECT_EQ(settings.GetHaloMaterial(false)->Name(), "halo");
    EXPECT_EQ(settings.GetHaloMaterial(true)->Name(), "haloCb");

    // Without authored materials the game's own are used, still apart for colour-blind play.
    GlobalSettings plain;
    EXPECT_EQ(plain.GetPortalMaterial(false)->Name(), "Portal");
    EXPECT_EQ(plain.GetPortalMaterial(true)->Name(), "PortalColorblind");
    EXPECT_EQ(plain.GetHaloMaterial(false)->Name(), "Halo");
    EXPECT_EQ(plain.GetHaloMaterial(true)->Name(), "HaloColorblind");
    // The two portals must differ in more than their name: the colour-blind one has a stripe value
    // above zero.
    EXPECT_GT(plain.GetPortalMaterial(true)->GetFloat("_Stripes"), 0.0f);
}
