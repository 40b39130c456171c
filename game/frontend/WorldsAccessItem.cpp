/*
 * Fills one entry of the world picker from its world definition. Init stores the world, sets the
 * texts and runs the progress, selection and lock steps; these can be called again on their own to
 * refresh the entry without touching its name or click handling. A press of the button goes out
 * through OnClicked with the stored world. The widgets are optional, and a null one is skipped.
 */
#include "game/frontend/WorldsAccessItem.h"

#include "brindell/GameObjects/Runtime-Extensions/ColorExtensions.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

int WorldsAccessItem::CompletionPercent(int _collected, int _total)
{
    if (_total <= 0)
        return 0;
    // The cast drops the fraction: 2 of 3 gives 66, and 199 of 200 gives 99, not 100.
    return static_cast<int>(static_cast<float>(_collected) / static_cast<float>(_total) * 100.0f);
}

void WorldsAccessItem::Init(const Definitions::WorldDefinition* _world, bool _selected)
{
    // A null world is stored too, which makes UpdateProgress and UpdateLockStatus do nothing; the
    // widgets keep what they last showed.
    worldDefinition = _world;
    if (_world == nullptr)
        return;
    if (titleTranslate != nullptr)
        titleTranslate->UpdateKey(_world->I18nKey());
    const auto& levels = _world->LevelDefinitions();
    // front and back need at least one level, so a world without levels leaves the text as it was.
    if (levelsTranslate != nullptr && !levels.empty())
        levelsTranslate->UpdateKeyAndValues("worldsaccess.item.levels",
                                            {"FIRST", std::to_string(levels.front()->GlobalOrderInTrack()),
                                             "LAST", std::to_string(levels.back()->GlobalOrderInTrack())});
    UpdateProgress();
    Select(_selected);
    UpdateLockStatus();
    if (goldCubeIndicator != nullptr)
        goldCubeIndicator->SetActive(IsGoldCubeVisible());
    if (button != nullptr)
    {
        // Dropping the former subscription first keeps one press from raising OnClicked twice
        // after a repeated Init.
        button->onClick.Unsubscribe(clickSubscription);
        clickSubscription = button->onClick.Subscribe([this] { OnClicked.Raise(worldDefinition); });
    }
}

void WorldsAccessItem::OnDestroy()
{
    // The click callback captures this, so it must leave the button before the entry is gone.
    if (button != nullptr)
        button->onClick.Unsubscribe(clickSubscription);
    OnClicked.Clear();
}

void WorldsAccessItem::UpdateProgress()
{
    if (worldDefinition == nullptr)
        return;
    const int collected = worldDefinition->CollectedStars();
    const int total = worldDefinition->TotalStars();
    // The bar takes the unrounded ratio and the text below the whole percent; a total of zero
    // gives 0 in both.
    if (worldCompletion != nullptr)
        worldCompletion->fillAmount =
            total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f;
    if (worldCompletionText != nullptr)
        worldCompletionText->SetText(std::to_string(CompletionPercent(collected, total)) + "%");
    if (starProgress != nullptr)
        starProgress->UpdateWithValues({"STARS", std::to_string(collected), "TOTAL", std::to_string(total)});
    if (goldCubeIndicatorText != nullptr)
        goldCubeIndicatorText->SetText(std::to_string(worldDefinition->CollectedGoldCubes()));
}

void WorldsAccessItem::UpdateLockStatus()
{
    if (worldDefinition == nullptr)
        return;
    const bool unlocked = worldDefinition->Unlocked();
    if (progressContainer != nullptr)
        progressContainer->SetActive(unlocked);
    if (lockContainer != nullptr)
        lockContainer->SetActive(!unlocked);
    const Definitions::ThemeDefinition* theme = worldDefinition->Theme();
    if (theme == nullptr)
        return;
    const auto& keys = theme->BackgroundGradient().colorKeys;
    // The first two gradient keys colour the two images. A single key serves both, and without
    // keys both start from white.
    const Engine::Color first = !keys.empty() ? keys.front().color : Engine::Color::White();
    const Engine::Color second = keys.size() > 1 ? keys[1].color : first;
    // A locked world shows its own theme colours turned to grey.
    auto shade = [unlocked](const Engine::Color& _color)
    { return unlocked ? _color : GameObjects::ColorExtensions::ExGrayscale(_color); };
    if (themeImageEnd != nullptr)
        themeImageEnd->color = shade(first);
    if (themeImage != nullptr)
        themeImage->color = shade(second);
}

void WorldsAccessItem::Select(bool _selected)
{
    if (selectedIndicator != nullptr)
        selectedIndicator->SetActive(_selected);
}

} // namespace Brindell::Zintar2::FrontEnd
