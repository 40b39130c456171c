// Gives the menu's elements a second place for tall windows (a phone held upright, a narrow desktop
// window): while the canvas is narrower than a wide screen's row of corner buttons, tab bar and counters,
// each listed element takes its tall place; on a wide canvas it goes back to the place it was built with.
// A sliding panel's shown and hidden places move with it.
#pragma once

#include "engine/ui/UIComponent.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Engine::UI
{
class UIElement;
}

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl;

class ShapeLayout : public Engine::UI::UIComponent
{
  public:
    // A canvas narrower than this, in canvas units, is laid out tall: a 4:3 window is 2560 units wide,
    // a square one 1920.
    static constexpr float TALL_BELOW_WIDTH = 2300.0f;
    // Kept clear at the window's edges, in canvas units.
    static constexpr float SAFE_MARGIN = 40.0f;

    struct Place
    {
        glm::vec2 anchor{0.5f, 0.5f};
        glm::vec2 position{0.0f, 0.0f};
        glm::vec2 size{0.0f, 0.0f};
        float scale = 1.0f;
        // The point of the element at its position; the anchor when not given.
        std::optional<glm::vec2> pivot;
    };

    static Place At(glm::vec2 _anchor, glm::vec2 _position, glm::vec2 _size, float _scale = 1.0f)
    {
        Place place;
        place.anchor = _anchor;
        place.position = _position;
        place.size = _size;
        place.scale = _scale;
        return place;
    }
    static bool IsTall(glm::vec2 _canvasSize) { return _canvasSize.x < TALL_BELOW_WIDTH; }
    // The canvas's size in its own units; zero without a canvas.
    static glm::vec2 CanvasSize(const Engine::UI::UIElement& _element);

    // Lists _element with its place on a tall canvas; the place it has now is its wide one. With a panel,
    // the panel's shown place is the element's and its hidden place keeps its offset from it.
    void Add(Engine::UI::UIElement& _element, const Place& _tall, MovableControl* _control = nullptr);
    // Whether the tall places are in use (false before the first frame).
    bool Tall() const { return applied.value_or(false); }

    void Update() override;

  private:
    struct Entry
    {
        Engine::UI::UIElement* element = nullptr;
        MovableControl* control = nullptr;
        Place wide;
        Place tall;
        glm::vec2 hiddenOffset{0.0f, 0.0f};
    };
    void Apply(const Entry& _entry, bool _tall) const;

    std::vector<Entry> entries;
    std::optional<bool> applied;
};

} // namespace Brindell::Zintar2::FrontEnd
