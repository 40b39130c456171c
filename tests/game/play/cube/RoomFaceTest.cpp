/*
 * Runs one face of a built cube through showing, hiding and solution arrows, then reads the result
 * back from door transforms, renderer property blocks and label alphas. The fixture builds the
 * cube, lets one frame pass, swaps in a fixed palette and records where the four doors stand
 * before a test moves them. Changes are animated, so a test starts one, runs slightly longer than
 * its duration and only then compares. The face starts out shown, which is why tests of an
 * appearance first hide it with zero times.
 */
#include "tests/game/play/cube/CubeFixture.h"
#include "tests/game/play/cube/FixedTokenColors.h"

#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace Brindell::Zintar2::Game;
using Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::RoomRule;
using Brindell::Zintar2::Levels::Generation::Token;

namespace
{
// Each colour token in a colour of its own, so that a door's values tell which token it shows.
Engine::Color PaletteOf(Token _color)
{
    // The token's number divided by 20 becomes red and its complement green, so neighbouring
    // numbers differ by 0.05 in both channels. A token numbered 4 would give 0.2 and 0.8. Blue
    // stays at 0.5, which keeps every result apart from the black that the tests use as a
    // fallback.
    const float value = static_cast<float>(static_cast<int>(_color)) / 20.0f;
    return {value, 1.0f - value, 0.5f, _color == Token::transparent ? 0.0f : 1.0f};
}

class RoomFace : public CubeFixture
{
  protected:
    // The visibility flags are shared by the whole process, so they are reset before the cube is
    // built and again on teardown. Otherwise one test's flags would reach the next.
    RoomFace()
    {
        UIElementsVisibilityManager::Reset();
        cube = GameCubeBuilder::Build();
        RunFrames(1);
        face = cube->CurrentRoomManager();
        // The face gets the address of the fixture's palette, so expected colours can come from
        // PaletteOf and be compared exactly.
        face->tokenColorModifier = &palette;
        // Read before any Show or Hide, so these are the resting places. Entry i belongs to
        // kDirections[i], and the tests index both together.
        for (Token direction : kDirections)
            authored.push_back(face->GetPortal(direction)->GetTransform().GetLocalPosition());
    }
    ~RoomFace() override { UIElementsVisibilityManager::Reset(); }

    // Doors are given in the order up, right, down, left, the same order as kDirections.
    static std::shared_ptr<const RoomDescription> Room(std::vector<Token> _rule, DoorColors _doors)
    {
        return std::make_shared<RoomDescription>(std::make_shared<RoomRule>(_rule), _doors);
    }
    static Engine::Color BaseColor(const Portal& _portal)
    {
        return _portal.baseRenderer->PropertyBlock().GetColor("_BaseColor", Engine::Color::Black());
    }
    // The fallback of -1 is neither of the two values expected, 0 and 1, so a property that was
    // never written fails the comparison instead of passing as "no rainbow".
    static float Rainbow(const Engine::MeshRenderer& _renderer)
    {
        return _renderer.PropertyBlock().GetFloat("_RainbowFactor", -1.0f);
    }

    static constexpr std::array<Token, 4> kDirections = {Token::up, Token::right, Token::down, Token::left};
    FixedTokenColors palette{PaletteOf};
    GameCube* cube = nullptr;
    RoomManager* face = nullptr;
    std::vector<glm::vec3> authored;
};
} // namespace

// Padding sets a minimum width, not a fixed one: 7 becomes "07" while 123 keeps its three digits.
// Zero is a real number and prints "00"; negative numbers clear the text.
TEST_F(RoomFace, RoomNumbersPrintWithTwoDigitsAtLeastAndNothingBelowZero)
{
    const std::vector<std::pair<int, std::string>> cases = {{-1, ""},  {-7, ""},   {0, "00"},   {7, "07"},
                                                            {9, "09"}, {10, "10"}, {123, "123"}};
    for (const auto& [number, text] : cases)
    {
        face->SetRoomNumber(number);
        EXPECT_EQ(face->roomNumberText->Text(), text) << number;
    }
}

TEST_F(RoomFace, ShowingPaintsEachDoorWithItsRoomColourThroughBothRenderers)
{
    // Zero times hide the face at once. Without this the face would already count as shown and the
    // Show below would do nothing.
    face->Hide(Token::nothing, 0.0f, 0.0f);
    const DoorColors doors(Token::red, Token::rainbow, Token::transparent, Token::white);
    face->SetDescription(Room({Token::up}, doors), 0);
    face->Show(Token::nothing, 0.25f);
    RunFrames(2);
    // The rainbow flag follows the room's colour from the start of the show.
    EXPECT_EQ(Rainbow(*face->GetPortal(Token::right)->baseRenderer), 1.0f);
    EXPECT_EQ(Rainbow(*face->GetPortal(Token::up)->baseRenderer), 0.0f);
    // Together with the two frames above this outlasts the 0.25 s show, so the colours have
    // reached their targets and can be compared without a tolerance.
    RunFor(0.3);
    for (Token direction : kDirections)
    {
        const Portal& portal = *face->GetPortal(direction);
        const Token color = doors[direction];
        EXPECT_EQ(portal.Color(), color);
        EXPECT_EQ(BaseColor(portal), PaletteOf(color)) << static_cast<int>(direction);
        EXPECT_EQ(portal.haloRenderer->PropertyBlock().GetColor("_Color", Engine::Color::Black()),
                  PaletteOf(color));
        const float rainbow = color == Token::rainbow ? 1.0f : 0.0f;
        EXPECT_EQ(Rainbow(*portal.baseRenderer), rainbow);
        EXPECT_EQ(Rainbow(*portal.haloRenderer), rainbow);
    }
    // The number of a fully shown face rests at half opacity, not at 1.
    EXPECT_NEAR(face->roomNumberText->Alpha(), 0.5f, 1e-5f);
}

TEST_F(RoomFace, AFaceShownThenHiddenEndsAtItsAuthoredPlacesAllTransparent)
{
    face->Hide(Token::nothing, 0.0f, 0.0f);
    face->SetDescription(Room({Token::up}, DoorColors(Token::blue)), 2);
    face->Show(Token::nothing, 0.25f);
    RunFor(0.3);
    for (std::size_t i = 0; i < kDirections.size(); ++i)
    {
        const glm::vec3 at = face->GetPortal(kDirections[i])->GetTransform().GetLocalPosition();
        EXPECT_NEAR(glm::distance(at, authored[i]), 0.0f, 1e-5f);
    }

    // The two times add up to 0.4 s. The first check comes at 0.1 s, while the hide is still under
    // way, and the second at 0.45 s, just after its end.
    face->Hide(Token::nothing, 0.25f, 0.15f);
    RunFor(0.1);
    EXPECT_FALSE(face->IsHidden()) << "hidden only once the animation ends";
    RunFor(0.35);
    EXPECT_TRUE(face->IsHidden());
    for (std::size_t i = 0; i < kDirections.size(); ++i)
    {
        const Portal& portal = *face->GetPortal(kDirections[i]);
        // A hidden door rests at its authored place minus its hide offset, so the expected place
        // is worked out from the recorded one and not from where the door stood before the hide.
        const glm::vec3 sunk = authored[i] - face->HideOffset(kDirections[i]);
        const glm::vec3 at = portal.GetTransform().GetLocalPosition();
        EXPECT_NEAR(at.x, sunk.x, 1e-5f);
        EXPECT_NEAR(at.y, sunk.y, 1e-5f);
        EXPECT_NEAR(at.z, sunk.z, 1e-5f);
        EXPECT_EQ(portal.Color(), Token::transparent);
    }
    EXPECT_NEAR(face->roomNumberText->Alpha(), 0.0f, 1e-5f);
}

// Repeated calls must not add up. If a second Hide moved the doors again, they would sink by twice
// the offset and the next Show would start from the wrong place.
TEST_F(RoomFace, HidingAHiddenFaceOrShowingAShownOneChangesNothing)
{
    face->SetDescription(Room({Token::up}, DoorColors(Token::green)), 1);
    face->SetColors();
    const glm::vec3 before = face->GetPortal(Token::up)->GetTransform().GetLocalPosition();
    // No Hide has run yet, so the face is still shown as built and this call must leave the door
    // exactly where it is.
    face->Show(Token::nothing, 0.25f);
    RunFor(0.3);
    EXPECT_EQ(face->GetPortal(Token::up)->GetTransform().GetLocalPosition(), before);

    face->Hide(Token::nothing, 0.0f, 0.0f);
    const glm::vec3 hidden = face->GetPortal(Token::up)->GetTransform().GetLocalPosition();
    face->Hide(Token::nothing, 0.0f, 0.0f);
    // A timed hide is tried as well as an instant one, since it could start an animation that only
    // moves the door in later frames; the wait below gives it time to do so.
    face->Hide(Token::nothing, 0.25f, 0.0f);
    RunFor(0.3);
    EXPECT_EQ(face->GetPortal(Token::up)->GetTransform().GetLocalPosition(), hidden);
}

TEST_F(RoomFace, SolutionArrowsRiseOnlyOverTheRightDoors)
{
    struct Case
    {
        std::vector<Token> rule;
        DoorColors doors;
        std::vector<Token> shown;
    };
    // The second rule asks for doors that are not red: with red, blue, red and green that leaves
    // right and left. The last rule has no right door, so no arrow may rise.
    const std::vector<Case> cases = {
        {{Token::up}, DoorColors(Token::white), {Token::up}},
        {{Token::not_, Token::red},
         DoorColors(Token::red, Token::blue, Token::red, Token::green),
         {Token::right, Token::left}},
        {{Token::nothing}, DoorColors(Token::white), {}},
    };
    for (const Case& c : cases)
    {
        face->SetDescription(Room(c.rule, c.doors), 0);
        face->ShowSolutions();
        RunFor(0.3);
        // All four doors are checked, so an arrow over a wrong door fails the test just as a
        // missing one does.
        for (Token direction : kDirections)
        {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), direction) != c.shown.end();
            EXPECT_EQ(!face->GetPortal(direction)->Arrow()->IsHidden(), expected)
                << static_cast<int>(direction);
        }
        // The arrows go down again before the next case; one left standing would be counted for a
        // rule that does not ask for it.
        face->HideSolutions();
        RunFor(0.3);
    }
}

TEST_F(RoomFace, AnArrowShownTwiceRunsOnceAndAHiddenArrowRestsWhereItStarted)
{
    BouncingArrow& arrow = *face->GetPortal(Token::up)->Arrow();
    // Taken before the first Show, because the arrow leaves this place while it is up.
    const glm::vec3 rest = arrow.GetTransform().GetLocalPosition();
    arrow.Show();
    arrow.Show();
    RunFor(0.3);
    EXPECT_FALSE(arrow.IsHidden());
    // The ten degrees of leeway cover the idle spin in the rest of the 0.3 s. Two appearances
    // adding up their half turns would fall far outside it.
    EXPECT_NEAR(arrow.SpinAngle(), 180.0f, 10.0f) << "half a turn on appearing, then the idle spin";
    EXPECT_EQ(arrow.CurrentColor(), arrow.shownColor);

    arrow.Hide();
    RunFor(0.3);
    EXPECT_TRUE(arrow.IsHidden());
    EXPECT_EQ(arrow.GetTransform().GetLocalPosition(), rest);
    EXPECT_EQ(arrow.CurrentColor(), arrow.hiddenColor);
    // The colour must also have reached the renderer's property block, not only the arrow's own
    // state.
    EXPECT_EQ(arrow.meshRenderer->PropertyBlock().GetColor("_EmissionColor"), arrow.hiddenColor);
}
