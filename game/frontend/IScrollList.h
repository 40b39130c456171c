// What the menu controller sees of the carousel of the current section.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class IScrollList
{
  public:
    virtual ~IScrollList() = default;
    virtual void Scroll(glm::vec2 _delta) = 0;
    virtual void AutoScroll(glm::vec2 _speed, float _friction) = 0;
    virtual glm::vec3 StartBoundary() const = 0;
    virtual glm::vec3 EndBoundary() const = 0;
    virtual bool IsScrolling() const = 0;
    virtual void HideSelectionIndicator(bool _instant) = 0;
    virtual void ShowSelectionIndicator() = 0;
    virtual void CloseSelectionIndicator() = 0;
    virtual void OpenSelectionIndicator() = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
