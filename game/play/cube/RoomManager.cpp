/*
 * Drives one face through a hidden and a shown state, moving its doors, recolouring them and
 * fading its number together in one linked sequence. Door colours come from the room description
 * unless a caller passes another token, and doors are found by direction, so a face with a missing
 * door still works. Hide and Show move the doors by equal and opposite relative offsets, and the
 * isHidden flag decides which of them may run. The description should be set before colours are
 * applied or Show is called, because both read it. The room number also obeys the visibility
 * manager, with which the face is registered while enabled.
 */
#include "game/play/cube/RoomManager.h"

#include "engine/tween/Tweens.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/TokenExtensions.h"

#include <array>
#include <cstdio>

namespace Brindell::Zintar2::Game
{

using FrontEnd::UIElements;
using FrontEnd::UIElementsVisibilityManager;
using Levels::Generation::Token;
using Levels::Generation::TokenExtensions;

namespace
{
// The orders the doors are walked in by the face's animations.
constexpr std::array<Token, 4> kMoveOrder = {Token::up, Token::down, Token::left, Token::right};
// Separate from kMoveOrder: it sets the order in which door colours are written or their tweens
// inserted.
constexpr std::array<Token, 4> kColorOrder = {Token::up, Token::down, Token::right, Token::left};
} // namespace

void RoomManager::OnEnable()
{
    // The manager is handed this object itself, so OnDisable has to take it out again.
    UIElementsVisibilityManager::RegisterElement(*this);
}

void RoomManager::OnDisable()
{
    UIElementsVisibilityManager::UnregisterElement(*this);
}

// Stores the room and refreshes the number only. The doors keep their present colours until
// SetColors or Show runs.
void RoomManager::SetDescription(std::shared_ptr<const Levels::Generation::RoomDescription> _room,
                                 int _roomNumber)
{
    roomDescription = std::move(_room);
    SetRoomNumber(_roomNumber);
}

std::string RoomManager::FormatRoomNumber(int _roomNumber)
{
    if (_roomNumber < 0)
        return {};
    // Room for the longest non-negative 32-bit int, ten digits and the terminator. The format pads
    // but does not cut: 7 gives "07" and 123 gives "123".
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", _roomNumber);
    return text;
}

void RoomManager::SetRoomNumber(int _roomNumber)
{
    roomNumber = _roomNumber;
    if (roomNumberText != nullptr)
        roomNumberText->SetText(FormatRoomNumber(_roomNumber));
}

Token RoomManager::RoomColor(Token _direction) const
{
    // A face without a description treats its doors as white.
    return roomDescription != nullptr ? roomDescription->GetColorForDirection(_direction) : Token::white;
}

void RoomManager::SetColors()
{
    // Token::nothing makes SetColor look up the room's own colour for that door.
    for (Token direction : kColorOrder)
        SetColor(direction, Token::nothing);
}

void RoomManager::SetColor(Token _direction, Token _color)
{
    Portal* portal = GetPortal(_direction);
    if (portal == nullptr)
        return;
    portal->SetColor(_color == Token::nothing ? RoomColor(_direction) : _color, tokenColorModifier,
                     portalModifier);
}

// Returns the first door with that direction, skipping null entries, or null when there is none.
// Callers have to test the result.
Portal* RoomManager::GetPortal(Token _direction) const
{
    for (Portal* portal : portals)
        if (portal != nullptr && portal->Direction() == _direction)
            return portal;
    return nullptr;
}

// Returns a default sequence when the door is missing, which is why Hide and Show check IsActive
// before inserting it.
Engine::Sequence RoomManager::AnimateColorChange(Token _direction, Token _color, float _delay,
                                                 float _duration)
{
    Portal* portal = GetPortal(_direction);
    if (portal == nullptr)
        return {};
    const Token target = _color == Token::nothing ? RoomColor(_direction) : _color;
    // The rainbow flag comes from the room's colour, not from the target, so a rainbow door fading
    // to transparent still animates as a rainbow one.
    return portal->AnimateColor(target, tokenColorModifier, portalModifier, _delay, _duration,
                                RoomColor(_direction) == Token::rainbow);
}

// Adds a tenth of the direction's vector to hideAmount. With the default amount and a vector of
// (1, 0, 0) this gives (0.1, 0.1, 0); Hide subtracts it and Show adds it back.
glm::vec3 RoomManager::HideOffset(Token _direction) const
{
    return hideAmount + 0.1f * TokenExtensions::ExtGetOrientationVector(_direction);
}

void RoomManager::SetNumberAlpha(float _alpha)
{
    if (roomNumberText != nullptr)
        roomNumberText->SetAlpha(_alpha);
}

void RoomManager::Hide(Token, float _duration, float _delay)
{
    // Sinking is relative, so a second run on a hidden face would push the doors one more offset
    // away and a single Show could not bring them back.
    if (isHidden)
        return;
    // Arrows are reset at once, even when the doors wait for _delay.
    for (Portal* portal : portals)
        if (portal != nullptr && portal->Arrow() != nullptr)
            portal->Arrow()->Reset();
    hideShowSequence = Engine::Tweens::NewSequence();
    hideShowSequence.SetLink(this);

    // The immediate path ignores _delay and leaves the face in the same end state as the animated
    // one.
    if (_duration == 0.0f)
    {
        for (Token direction : kMoveOrder)
            if (Portal* portal = GetPortal(direction))
            {
                Engine::Transform& door = portal->GetTransform();
                door.SetLocalPosition(door.GetLocalPosition() - HideOffset(direction));
            }
        for (Token direction : kColorOrder)
            SetColor(direction, Token::transparent);
        SetNumberAlpha(0.0f);
        isHidden = true;
        return;
    }

    // SetRelative makes the negative offset a displacement from where the door stands, not a
    // target position.
    for (Token direction : kMoveOrder)
        if (Portal* portal = GetPortal(direction))
            hideShowSequence.Insert(
                _delay, Engine::Tweens::LocalMove(portal->GetTransform(), -HideOffset(direction), _duration)
                            .SetRelative());
    for (Token direction : kColorOrder)
    {
        // The inner delay is 0 because the outer Insert already applies _delay; passing it twice
        // would make the colours lag behind the doors.
        Engine::Sequence change = AnimateColorChange(direction, Token::transparent, 0.0f, _duration);
        if (change.IsActive())
            hideShowSequence.Insert(_delay, change);
    }
    hideShowSequence.Insert(_delay,
                            Engine::Tweens::To<float>(
                                [this] { return roomNumberText != nullptr ? roomNumberText->Alpha() : 0.0f; },
                                [this](float _alpha) { SetNumberAlpha(_alpha); }, 0.0f, _duration));
    // AnimateColor leaves the stored colour token alone, so the final tokens are written here.
    // isHidden also turns true only now, so Show does nothing while the doors are still sinking.
    hideShowSequence.OnComplete(
        [this]
        {
            for (Token direction : kColorOrder)
                SetColor(direction, Token::transparent);
            isHidden = true;
        });
}

void RoomManager::Show(Token, float _duration)
{
    if (!isHidden)
        return;
    // The doors stand on the world's sides whatever attitude the cube turned the face to.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hideShowSequence.Kill(true);
    hideShowSequence = Engine::Tweens::NewSequence();
    hideShowSequence.SetLink(this);
    // The opposite of the move in Hide, so the doors come back to where they stood before sinking.
    for (Token direction : kMoveOrder)
        if (Portal* portal = GetPortal(direction))
            hideShowSequence.Insert(
                0.0f, Engine::Tweens::LocalMove(portal->GetTransform(), HideOffset(direction), _duration)
                          .SetRelative());
    for (Token direction : kColorOrder)
    {
        Engine::Sequence change = AnimateColorChange(direction, Token::nothing, 0.0f, _duration);
        if (change.IsActive())
            hideShowSequence.Insert(0.0f, change);
    }
    hideShowSequence.Insert(
        0.0f, Engine::Tweens::To<float>(
                  [this] { return roomNumberText != nullptr ? roomNumberText->Alpha() : 0.0f; },
                  [this](float _alpha) { SetNumberAlpha(_alpha); }, ROOM_NUMBER_ALPHA, _duration));
    // Stores the room's colour tokens in the doors once the fade is over.
    hideShowSequence.OnComplete([this] { SetColors(); });
    // Cleared at the start of the raise, not at its end, so Hide is accepted from this moment.
    isHidden = false;
}

// Fades the number in by itself, outside hideShowSequence and without touching isHidden. The
// visibility manager only decides whether the label is activated; the alpha is animated either
// way.
void RoomManager::ShowRoomNumber()
{
    if (roomNumberText == nullptr)
        return;
    if (UIElementsVisibilityManager::CanBeVisible(UIElements::RoomCounter))
        roomNumberText->GetGameObject().SetActive(true);
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Linked to the label, not to the face, since the label is what the tween changes.
    Engine::Tweens::To<float>([this] { return roomNumberText != nullptr ? roomNumberText->Alpha() : 0.0f; },
                              [this](float _alpha) { SetNumberAlpha(_alpha); }, ROOM_NUMBER_ALPHA, 0.25f)
        .SetLink(roomNumberText);
}

void RoomManager::ShowSolutions()
{
    if (roomDescription == nullptr)
        return;
    // Solution directions without a door, or whose door has no arrow, are passed over.
    for (Token direction : roomDescription->GetSolutionDirections())
        if (Portal* portal = GetPortal(direction))
            if (portal->Arrow() != nullptr)
                portal->Arrow()->Show();
}

void RoomManager::HideSolutions()
{
    for (Portal* portal : portals)
        if (portal != nullptr && portal->Arrow() != nullptr)
            portal->Arrow()->Hide();
}

// Only ever switches the label off. Switching it on again is left to ShowRoomNumber.
void RoomManager::UpdateVisibility()
{
    if (roomNumberText != nullptr && !UIElementsVisibilityManager::CanBeVisible(UIElements::RoomCounter))
        roomNumberText->GetGameObject().SetActive(false);
}

} // namespace Brindell::Zintar2::Game
