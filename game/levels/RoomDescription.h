// One complete room: its rule, its four doors and the ink of each rule word. It judges every swipe and
// every wait of play, lists the right and wrong answers and computes the room's time. A room is its own
// room generator: fetching it returns the very same object. Make rooms with std::make_shared.
#pragma once

#include "game/levels/DoorColors.h"
#include "game/levels/IRoomGenerator.h"
#include "game/levels/RoomRule.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomDescription : public IRoomGenerator, public std::enable_shared_from_this<RoomDescription>
{
  public:
    static constexpr float INITIAL_ROOM_TIME = 1.4f;
    static constexpr float ADDITIONAL_NOT_TIME = 0.05f;
    static constexpr float LIE_TIME = 0.1f;
    static constexpr float IMPOSSIBLE_TIME = 0.1f;
    static constexpr float NOTHING_TIME = 1.5f;

    // The rule parsed from the words, four white doors, the default ink.
    explicit RoomDescription(std::span<const Token> _tokensRule);
    RoomDescription(std::initializer_list<Token> _tokensRule)
        : RoomDescription(std::span<const Token>(_tokensRule.begin(), _tokensRule.size()))
    {
    }
    // The form room factories use: a shared rule; no doors give four white ones, no ink the default ink.
    RoomDescription(std::shared_ptr<const RoomRule> _rule,
                    std::optional<DoorColors> _doorColors = std::nullopt,
                    std::optional<std::vector<Token>> _tokenColors = std::nullopt);
    // The rule parsed from the words, four white doors, the given ink (or the default one).
    RoomDescription(std::optional<std::vector<Token>> _tokenColors, std::span<const Token> _tokensRule);

    const RoomRule& Rule() const { return *rule; }
    const std::shared_ptr<const RoomRule>& SharedRule() const { return rule; }
    const DoorColors& Doors() const { return doorColors; }
    // One entry per rule word: white plain, transparent hidden, any other token a word in that colour.
    const std::vector<Token>& TokenColors() const { return tokenColors; }
    bool IsALie() const { return rule->IsALie(); }
    int TokenCount() const { return rule->TokenCount(); }
    // The single word `nothing`, parsed from a list.
    bool IsNothingRule() const { return rule->NothingIndex() == 0 && rule->TokenCount() == 1; }

    // White for any token that is not a door.
    Token GetColorForDirection(Token _direction) const { return doorColors[_direction]; }
    // A right answer: the rule accepts it, or it is waiting (nothing) in a room where no door obeys.
    bool IsValid(Token _direction) const;
    bool IsImpossible() const;
    // In the order left, right, up, down; [nothing] when no door obeys.
    std::vector<Token> GetSolutionDirections() const;
    // Left, right, up, down that fail, then nothing unless the rule itself accepts waiting.
    std::vector<Token> GetWrongDirections() const;
    float GetRoomTime(float _timeFactor) const;
    bool HasTransparentToken() const;
    // The rule's sentence with this room's ink, in the current language.
    std::string GetSentence(Modifiers::ITokenColorModifier* _tokenColorModifier) const;

    std::shared_ptr<const RoomDescription>
    GetRoom(Maths::Randomization::SeededRandomizer _randomizer) override;
    std::shared_ptr<const RoomDescription>
    GetFutureRoom(Maths::Randomization::SeededRandomizer _randomizer) override;

  private:
    std::vector<Token> DefaultTokenColors() const;
    void Validate() const;
    bool IsGood(Token _direction) const { return rule->IsGood(_direction, GetColorForDirection(_direction)); }
    std::shared_ptr<const RoomDescription> Self();

    std::shared_ptr<const RoomRule> rule;
    DoorColors doorColors{Token::white};
    std::vector<Token> tokenColors;
    // Whether no door obeys, judged at the first question: the room generator, the timer and the
    // answers all ask, and nothing of a room changes after it is built.
    mutable std::optional<bool> impossible;
};

} // namespace Brindell::Zintar2::Levels::Generation
