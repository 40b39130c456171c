// The screens are laid out for a canvas of 1920 x 1080 units in landscape and 1080 x 1920 in portrait:
// everything hangs from the middle or an edge, so that both fit.
#include "game/play/results/ResultScreensBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WidthWithinParent.h"
#include "game/app/StatusBannerClearance.h"
#include "game/frontend/results/ResultsArt.h"
#include "game/frontend/results/ScreenKit.h"
#include "game/frontend/results/Spinner.h"
#include "game/frontend/results/UiParticleBurst.h"
#include "game/play/GameManager.h"
#include "game/play/InGameModifierButton.h"
#include "game/play/cube/GameCube.h"
#include "game/play/results/EndLevelTopPanelController.h"
#include "game/play/results/GameOverContinuePanelUITranslateModifier.h"
#include "game/play/results/GameOverManager.h"
#include "game/play/results/GameOverTitlePlacement.h"
#include "game/play/results/GoldCubeScreenManager.h"
#include "game/play/results/ModifierTutorialManager.h"
#include "game/play/results/UnlockPopup.h"
#include "game/play/results/VictoryManager.h"

namespace Brindell::Zintar2::Game
{

using Engine::UI::UIElement;
using FrontEnd::ScreenKit;
using Kit = FrontEnd::ScreenKit;

namespace
{
// The anchor for things placed from their parent's centre. Offsets count upwards: the anchor {0.5,
// 1} with y at -110 lies below the top edge, and {0.5, 0} with y at 80 lies above the bottom edge.
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};
// DIM darkens the game behind messages and the banner while leaving it visible. CARD is almost
// opaque, because text has to be read on it.
constexpr Engine::Color DIM{0.02f, 0.03f, 0.05f, 0.74f};
constexpr Engine::Color CARD{0.11f, 0.12f, 0.17f, 0.97f};

// Works on a copy, so the shared palette colours passed in keep their own alpha.
Engine::Color WithAlpha(Engine::Color _color, float _alpha)
{
    _color.a = _alpha;
    return _color;
}

// For labels whose text is set while the game runs. Texts with a translation key go through
// TranslatedAt instead.
Engine::UI::Label& TextAt(UIElement& _parent, const std::string& _name, const glm::vec2& _anchor,
                          const glm::vec2& _position, const glm::vec2& _size, float _fontSize,
                          const Engine::Color& _color)
{
    UIElement& element = Kit::Place(_parent, _name, _anchor, _position, _size);
    return Kit::Text(element, _fontSize, _color);
}

// The label sits on the same element as the returned translation, and callers rely on that when
// they fetch the Label from its element.
Internationalization::UITranslate& TranslatedAt(UIElement& _parent, const std::string& _name,
                                                const glm::vec2& _anchor, const glm::vec2& _position,
                                                const glm::vec2& _size, const std::string& _key,
                                                float _fontSize, const Engine::Color& _color)
{
    UIElement& element = Kit::Place(_parent, _name, _anchor, _position, _size);
    return Kit::Translated(element, _key, _fontSize, _color);
}

// The picture is anchored to its parent's middle, so callers that want another anchor overwrite
// anchorMin and anchorMax afterwards. It starts transparent unless an alpha is given, and the
// screen fades it in later.
Engine::UI::CanvasGroup& PictureGroup(UIElement& _parent, const std::string& _name,
                                      const glm::vec2& _position, float _size, const std::string& _sprite,
                                      const Engine::Color& _color, float _alpha = 0.0f)
{
    UIElement& element = Kit::Place(_parent, _name, MIDDLE, _position, glm::vec2(_size));
    Kit::Picture(element, _sprite, _color);
    return Kit::Group(element, _alpha);
}

// Takes the RadialImage from the group's own element, so the picture must be there before this is
// called, as it is after PictureGroup. At 14 degrees per second a full turn takes about 26 s, at
// 10 it takes 36 s.
FrontEnd::Spinner& Spin(Engine::UI::CanvasGroup& _group, float _degreesPerSecond)
{
    auto& spinner = _group.Element().AddComponent<FrontEnd::Spinner>();
    spinner.image = _group.Element().GetComponent<Engine::UI::RadialImage>();
    spinner.degreesPerSecond = _degreesPerSecond;
    return spinner;
}

// Screen controllers get an object of their own under the host, apart from the UI elements they
// show and hide. Hiding or deactivating a view therefore does not touch the component that drives
// it.
Engine::GameObject& Host(Engine::GameObject& _parent, const char* _name)
{
    return *Engine::GameObject::Create(_name, &_parent);
}
} // namespace

// ---- In play: messages and twist buttons ----

void ResultScreensBuilder::BuildInGameInterface(GameManager& _gameManager, UIElement& _root)
{
    // The twists' column at the left edge, its first child the column's own picture.
    UIElement& column = Kit::Place(_root, "Twists", {0.0f, 0.5f}, {110.0f, 40.0f}, {150.0f, 600.0f});
    auto& layout = column.AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout.spacing = 26.0f;
    layout.childAlignment = Engine::UI::CrossAlignment::Center;
    layout.padding.top = 0.0f;
    UIElement& header = column.AddChild("Header");
    header.rect.sizeDelta = {72.0f, 72.0f};
    // The header has to be a raycast target, or its button would receive no tap.
    Kit::Picture(header, "twist_twist", Kit::PAPER).raycastTarget = true;
    // The column's own picture reads as a twist too: a tap on it explains the level's first twist, when
    // the twists' buttons can be pressed.
    header.AddComponent<Engine::UI::Button>().onClick.Subscribe(
        [&column]
        {
            // The header is a child of the column too, but it carries no InGameModifierButton and
            // is passed over. The search ends at the first twist found, even when that one cannot
            // be pressed, so a later twist is never explained in its place.
            for (const auto& child : column.Children())
                if (auto* twist = child->GetComponent<InGameModifierButton>())
                {
                    if (twist->IsInteractable())
                        twist->OnClickCallback();
                    return;
                }
        });
    _gameManager.modifiersContainer = &column;
    // The container comes in as a parameter, so the template captures nothing and can be called at
    // any later time. The new element belongs to the container, and the returned pointer is valid
    // only as long as that element exists.
    _gameManager.inGameModifierButtonTemplate = [](UIElement& _container) -> InGameModifierButton*
    {
        // The twist's own badge is the button.
        UIElement& element = _container.AddChild("TwistButton");
        element.rect.sizeDelta = {124.0f, 124.0f};
        auto& badge = element.AddComponent<Engine::UI::Image>();
        badge.preserveAspect = true;
        auto& button = element.AddComponent<InGameModifierButton>();
        button.icon = &badge;
        button.disabledColor = {1.0f, 1.0f, 1.0f, 0.45f};
        return &button;
    };
    UIElement& help = Kit::Place(_root, "TwistHelp", {0.0f, 0.5f}, {370.0f, -260.0f}, {360.0f, 160.0f});
    Internationalization::UITranslate& helpText =
        Kit::Translated(help, "game.twists.help.text", 36.0f, Kit::PAPER);
    // The alignment is changed on the label that Translated has just put on this element, so this
    // line has to follow that call.
    help.GetComponent<Engine::UI::Label>()->alignment = Engine::TextAlignment::Left;
    (void)helpText;
    _gameManager.modifierHelpText = &help;
    column.SetActive(false);
    help.SetActive(false);

    // The in-game messages over their dimming panel.
    UIElement& veil = Kit::Fill(_root, "MessagePanel");
    // The veil darkens the game without catching taps, since its image is no raycast target. It is
    // added before the message, so the message is drawn over it.
    veil.AddComponent<Engine::UI::Image>().color = DIM;
    veil.GetComponent<Engine::UI::Image>()->raycastTarget = false;
    veil.SetActive(false);
    Engine::UI::Label& message =
        TextAt(_root, "Message", MIDDLE, {0.0f, 40.0f}, {1000.0f, 300.0f}, 96.0f, Kit::GOLD);
    message.Element().SetActive(false);
    _gameManager.blackBackground = &veil;
    _gameManager.messageText = &message;
}

void ResultScreensBuilder::BuildDeathReason(GameManager& _gameManager, UIElement& _root)
{
    // Why the player died, under the cube until play goes on; drawn over the continue offer's dimming,
    // so that it reads while the player decides.
    UIElement& reason = Kit::Place(_root, "DeathReason", {0.5f, 0.0f}, {0.0f, 80.0f}, {1200.0f, 96.0f});
    Kit::Pill(reason, WithAlpha(Kit::NIGHT, 0.82f));
    // No wider than the window leaves room for: narrower on a phone held upright, the words still inside.
    auto& within = reason.AddComponent<Engine::UI::WidthWithinParent>();
    within.margin = 20.0f;
    _gameManager.deathReasonText =
        &TextAt(reason, "Text", MIDDLE, {0.0f, 0.0f}, {1140.0f, 96.0f}, 46.0f, Kit::PAPER);
    // Stretches the text across the pill with 30 units free on either side, in place of the fixed
    // width given above. A pill of 1200 leaves 1140 for the words, and one narrowed to 680 leaves
    // 620, so the text follows when WidthWithinParent changes the pill.
    Engine::UI::RectTransform& text = _gameManager.deathReasonText->Element().rect;
    text.anchorMin.x = 0.0f;
    text.anchorMax.x = 1.0f;
    text.sizeDelta.x = -60.0f;
    // Above the status banner while it says what is wrong, so that both read.
    reason.AddComponent<App::StatusBannerClearance>();
    reason.SetActive(false);
    _gameManager.deathReasonPanel = &reason;
}

// ---- The banner ----

EndLevelTopPanelController* ResultScreensBuilder::BuildBanner(UIElement& _root, Engine::GameObject& _host,
                                                              StarStepCounter* _stepCounter)
{
    // The controller is returned so that the game-over screen can be given the same banner. The
    // views below are handed to it one by one, and its Reset waits until they are set.
    auto* banner = Host(_host, "EndLevelTopPanel").AddComponent<EndLevelTopPanelController>();
    banner->stepCounter = _stepCounter;
    UIElement& dim = Kit::Fill(_root, "BannerBackdrop");
    auto& dimImage = dim.AddComponent<Engine::UI::Image>();
    dimImage.color = DIM;
    dimImage.raycastTarget = false;
    banner->blackBackground = &Kit::Group(dim, 0.0f);
    // Width and height both start at CLOSED_SIZE, so the bar begins as a small closed shape that
    // the controller can open.
    UIElement& bar =
        Kit::Place(_root, "Banner", {0.5f, 1.0f}, {0.0f, -200.0f},
                   {EndLevelTopPanelController::CLOSED_SIZE, EndLevelTopPanelController::CLOSED_SIZE});
    Kit::Pill(bar, CARD);
    banner->topContainer = &Kit::Group(bar, 0.0f);
    banner->topContainerRect = &bar;
    UIElement& text = Kit::Fill(bar, "Message");
    banner->panelMessageText = &Kit::Translated(text, "", 40.0f, Kit::PAPER);
    banner->panelMessage = text.GetComponent<Engine::UI::Label>();
    // The bar starts much narrower than a message, and wrapping would break the text into a column
    // while the bar is still opening.
    banner->panelMessage->wordWrap = false;
    banner->Reset();
    return banner;
}

// ---- The game over ----

GameOverManager* ResultScreensBuilder::BuildGameOver(UIElement& _root, Engine::GameObject& _host,
                                                     EndLevelTopPanelController* _banner)
{
    Engine::GameObject& host = Host(_host, "GameOver");
    auto* screen = host.AddComponent<GameOverManager>();
    screen->endLevelTopPanelController = _banner;
    UIElement& root = Kit::Fill(_root, "GameOverScreen");
    screen->mainContainer = &Kit::Group(root, 0.0f);

    // The title stands where the room's sentence stood; its holder follows the cube, the title slides.
    UIElement& overHolder = Kit::Place(root, "GameOverTitle", {0.5f, 0.62f}, {0.0f, 0.0f}, {1200.0f, 170.0f});
    // The title needs two elements. GameOverTitlePlacement rewrites the holder's position each
    // frame once it has a camera and a sentence, which would undo a slide made on that same
    // element. The slide therefore moves this child inside the holder. The holder's anchor at 0.62
    // of the height counts only until the first such placement.
    UIElement& overElement = Kit::Fill(overHolder, "GameOverText");
    Engine::UI::Label& over = Kit::Text(overElement, 120.0f, Kit::CORAL);
    over.wordWrap = false;
    auto& overTranslate = overElement.AddComponent<Internationalization::UITranslate>();
    overTranslate.translationKey = "game.gameover.gameover.text";
    overTranslate.Refresh();
    auto& placement = overHolder.AddComponent<GameOverTitlePlacement>();
    placement.title = &over;
    // Has to match the size given to the label above. LateUpdate sets the label back to this value
    // each frame, so with the component's default of 104 the title would be drawn smaller than
    // built.
    placement.fontSize = 120.0f;
    screen->gameOverText = &Kit::Sliding(host, overElement, 60.0f);
    screen->titlePlacement = &placement;

    Internationalization::UITranslate& title =
        TranslatedAt(root, "ContinueTitle", {0.5f, 0.7f}, {0.0f, 0.0f}, {1200.0f, 130.0f},
                     "game.gameover.continue.title", 96.0f, Kit::PAPER);
    screen->continueText = &Kit::Sliding(host, title.Element(), 60.0f);

    UIElement& card = Kit::Place(root, "ContinuePanel", {0.5f, 0.56f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    Kit::Pill(card, Engine::Color{1.0f, 1.0f, 1.0f, 0.94f});
    UIElement& cardText = Kit::Fill(card, "Text");
    // The text fills the card less 80 units of width, so a card of 900 leaves 820 for it, 40 free
    // on either side.
    cardText.rect.sizeDelta = {-80.0f, 0.0f};
    cardText.AddComponent<GameOverContinuePanelUITranslateModifier>();
    screen->continuePanelText =
        &Kit::Translated(cardText, "", 42.0f, Engine::Color{0.32f, 0.34f, 0.4f, 1.0f});
    screen->continuePanel = &Kit::Sliding(host, card, 60.0f);

    // The button sits in a holder of its own and the slide moves the holder, so the button's own
    // position within it stays fixed.
    UIElement& buttonHolder =
        Kit::Place(root, "ContinueButtonPanel", {0.5f, 0.4f}, {0.0f, 0.0f}, {620.0f, 140.0f});
    FrontEnd::ScreenButton& continueButton =
        Kit::Button(buttonHolder, "ContinueButton", MIDDLE, {0.0f, 0.0f}, {560.0f, 130.0f},
                    "game.gameover.continue.button", ScreenKit::ButtonStyle::Primary, "icon_play");
    continueButton.onClick.Subscribe([screen] { screen->OnContinueButtonClicked(); });
    screen->continueButton = &continueButton;
    screen->continueButtonControl = &Kit::Sliding(host, buttonHolder, 60.0f);

    UIElement& noThanksHolder = Kit::Place(root, "NoThanks", {0.5f, 0.26f}, {0.0f, 0.0f}, {520.0f, 110.0f});
    screen->noThanksButton = &Kit::Group(noThanksHolder, 0.0f);
    FrontEnd::ScreenButton& noThanks =
        Kit::Button(noThanksHolder, "NoThanksButton", MIDDLE, {0.0f, 0.0f}, {480.0f, 100.0f},
                    "victory.money.nothanks.label", ScreenKit::ButtonStyle::Secondary);
    noThanks.onClick.Subscribe([screen] { screen->OnNoThanksButtonClicked(); });
    // The translation is found through the child named "Label" and used directly, so Kit::Button
    // must keep creating a child of that name with a UITranslate on it.
    screen->noThanksButtonText =
        noThanks.Element().FindChild("Label")->GetComponent<Internationalization::UITranslate>();
    FrontEnd::ScreenButton::LinkVertically(&continueButton, &noThanks);
    // The keyboard lands on the continue button as soon as it can be pressed.
    screen->OnContinueShown.Subscribe([&continueButton] { continueButton.Focus(); });
    // Reset comes last because the views have to be assigned before it can put them into their
    // starting state.
    screen->Reset();
    return screen;
}

// ---- The victory ----

VictoryManager* ResultScreensBuilder::BuildVictory(UIElement& _root, Engine::GameObject& _host)
{
    Engine::GameObject& host = Host(_host, "Victory");
    auto* screen = host.AddComponent<VictoryManager>();
    UIElement& root = Kit::Fill(_root, "VictoryScreen");
    // The root's group is opaque from the start. The whole screen is shown and hidden through
    // elementsContainer, and the parts inside fade on their own groups.
    Kit::Group(root, 1.0f);
    screen->elementsContainer = &Kit::Sliding(host, root, 0.0f);

    UIElement& dim = Kit::Fill(root, "Backdrop");
    auto& dimImage = dim.AddComponent<Engine::UI::Image>();
    dimImage.color = Engine::Color{0.03f, 0.04f, 0.07f, 0.8f};
    dimImage.raycastTarget = false;
    screen->backdrop = &Kit::Group(dim, 0.0f);

    UIElement& flash = Kit::Fill(root, "WhiteFlash");
    flash.AddComponent<Engine::UI::Image>().raycastTarget = false;
    screen->whiteFlash = &Kit::Group(flash, 0.0f);

    // Shared by the gauge, the star row, the filled stars, their flashes and the particles.
    // Changing this one value moves them together and keeps them aligned.
    const glm::vec2 gaugeAnchor{0.5f, 0.53f};
    UIElement& centre = Kit::Place(root, "Gauge", gaugeAnchor, {0.0f, 0.0f}, {460.0f, 460.0f});
    screen->centerItemContainer = &centre;
    // The two glows are added before the disc and so lie behind it. At 980 and 600 units they are
    // larger than the 460 of their parent and shine out around the gauge.
    screen->bigStar =
        &PictureGroup(centre, "BigStar", {0.0f, 0.0f}, 980.0f, "glow", WithAlpha(Kit::GOLD, 0.5f));
    screen->circleFlash =
        &PictureGroup(centre, "CircleFlash", {0.0f, 0.0f}, 600.0f, "glow", WithAlpha(Kit::GOLD, 0.9f));
    UIElement& disc = Kit::Place(centre, "Disc", MIDDLE, {0.0f, 0.0f}, {410.0f, 410.0f});
    Kit::Picture(disc, "disc", Engine::Color{0.06f, 0.07f, 0.1f, 0.8f});
    Kit::Group(disc, 0.0f);
    // The disc and its track are kept in a list so that the screen can treat them as one. The
    // coloured ring is not in it, because it is driven through its fill.
    screen->circleCounterParts.push_back(&Kit::Sliding(host, disc, 0.0f, 0.3f));
    UIElement& track = Kit::Place(centre, "Track", MIDDLE, {0.0f, 0.0f}, {410.0f, 410.0f});
    Kit::Picture(track, "ring", WithAlpha(Kit::PAPER, 0.14f));
    Kit::Group(track, 0.0f);
    screen->circleCounterParts.push_back(&Kit::Sliding(host, track, 0.0f, 0.3f));
    UIElement& gauge = Kit::Place(centre, "Counter", MIDDLE, {0.0f, 0.0f}, {410.0f, 410.0f});
    screen->circleCounter = &Kit::Picture(gauge, "ring", Kit::GOLD);
    // The ring has the size of the track, 410, and lies exactly over it. It starts empty, so that
    // at first the faint track alone can be seen.
    screen->circleCounter->radialFill = 0.0f;
    screen->circleBorder =
        &PictureGroup(centre, "Border", {0.0f, 0.0f}, 460.0f, "thin_ring", Kit::PAPER, 0.25f);
    screen->scoreText = &TextAt(centre, "Score", MIDDLE, {0.0f, 22.0f}, {380.0f, 180.0f}, 150.0f, Kit::PAPER);
    screen->scoreText->wordWrap = false;
    // The rooms' caption comes with the gauge's disc.
    UIElement& caption = Kit::Place(disc, "Rooms", MIDDLE, {0.0f, -92.0f}, {320.0f, 60.0f});
    Kit::Translated(caption, "victory.rooms.label", 34.0f, Kit::MIST);

    // The three stars under the gauge, the middle one a little lower and larger.
    const glm::vec2 row{0.0f, -300.0f};
    // Holds the empty outlines only, so the fade of starsEmpty does not reach the filled stars,
    // which are placed under the root.
    UIElement& starRow = Kit::Place(root, "Stars", gaugeAnchor, row, {600.0f, 200.0f});
    screen->starsEmpty = &Kit::Group(starRow, 0.0f);
    const glm::vec2 places[3] = {{-180.0f, 14.0f}, {0.0f, -10.0f}, {180.0f, 14.0f}};
    const float sizes[3] = {120.0f, 146.0f, 120.0f};
    for (int i = 0; i < 3; ++i)
    {
        const std::size_t index = static_cast<std::size_t>(i);
        const std::string number = std::to_string(i + 1);
        UIElement& slot = Kit::Place(starRow, "Slot" + number, MIDDLE, places[i], glm::vec2(sizes[i]));
        Kit::Picture(slot, "star_outline", WithAlpha(Kit::PAPER, 0.4f));
        // The flash is 2.2 times as large as its star, 264 units for a side star and about 321 for
        // the middle one, so that it shows around the star drawn over it.
        screen->starsEffects[index] =
            &PictureGroup(root, "StarFlash" + number, {0.0f, 0.0f}, sizes[i] * 2.2f, "glow", Kit::GOLD);
        screen->stars[index] =
            &PictureGroup(root, "Star" + number, {0.0f, 0.0f}, sizes[i], "star", Kit::GOLD);
        // PictureGroup has anchored both to the middle of the root, so they are moved onto their
        // outline here. The outline's place is relative to the row, hence the sum: the left star
        // lands at (-180, -286), the middle one at (0, -310) and the right one at (180, -286).
        for (UIElement* element : {&screen->starsEffects[index]->Element(), &screen->stars[index]->Element()})
        {
            element->rect.anchorMin = element->rect.anchorMax = gaugeAnchor;
            element->rect.anchoredPosition = row + places[i];
        }
        // Marks the centre of each star with the same sum, so these points have to change together
        // with the stars above.
        screen->particleAnchors[index] =
            &Kit::Place(root, "ParticleAnchor" + number, gaugeAnchor, row + places[i], {10.0f, 10.0f});
    }
    // A single burst serves the whole screen. It starts at the middle of the star row, and the
    // three anchors give the places of the individual stars.
    UIElement& burst = Kit::Place(root, "Particles", gaugeAnchor, row, {10.0f, 10.0f});
    auto& particles = burst.AddComponent<FrontEnd::UiParticleBurst>();
    particles.sprite = FrontEnd::ResultsArt::Get("sparkle");
    particles.count = 18;
    particles.speed = 900.0f;
    particles.size = 44.0f;
    // Colour channels run from 0 to 1, so 200 of 255 becomes about 0.78.
    particles.startColor = {1.0f, 200.0f / 255.0f, 0.0f, 1.0f};
    particles.endColor = Kit::PAPER;
    screen->particleVictory = &particles;

    Internationalization::UITranslate& congrats =
        TranslatedAt(root, "Congrats", {0.5f, 1.0f}, {0.0f, -110.0f}, {1400.0f, 130.0f},
                     "victory.congrats.title", 100.0f, Kit::GOLD);
    screen->congratsText = &Kit::Sliding(host, congrats.Element(), 50.0f);
    Internationalization::UITranslate& completed =
        TranslatedAt(root, "LevelCompleted", {0.5f, 1.0f}, {0.0f, -205.0f}, {1400.0f, 80.0f},
                     "game.victory.completed.text", 52.0f, Kit::PAPER);
    screen->levelCompletedText = &Kit::Sliding(host, completed.Element(), 50.0f);
    Internationalization::UITranslate& instruction =
        TranslatedAt(root, "Instruction", {0.5f, 0.0f}, {0.0f, 80.0f}, {1400.0f, 70.0f},
                     "victory.tapToContinue.text", 40.0f, Kit::MIST);
    screen->instructionText = &Kit::Sliding(host, instruction.Element(), -30.0f);

    // Added after the other views of this screen, so it lies over them and catches a tap anywhere.
    // It starts inactive, since an active one would swallow taps meant for the game.
    Engine::UI::Button& finish = Kit::FullScreenButton(root, "FinishButton");
    finish.onClick.Subscribe([screen] { screen->OnFullScreenButtonClicked(); });
    finish.Element().SetActive(false);
    screen->finishButton = &finish;
    screen->Reset();
    // The opaque root would otherwise stay visible after building. A duration of zero hides it at
    // once.
    screen->elementsContainer->Hide(0.0f, true);
    return screen;
}

// ---- The gold cube ----

GoldCubeScreenManager* ResultScreensBuilder::BuildGoldCube(UIElement& _root, Engine::GameObject& _host)
{
    Engine::GameObject& host = Host(_host, "GoldCube");
    auto* screen = host.AddComponent<GoldCubeScreenManager>();
    UIElement& root = Kit::Fill(_root, "GoldCubeScreen");
    screen->mainContainer = &Kit::Group(root, 0.0f);
    // The layer starts with the same alpha that SetBlurContainerVisible(false) gives it, so the
    // backdrop is right even before the blur manager has reported anything.
    screen->colorBackground =
        &Kit::Veil(root, screen->blurBackground, WithAlpha(Kit::NIGHT, screen->alphaWithoutBlur));
    UIElement& glow = Kit::Place(root, "Background", {0.5f, 0.56f}, {0.0f, 0.0f}, {1300.0f, 1300.0f});
    Kit::Picture(glow, "glow", WithAlpha(Kit::GOLD, 0.35f));
    screen->background = &Kit::Group(glow, 0.0f);
    screen->circus = &PictureGroup(root, "Rays", {0.0f, 0.0f}, 1000.0f, "rays", WithAlpha(Kit::GOLD, 0.55f));
    // Moves the rays from the root's middle to the anchor of the glow, as is done for the cube
    // below. All three must share it or the rays would turn beside the cube. On a canvas 1080
    // high, 0.56 is about 65 units above the middle.
    screen->circus->Element().rect.anchorMin = screen->circus->Element().rect.anchorMax = {0.5f, 0.56f};
    // The spinner turns the rays while the screen's sequence changes their alpha and scale, so
    // both can run at the same time.
    Spin(*screen->circus, 14.0f);
    screen->bigCube = &PictureGroup(root, "BigCube", {0.0f, 0.0f}, 420.0f, "gold_cube", Kit::PAPER);
    screen->bigCube->Element().rect.anchorMin = screen->bigCube->Element().rect.anchorMax = {0.5f, 0.56f};

    // Captures by reference, which is fine because it is called only while this method runs. The
    // box is 1.5 times as high as the font, so the two win texts are 69 high and, with their
    // places 70 apart, just clear each other.
    const auto slidingText = [&](const char* _name, const glm::vec2& _anchor, float _y, const char* _key,
                                 float _fontSize, const Engine::Color& _color)
    {
        Internationalization::UITranslate& text = TranslatedAt(
            root, _name, _anchor, {0.0f, _y}, {1500.0f, _fontSize * 1.5f}, _key, _fontSize, _color);
        return &Kit::SlidingText(host, text.Element(), *text.Element().GetComponent<Engine::UI::Label>(),
                                 50.0f);
    };
    screen->congratsText =
        slidingText("Congrats", {0.5f, 1.0f}, -110.0f, "goldcube.congrats.title", 100.0f, Kit::GOLD);
    screen->winText1 = slidingText("Win1", {0.5f, 0.0f}, 250.0f, "goldcube.win1.text", 46.0f, Kit::PAPER);
    screen->winText2 = slidingText("Win2", {0.5f, 0.0f}, 180.0f, "goldcube.win2.text", 46.0f, Kit::MIST);
    Internationalization::UITranslate& tap =
        TranslatedAt(root, "TapAnywhere", {0.5f, 0.0f}, {0.0f, 80.0f}, {1400.0f, 70.0f},
                     "victory.tapToContinue.text", 40.0f, Kit::MIST);
    // Kept as a plain label because the screen fades this text in and out in place, while the
    // other texts are sliding controls.
    screen->tapAnyWhereText = tap.Element().GetComponent<Engine::UI::Label>();
    Engine::UI::Button& tapButton = Kit::FullScreenButton(root, "TapAnywhereButton");
    tapButton.onClick.Subscribe([screen] { screen->OnTapAnywhereCallback(); });
    screen->tapAnywhereButton = &tapButton;
    // Makes the views transparent, shrinks the cube and rays to a tenth and disables the tap
    // button, which therefore has to be assigned by now.
    screen->Reset();
    return screen;
}

// ---- The unlock popup ----

Unlock::UnlockPopup* ResultScreensBuilder::BuildUnlockPopup(UIElement& _root, Engine::GameObject& _host)
{
    Engine::GameObject& host = Host(_host, "UnlockPopup");
    auto* popup = host.AddComponent<Unlock::UnlockPopup>();
    UIElement& root = Kit::Fill(_root, "UnlockPopup");
    popup->mainContainer = &Kit::Group(root, 0.0f);
    popup->colorBackground =
        &Kit::Veil(root, popup->blurBackground, WithAlpha(Kit::NIGHT, popup->alphaWithoutBlur));
    UIElement& card = Kit::Place(root, "Background", MIDDLE, {0.0f, 0.0f}, {980.0f, 900.0f});
    Kit::Card(card, CARD);
    // The contents below are children of the card, so fading this group takes them along, while
    // their own groups and controls let them appear one after another.
    popup->background = &Kit::Group(card, 0.0f);

    popup->circus =
        &PictureGroup(card, "Rays", {0.0f, 190.0f}, 700.0f, "rays", WithAlpha(Kit::PAPER, 0.28f), 0.0f);
    Spin(*popup->circus, 10.0f);
    UIElement& cubeHolder = Kit::Place(card, "Cube", MIDDLE, {0.0f, 175.0f}, {260.0f, 260.0f});
    popup->cubeLevelImage = &Kit::Picture(cubeHolder, "cube", Kit::SKY);
    // The padlock and the badge are children of this holder and fade with the cube. The badge has
    // a further group, so that it can stay hidden while the cube is already visible.
    popup->cubeLevelImageContainer = &Kit::Group(cubeHolder, 0.0f);
    UIElement& lock = Kit::Place(cubeHolder, "Padlock", MIDDLE, {0.0f, -10.0f}, {130.0f, 130.0f});
    popup->lockImage = &Kit::Picture(lock, "padlock_closed", Kit::PAPER);
    popup->lockAnimator = &lock;
    // The popup's pointer is copied into a local so that the callback below can hold it by value,
    // without going through the popup.
    Engine::UI::Image* lockImage = popup->lockImage;
    popup->setLockUnlocked = [lockImage, &lock](bool _unlocked)
    {
        // The open padlock is drawn 12 percent larger, about 146 units instead of 130. Closing
        // sets the scale back to 1, so the callback can be used in either direction and
        // repeatedly. The captured reference means the element itself and stays valid after this
        // method returns, for as long as the element lives.
        lockImage->sprite = FrontEnd::ResultsArt::Get(_unlocked ? "padlock_open" : "padlock_closed");
        lock.rect.localScale = glm::vec3(_unlocked ? 1.12f : 1.0f, _unlocked ? 1.12f : 1.0f, 1.0f);
    };
    // The track's unlock badge at the cube's corner.
    UIElement& iconHolder = Kit::Place(cubeHolder, "Icon", {1.0f, 1.0f}, {20.0f, -45.0f}, {104.0f, 104.0f});
    popup->icon = &Kit::Picture(iconHolder, "star", Kit::PAPER);
    popup->iconContainer = &Kit::Group(iconHolder, 0.0f);

    // The box is 2.4 times as high as the font, against 1.5 on the gold cube screen. This gives
    // the narrower card height for about two lines: 86 units at size 36 and 130 at size 54.
    const auto slidingText =
        [&](const char* _name, float _y, const char* _key, float _fontSize, const Engine::Color& _color)
    {
        Internationalization::UITranslate& text = TranslatedAt(
            card, _name, MIDDLE, {0.0f, _y}, {880.0f, _fontSize * 2.4f}, _key, _fontSize, _color);
        return &Kit::SlidingText(host, text.Element(), *text.Element().GetComponent<Engine::UI::Label>(),
                                 40.0f);
    };
    popup->congratsText = slidingText("Congrats", 370.0f, "unlock.congrats.title", 72.0f, Kit::GOLD);
    popup->unlockInfo = slidingText("Info", -50.0f, "", 36.0f, Kit::MIST);
    popup->unlockLevelName = slidingText("LevelName", -118.0f, "", 54.0f, Kit::PAPER);

    UIElement& goHolder = Kit::Place(card, "GoToIt", MIDDLE, {0.0f, -245.0f}, {560.0f, 130.0f});
    FrontEnd::ScreenButton& go =
        Kit::Button(goHolder, "GoToItButton", MIDDLE, {0.0f, 0.0f}, {540.0f, 120.0f}, "unlock.goToIt.button",
                    ScreenKit::ButtonStyle::Primary, "icon_next");
    go.onClick.Subscribe([popup] { popup->OnGoToItButtonClickedCallback(); });
    popup->gotToUnlockButton = &go;
    popup->gotToUnlockButtonControl = &Kit::Sliding(host, goHolder, 40.0f);
    // Placed 117 units below the first button. With heights of 120 and 92 this leaves a gap of 11
    // between the two. The holder gets a group instead of a slide, so this button fades in place.
    UIElement& notNowHolder = Kit::Place(card, "NotNow", MIDDLE, {0.0f, -362.0f}, {460.0f, 100.0f});
    popup->noNotNowButtonGroup = &Kit::Group(notNowHolder, 0.0f);
    FrontEnd::ScreenButton& notNow =
        Kit::Button(notNowHolder, "NotNowButton", MIDDLE, {0.0f, 0.0f}, {440.0f, 92.0f},
                    "unlock.notNow.button", ScreenKit::ButtonStyle::Secondary);
    notNow.onClick.Subscribe([popup] { popup->OnNoNotNowButtonClickedCallback(); });
    popup->noNotNowButton = &notNow;
    // Lets the keyboard move between the two buttons in the order in which they stand on the card.
    FrontEnd::ScreenButton::LinkVertically(&go, &notNow);
    popup->Reset();
    return popup;
}

// ---- The twist explanations ----

ModifierTutorialManager* ResultScreensBuilder::BuildTwistExplanations(UIElement& _root,
                                                                      Engine::GameObject& _host)
{
    Engine::GameObject& host = Host(_host, "ModifierTutorial");
    auto* popup = host.AddComponent<ModifierTutorialManager>();
    UIElement& root = Kit::Fill(_root, "TwistExplanations");
    popup->canvasGroup = &Kit::Group(root, 0.0f);
    // A transparent group can still catch raycasts, so both flags start off and the closed popup
    // does not block the game. Fill turns them on, and HideThen turns them off again.
    popup->canvasGroup->interactable = false;
    popup->canvasGroup->blocksRaycasts = false;
    popup->colorBackground =
        &Kit::Veil(root, popup->blurBackground, WithAlpha(Kit::NIGHT, popup->alphaWithoutBlur));

    UIElement& card = Kit::Place(root, "Card", MIDDLE, {0.0f, 0.0f}, {1100.0f, 700.0f});
    Kit::Card(card, CARD);
    UIElement& title = Kit::Place(card, "Title", {0.5f, 1.0f}, {0.0f, -80.0f}, {1000.0f, 90.0f});
    Kit::Translated(title, "twistsTutorial.title", 62.0f, Kit::GOLD);
    UIElement& rows = Kit::Place(card, "Rows", {0.5f, 1.0f}, {0.0f, -150.0f}, {980.0f, 400.0f});
    // With the pivot at the top edge, a change of height extends the rows downwards, and their
    // start stays 150 units below the card's top, clear of the title.
    rows.rect.pivot = {0.5f, 1.0f};
    auto& layout = rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout.spacing = 14.0f;
    layout.childControlCrossSize = true;
    popup->modifierItemContainer = &rows;

    constexpr float ROW_HEIGHT = 170.0f;
    constexpr float SEPARATOR_HEIGHT = 4.0f;
    // The card grows with its rows: title above, buttons below.
    const auto fit = [&card, &rows, &layout]
    {
        // Adds the spacing for each child, the last one included, which leaves 14 units free
        // beneath the final row. Three rows and two separators give 3 x 184 + 2 x 18 = 588.
        float height = 0.0f;
        for (const auto& child : rows.Children())
            height += child->rect.sizeDelta.y + layout.spacing;
        rows.rect.sizeDelta.y = height;
        // 150 units are for the title above and 210 for the buttons below, so the 588 of three
        // rows make a card of 948. The lower bound of 520 keeps title and buttons apart when there
        // is little between them.
        card.rect.sizeDelta.y = std::max(520.0f, 150.0f + height + 210.0f);
    };
    // Holds its own copy of fit, since the local one is gone when the template is called. The
    // references inside fit mean the card, the rows and the layout, which must exist as long as
    // the popup can be filled.
    popup->itemTemplate = [fit](UIElement& _container) -> ModifierTutorialItem*
    {
        UIElement& row = _container.AddChild("Twist");
        row.rect.sizeDelta = {980.0f, ROW_HEIGHT};
        auto& item = row.AddComponent<ModifierTutorialItem>();
        UIElement& icon = Kit::Place(row, "Icon", {0.0f, 0.5f}, {80.0f, 0.0f}, {130.0f, 130.0f});
        item.iconImage = &Kit::Picture(icon, "", Kit::PAPER);
        // Title and description have different widths but the same left edge: 500 - 320 and 575 -
        // 395 both give 180, which is clear of the icon ending at 145. A change to one width needs
        // a new x as well.
        UIElement& name = Kit::Place(row, "Title", {0.0f, 1.0f}, {500.0f, -36.0f}, {640.0f, 60.0f});
        item.titleText = &Kit::Text(name, 44.0f, Kit::PAPER, Engine::TextAlignment::Left);
        item.titleText->wordWrap = false;
        UIElement& text = Kit::Place(row, "Description", {0.0f, 0.0f}, {575.0f, 62.0f}, {790.0f, 100.0f});
        item.descriptionText = &Kit::Text(text, 32.0f, Kit::MIST, Engine::TextAlignment::Left);
        // Keeps a short description directly under the title, where centred text would sink as it
        // gets shorter.
        item.descriptionText->verticalAlignment = Engine::UI::VerticalAlignment::Top;
        UIElement& badge = Kit::Place(row, "New", {1.0f, 1.0f}, {-80.0f, -36.0f}, {140.0f, 50.0f});
        Kit::Pill(badge, Kit::CORAL);
        UIElement& badgeText = Kit::Fill(badge, "Label");
        Kit::Translated(badgeText, "twistsTutorial.new.label", 28.0f, Kit::PAPER);
        // The pill is the element to be switched, and its text is a child, so
        // ModifierTutorialItem::Init shows or hides both at once.
        item.newLabel = &badge;
        // Measured after the row has been added, because fit counts the children already in the
        // container. The card thus reaches its final height with the last row created.
        fit();
        return &item;
    };
    // Separators are children of the container like the rows, so each adds 4 + 14 = 18 units to
    // the height and has to trigger the fit too.
    popup->separatorTemplate = [fit](UIElement& _container)
    {
        UIElement& line = _container.AddChild("Separator");
        line.rect.sizeDelta = {900.0f, SEPARATOR_HEIGHT};
        line.AddComponent<Engine::UI::Image>().color = Engine::Color{1.0f, 1.0f, 1.0f, 0.1f};
        fit();
    };

    UIElement& buttons = Kit::Place(card, "Buttons", {0.5f, 0.0f}, {0.0f, 110.0f}, {1000.0f, 130.0f});
    FrontEnd::ScreenButton& discard =
        Kit::Button(buttons, "Discard", MIDDLE, {-250.0f, 0.0f}, {440.0f, 100.0f},
                    "twistsTutorial.discardButton", ScreenKit::ButtonStyle::Secondary);
    FrontEnd::ScreenButton& ok = Kit::Button(buttons, "Ok", MIDDLE, {250.0f, 0.0f}, {440.0f, 110.0f},
                                             "twistsTutorial.okButton", ScreenKit::ButtonStyle::Primary);
    discard.onClick.Subscribe([popup] { popup->OnButtonClickedCallback(false); });
    ok.onClick.Subscribe([popup] { popup->OnButtonClickedCallback(true); });
    FrontEnd::ScreenButton::LinkHorizontally(&discard, &ok);
    // Fill selects this button on opening, so that the keyboard starts on the acknowledging answer
    // and not on the discarding one.
    popup->okButton = &ok;
    return popup;
}

// ---- Everything ----

ResultScreens ResultScreensBuilder::Build(GameManager& _gameManager, UIElement& _root,
                                          Engine::GameObject& _host, StarStepCounter* _stepCounter)
{
    ResultScreens screens;
    // The order of these calls is also the drawing order under the root, as later elements cover
    // earlier ones. The play interface lies at the bottom and the twist explanations, built last,
    // lie on top of the other screens.
    BuildInGameInterface(_gameManager, _root);
    // Built before the game over, which takes the banner as an argument.
    screens.banner = BuildBanner(_root, _host, _stepCounter);
    screens.gameOver = BuildGameOver(_root, _host, screens.banner);
    screens.gameOverTitle = screens.gameOver->titlePlacement;
    // The cube is asked for on each call instead of being stored, because it may be absent or
    // replaced between frames. A null result makes the title keep its place. The camera is not set
    // here, and until it is, the title is only fitted to the width. The manager is held by
    // reference and has to outlive the title.
    screens.gameOverTitle->sentence = [&_gameManager]() -> const Engine::Transform*
    {
        const GameCube* cube = _gameManager.Cube();
        return cube != nullptr && cube->instructionText != nullptr ? &cube->instructionText->GetTransform()
                                                                   : nullptr;
    };
    // Comes after the game over so that the reason is drawn above the offer's dimming, and before
    // the victory and the popups, which may cover it.
    BuildDeathReason(_gameManager, _root);
    screens.victory = BuildVictory(_root, _host);
    screens.goldCube = BuildGoldCube(_root, _host);
    screens.unlock = BuildUnlockPopup(_root, _host);
    screens.twists = BuildTwistExplanations(_root, _host);
    // Hands over the four screens once they are complete. The twist popup is not among them, as
    // its static Show finds the instance without a pointer, and the banner reaches the game-over
    // screen through BuildGameOver.
    _gameManager.SetResultScreens(screens.gameOver, screens.victory, screens.goldCube, screens.unlock);
    return screens;
}

} // namespace Brindell::Zintar2::Game
