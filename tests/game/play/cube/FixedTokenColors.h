// A level colour mapping for tests: each token drawn in the colour a function gives, the same on doors
// and in sentences. Pure colours, and the channels of a pixel read back, for tests that tell the doors
// apart on screen.
#pragma once

#include "engine/render/Color.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class FixedTokenColors : public Brindell::Zintar2::Levels::Modifiers::ITokenColorModifier
{
  public:
    using Token = Brindell::Zintar2::Levels::Generation::Token;

    explicit FixedTokenColors(std::function<Engine::Color(Token)> _colorOf) : colorOf(std::move(_colorOf)) {}

    const std::string& Id() const override { return id; }
    void Init(const Brindell::Zintar2::Definitions::LevelDefinition*,
              const Brindell::Zintar2::Definitions::AbstractCombinedLevelModifierDefinition*) override
    {
    }
    Engine::Color RemapTokenColorValue(Token _color, std::optional<Token>) override
    {
        return colorOf(_color);
    }

  private:
    std::function<Engine::Color(Token)> colorOf;
    std::string id = "fixedTokenColors";
};

// Pure colours, so that a door's pixels tell which door they belong to.
inline Engine::Color PureTokenColor(FixedTokenColors::Token _color)
{
    using Token = FixedTokenColors::Token;
    switch (_color)
    {
    case Token::red:
        return {1.0f, 0.0f, 0.0f, 1.0f};
    case Token::blue:
        return {0.0f, 0.0f, 1.0f, 1.0f};
    case Token::green:
        return {0.0f, 1.0f, 0.0f, 1.0f};
    case Token::transparent:
        return {0.0f, 0.0f, 0.0f, 0.0f};
    default:
        return {1.0f, 1.0f, 0.0f, 1.0f};
    }
}

// One channel of a pixel read back as 0xRRGGBBAA: 24 is red, 16 green, 8 blue.
inline int PixelChannel(std::uint32_t _rgba, int _shift)
{
    return static_cast<int>((_rgba >> _shift) & 0xFF);
}
