// A swipe between two sections of the menu: in currentSection, a swipe in swipeDirection goes to nexSection.
#pragma once

#include "game/frontend/Section.h"

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"

namespace Brindell::Zintar2::FrontEnd
{

struct SectionLink
{
    Section currentSection = Section::landing;
    Section nexSection = Section::landing;
    UI::EventSystems::SwipeDirection swipeDirection = UI::EventSystems::SwipeDirection::Up;
};

} // namespace Brindell::Zintar2::FrontEnd
