// The four-line caption of what the player has in front of him in the menu: in the level carousels the
// track, the world (or the level's own title), the level number and the difficulty with one twist icon
// per modifier; in the daily carousel the daily level, its world with today's date, and the difficulty;
// in the collections the collections word, the collection and the collectible. It travels with the
// camera and its lines slide in and out as panels.
#pragma once

#include "game/frontend/Label.h"
#include "game/frontend/Section.h"

#include "brindell/Productivity/Runtime/CancelableOperation.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI
{
class Label;
}
namespace Brindell::Internationalization
{
class UITranslate;
}
namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}
namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl;

class ContextualLabel : public Engine::Component
{
  public:
    // A leaderboard's answer about the player: rank 0 or less when there is none.
    struct LeaderboardStatistics
    {
        int playerRank = 0;
        int totalPlayers = 0;
    };
    using ScoresAnswer = std::function<void(bool, LeaderboardStatistics)>;
    // Asks the games service for the player's standing on a leaderboard (store id, recurrence); without
    // one, every request is answered at once with no standing, as when signed out.
    static inline std::function<void(const std::string&, int, ScoresAnswer)> getScores;

    std::vector<MovableControl*> movableControls;
    Internationalization::UITranslate* listName = nullptr;
    Internationalization::UITranslate* listTitle = nullptr;
    Internationalization::UITranslate* itemNumber = nullptr;
    Internationalization::UITranslate* itemTitle = nullptr;
    MovableControl* listNameControl = nullptr;
    MovableControl* listTitleControl = nullptr;
    MovableControl* itemNumberControl = nullptr;
    MovableControl* itemTitleControl = nullptr;
    Engine::UI::Label* listNameText = nullptr;
    Engine::UI::Label* listTitleText = nullptr;
    Engine::UI::Label* itemNumberText = nullptr;
    Engine::UI::Label* itemTitleText = nullptr;
    // The seconds between the lines of a staggered show.
    static constexpr float STAGGER = 0.15f;

    void SetDefinitions(const Collections::Definitions::GenericDefinition* _listDefinition,
                        const Collections::Definitions::GenericDefinition* _itemDefinition, Section _section,
                        const Collections::Definitions::GenericDefinition* _sublistDefinition);
    void RefreshContent();
    void Show(Label _label);
    void Hide(Label _label);
    void HideAllLabels();
    void ShowAllLabels();
    void OnSectionEnteredCallback(Section _section);
    void RefreshRanking(const Definitions::LevelDefinition& _level);

    // ceil(rank / total * 100) in single precision; 0 players give no share (shown as the top 100).
    static int TopPercent(int _playerRank, int _totalPlayers);
    // The difficulty line's key and its icon text.
    static std::string DifficultyKey(const Definitions::LevelDefinition& _level);
    static std::string ModifierIcons(const Definitions::LevelDefinition& _level);

    const Collections::Definitions::GenericDefinition* ListDefinition() const { return listDefinition; }
    const Collections::Definitions::GenericDefinition* ItemDefinition() const { return itemDefinition; }
    Section GetSection() const { return section; }

  protected:
    void OnDestroy() override;

  private:
    void ApplyThemeColors();
    void ForEachLine(Label _label, const std::function<void(MovableControl*)>& _action);

    const Collections::Definitions::GenericDefinition* listDefinition = nullptr;
    const Collections::Definitions::GenericDefinition* sublistDefinition = nullptr;
    const Collections::Definitions::GenericDefinition* itemDefinition = nullptr;
    Section section = Section::levels;
    std::shared_ptr<Productivity::CancelableOperation<bool, LeaderboardStatistics>> cancelableOperation;
};

} // namespace Brindell::Zintar2::FrontEnd
