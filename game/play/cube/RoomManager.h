// One face of the game cube: its four doors, its room number, and the animations that raise the doors
// out of the face when its room is shown and sink them when it is hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/IUIElement.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/Token.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"
#include "game/play/cube/Portal.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Game
{

class RoomManager : public Engine::Component, public FrontEnd::IUIElement
{
  public:
    static constexpr float ROOM_NUMBER_ALPHA = 0.5f;

    std::vector<Portal*> portals;
    Engine::UI::WorldLabel* roomNumberText = nullptr;
    glm::vec3 hideAmount{0.0f, 0.1f, 0.0f};
    Levels::Modifiers::ITokenColorModifier* tokenColorModifier = nullptr;
    const Levels::Modifiers::IPortalModifier* portalModifier = nullptr;

    void SetDescription(std::shared_ptr<const Levels::Generation::RoomDescription> _room, int _roomNumber);
    void SetRoomNumber(int _roomNumber);
    // Every door at its room colour.
    void SetColors();
    // The door takes _color, or the room's colour for it when _color is nothing.
    void SetColor(Levels::Generation::Token _direction, Levels::Generation::Token _color);
    Portal* GetPortal(Levels::Generation::Token _direction) const;
    Engine::Sequence AnimateColorChange(Levels::Generation::Token _direction,
                                        Levels::Generation::Token _color, float _delay, float _duration);
    // Sinks all four doors (the direction is always nothing); a duration of 0 does it at once.
    void Hide(Levels::Generation::Token _direction, float _duration, float _delay);
    // Raises all four doors with the room's colours; the face turns back to the world's axes first.
    void Show(Levels::Generation::Token _direction, float _duration);
    void ShowRoomNumber();
    void ShowSolutions();
    void HideSolutions();
    void UpdateVisibility() override;

    bool IsHidden() const { return isHidden; }
    int RoomNumber() const { return roomNumber; }
    const std::shared_ptr<const Levels::Generation::RoomDescription>& Description() const
    {
        return roomDescription;
    }

    // The room number as printed: empty below 0, two digits up to 9, the plain number from 10 on.
    static std::string FormatRoomNumber(int _roomNumber);
    // How far a door of that direction moves when it sinks.
    glm::vec3 HideOffset(Levels::Generation::Token _direction) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Levels::Generation::Token RoomColor(Levels::Generation::Token _direction) const;
    void SetNumberAlpha(float _alpha);

    int roomNumber = 0;
    std::shared_ptr<const Levels::Generation::RoomDescription> roomDescription;
    Engine::Sequence hideShowSequence;
    bool isHidden = false;
};

} // namespace Brindell::Zintar2::Game
