/*
 * Builds the two countdown displays in code, each in the same order. The visible elements go under
 * the given UI parent, while the timer component gets an object of its own under _host. The timer
 * is then handed plain pointers to the labels and clock hands it drives, and is refreshed once
 * they are all set.
 */
#include "game/frontend/DailyTimersBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/RightToLeftMirror.h"
#include "game/levels/daily/DailyLevelTimer.h"
#include "game/levels/daily/DailyRewardTimer.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using W = MenuWidgets;
using Engine::TextAlignment;
using Engine::UI::UIElement;

constexpr Engine::Color TIME_COLOR{1.0f, 0.84f, 0.3f, 1.0f};

// A hand of the clock: a picture as large as the dial, turned about its centre.
Engine::UI::RadialImage& Hand(UIElement& _clock, const char* _name, const char* _sprite)
{
    // Each hand stretches over the whole clock, so both turn about the same centre, and neither
    // takes pointer hits.
    UIElement& element = _clock.AddChild(_name);
    element.rect.Stretch();
    auto& hand = element.AddComponent<Engine::UI::RadialImage>();
    hand.sprite = Engine::UI::SpriteLibrary::Get(_sprite);
    hand.preserveAspect = true;
    hand.raycastTarget = false;
    return hand;
}
} // namespace

DailyTimersBuilder::LevelTimer DailyTimersBuilder::BuildLevelTimer(Engine::GameObject& _host,
                                                                   UIElement& _screens,
                                                                   const LevelsManager& _dailyLevels,
                                                                   glm::vec2 _position)
{
    UIElement& panel = W::Place(_screens, "DailyTimer", {0.5f, 1.0f}, _position, {600.0f, 170.0f});
    W::Panel(panel, MenuWidgets::SHADE).raycastTarget = false;
    // Right-to-left languages read the panel from the right: the time first, then the date and the clock.
    panel.AddComponent<RightToLeftMirror>();

    Engine::GameObject* object = Engine::GameObject::Create("DailyTimer", &_host);
    auto* timer = object->AddComponent<Daily::DailyLevelTimer>();
    // The timer keeps the address of the list, so _dailyLevels has to outlive it.
    timer->dailyLevelsManager = &_dailyLevels;

    // Offsets and widths along the panel go together: 24 + 128 = 152 leaves 18 before the calendar
    // at 170, and 170 + 112 = 282 leaves 22 before the texts at 304, which end at 580 of 600.
    // Widening one part means moving those after it.
    UIElement& clock = W::Place(panel, "Clock", {0.0f, 0.5f}, {24.0f, 0.0f}, {128.0f, 128.0f});
    W::Picture(clock, "daily_clock");
    timer->hoursImage = &Hand(clock, "Hours", "daily_clock_hour");
    timer->minutesImage = &Hand(clock, "Minutes", "daily_clock_minute");

    UIElement& calendar = W::Place(panel, "Calendar", {0.0f, 0.5f}, {170.0f, 0.0f}, {112.0f, 128.0f});
    W::Picture(calendar, "daily_calendar");
    // Month and day fill the page's height exactly: 8 + 34 + 78 + 8 = 128.
    UIElement& month = W::Place(calendar, "Month", {0.5f, 1.0f}, {0.0f, -8.0f}, {104.0f, 34.0f});
    timer->monthText = &W::Text(month, 28.0f, W::LIGHT_TEXT, TextAlignment::Center);
    W::FitWidth(*timer->monthText);
    UIElement& day = W::Place(calendar, "Day", {0.5f, 0.0f}, {0.0f, 8.0f}, {104.0f, 78.0f});
    timer->daysText = &W::Text(day, 64.0f, W::DARK_TEXT, TextAlignment::Center);

    // Caption and time share the panel's height in the same way: 22 + 52 + 74 + 22 = 170.
    UIElement& caption = W::Place(panel, "Caption", {0.0f, 1.0f}, {304.0f, -22.0f}, {276.0f, 52.0f});
    W::Translated(caption, "daily.timer.label", 38.0f, W::LIGHT_TEXT, TextAlignment::Left);
    // The Label must already be on the element, put there by the call above, since the pointer is
    // dereferenced unchecked.
    W::FitWidth(*caption.GetComponent<Engine::UI::Label>());
    UIElement& time = W::Place(panel, "Time", {0.0f, 0.0f}, {304.0f, 22.0f}, {276.0f, 74.0f});
    timer->remainingTimeText = &W::Text(time, 66.0f, TIME_COLOR, TextAlignment::Left);
    W::FitWidth(*timer->remainingTimeText);

    // Refreshing last gives the timer all its images and labels to work with.
    timer->Refresh();
    return {timer, W::Slide(_host, panel, {0.0f, 300.0f})};
}

Daily::DailyRewardTimer* DailyTimersBuilder::BuildRewardTimer(Engine::GameObject& _host, UIElement& _parent,
                                                              glm::vec2 _position)
{
    // Of the line's height of 130 the caption takes 52 from the top and the time 72 from the
    // bottom, which leaves 6 between them.
    UIElement& line = W::Place(_parent, "NextGift", {0.5f, 0.5f}, _position, {900.0f, 130.0f});
    UIElement& caption = W::Place(line, "Caption", {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 52.0f});
    W::Translated(caption, "dailyGift.timer.label", 40.0f, {1.0f, 1.0f, 1.0f, 0.8f}, TextAlignment::Center);
    W::FitWidth(*caption.GetComponent<Engine::UI::Label>());
    UIElement& time = W::Place(line, "Time", {0.5f, 0.0f}, {0.0f, 0.0f}, {900.0f, 72.0f});
    auto* timer =
        Engine::GameObject::Create("NextGiftTimer", &_host)->AddComponent<Daily::DailyRewardTimer>();
    timer->remainingTimeText = &W::Text(time, 60.0f, TIME_COLOR, TextAlignment::Center);
    // The label has to be assigned before this first refresh.
    timer->Refresh();
    return timer;
}

} // namespace Brindell::Zintar2::FrontEnd
