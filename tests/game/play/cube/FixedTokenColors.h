// A level colour mapping for tests: each token drawn in the colour a function gives, the same on doors
// and in sentences.
#pragma once

#include "engine/render/Color.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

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
