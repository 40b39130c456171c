/*
 * Builds two element trees, the diamond counter with its reward screen and the daily gift, and
 * wires their parts into the component that drives each. Each build first creates a scene object
 * with its manager, then adds elements under the given root and stores pointers to them in the
 * manager, and last calls the manager's Init or Reset. Children are added from back to front, so
 * the order of the blocks is also the order of drawing. Most groups start with an alpha of 0 and
 * stay unseen until they are faded in.
 */
#include "game/frontend/results/RewardScreensBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Easing.h"
#include "game/frontend/DailyTimersBuilder.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/frontend/results/ResultsArt.h"
#include "game/frontend/results/ScreenKit.h"
#include "game/frontend/results/Spinner.h"

namespace Brindell::Zintar2::FrontEnd
{

using Engine::UI::UIElement;
using Kit = ScreenKit;

namespace
{
constexpr glm::vec2 MIDDLE{0.5f, 0.5f};

// Works on a copy, so the shared colour constants can be passed in directly.
Engine::Color WithAlpha(Engine::Color _color, float _alpha)
{
    _color.a = _alpha;
    return _color;
}

// Makes a square picture with a fading group on the same element. The group's alpha is separate
// from the colour's: the rays keep their colour alpha of 0.4 while the group starts at 0.
Engine::UI::CanvasGroup& PictureGroup(UIElement& _parent, const std::string& _name, const glm::vec2& _anchor,
                                      const glm::vec2& _position, float _size, const std::string& _sprite,
                                      const Engine::Color& _color, float _alpha = 0.0f)
{
    UIElement& element = Kit::Place(_parent, _name, _anchor, _position, glm::vec2(_size));
    Kit::Picture(element, _sprite, _color);
    return Kit::Group(element, _alpha);
}
} // namespace

// The returned component belongs to the new "Money" object under _host, while the elements belong
// to _root. The component holds bare pointers into that tree, so the two have to live together.
MoneyManager* RewardScreensBuilder::BuildMoney(UIElement& _root, Engine::GameObject& _host)
{
    Engine::GameObject& host = *Engine::GameObject::Create("Money", &_host);
    auto* money = host.AddComponent<MoneyManager>();

    // The reward screen, under the counter so that diamonds land on top of it.
    UIElement& screen = Kit::Fill(_root, "DiamondsReward");
    money->mainContainer = &Kit::Group(screen, 0.0f);
    // Veil also fills in blurBackground through its reference parameter. The manager must exist by
    // now, since its alphaWithoutBlur sets how dark the veil is.
    money->colorBackground =
        &Kit::Veil(screen, money->blurBackground, WithAlpha(Kit::NIGHT, money->alphaWithoutBlur));
    UIElement& dim = Kit::Fill(screen, "Background");
    dim.AddComponent<Engine::UI::Image>().color = Engine::Color{0.02f, 0.05f, 0.1f, 0.45f};
    money->background = &Kit::Group(dim, 0.0f);
    money->circus =
        &PictureGroup(screen, "Rays", MIDDLE, {0.0f, 30.0f}, 900.0f, "rays", WithAlpha(Kit::SKY, 0.4f));
    // The spinner gets the RadialImage that PictureGroup has just put on the same element, so it
    // must be added after that call.
    auto& spinner = money->circus->Element().AddComponent<Spinner>();
    spinner.image = money->circus->Element().GetComponent<Engine::UI::RadialImage>();
    money->diamondFlash = &PictureGroup(screen, "Flash", MIDDLE, {0.0f, 30.0f}, 260.0f, "glow", Kit::PAPER);
    // One group holds the glow, the gem and the amount, so they fade as one. The glow has a
    // further group of its own, starting at 1, so it can be faded apart from the gem.
    UIElement& centre = Kit::Place(screen, "Diamond", MIDDLE, {0.0f, 30.0f}, {420.0f, 420.0f});
    money->diamondCenter = &Kit::Group(centre, 0.0f);
    UIElement& backing = Kit::Fill(centre, "Backing");
    Kit::Picture(backing, "glow", WithAlpha(Kit::SKY, 0.55f));
    money->diamondCenterBackground = &Kit::Group(backing, 1.0f);
    // The offsets add up: 30 for the centre and 30 for the gem put it 60 above the middle of the
    // screen. The flights' container below is placed at the same 60, so the diamonds start on the
    // gem. Move one and the other has to follow.
    UIElement& gem = Kit::Place(centre, "Gem", MIDDLE, {0.0f, 30.0f}, {260.0f, 260.0f});
    Kit::Picture(gem, "diamond");
    UIElement& amount = Kit::Place(centre, "Amount", MIDDLE, {0.0f, -150.0f}, {600.0f, 120.0f});
    money->diamondCenterCounter = &Kit::Text(amount, 96.0f, Kit::PAPER);
    money->diamondCenterCounter->wordWrap = false;

    // Places a line of text and gives it a control that slides it in. The box is one and a half
    // times the font size high, 144 for a size of 96. Translated must run first, as it adds the
    // label that is fetched for the control. With a rise of 50 the title at -110 hides at -160.
    const auto slidingText = [&](const char* _name, const glm::vec2& _anchor, float _y, const char* _key,
                                 float _fontSize, const Engine::Color& _color)
    {
        UIElement& element = Kit::Place(screen, _name, _anchor, {0.0f, _y}, {1500.0f, _fontSize * 1.5f});
        Internationalization::UITranslate& text = Kit::Translated(element, _key, _fontSize, _color);
        return &Kit::SlidingText(host, element, *text.Element().GetComponent<Engine::UI::Label>(), 50.0f);
    };
    money->congratsText =
        slidingText("Congrats", {0.5f, 1.0f}, -110.0f, "victory.money.congrats.title", 96.0f, Kit::GOLD);
    // The empty key leaves this line without a translation at the start; its text is given later.
    money->winText = slidingText("WinText", {0.5f, 0.0f}, 150.0f, "", 52.0f, Kit::PAPER);

    UIElement& burst = Kit::Place(screen, "Particles", MIDDLE, {0.0f, 30.0f}, {10.0f, 10.0f});
    auto& particles = burst.AddComponent<UiParticleBurst>();
    particles.sprite = ResultsArt::Get("sparkle");
    particles.count = 26;
    particles.startColor = Kit::SKY;
    particles.endColor = Kit::PAPER;
    particles.speed = 1000.0f;
    money->particleDiamonds = &particles;

    // The counter at the top right, with the diamond the flights land on.
    UIElement& counter =
        Kit::Place(_root, "DiamondCounter", {1.0f, 1.0f}, {-190.0f, -70.0f}, {300.0f, 88.0f});
    Kit::Pill(counter, Engine::Color{0.06f, 0.07f, 0.1f, 0.85f});
    money->counterContainer = &Kit::Group(counter, 1.0f);
    UIElement& icon = Kit::Place(counter, "Icon", {0.0f, 0.5f}, {52.0f, 0.0f}, {76.0f, 76.0f});
    Kit::Picture(icon, "diamond");
    // The flights' target is the icon rather than the whole counter, so it follows the icon if the
    // layout changes.
    money->moneyCounterAnchor = &icon;
    // In the 300 wide pill the icon covers 14 to 90 and this box 95 to 275. The number is aligned
    // to the right, so more digits grow towards the icon.
    UIElement& number = Kit::Place(counter, "Number", {0.0f, 0.5f}, {185.0f, 0.0f}, {180.0f, 80.0f});
    money->diamondCounter = &Kit::Text(number, 48.0f, Kit::PAPER, Engine::TextAlignment::Right);
    money->diamondCounter->wordWrap = false;

    // The flying diamonds, in front of everything.
    UIElement& flights = Kit::Place(_root, "FlyingDiamonds", MIDDLE, {0.0f, 60.0f}, {10.0f, 10.0f});
    money->moneyPartsContainer = &Kit::Group(flights, 0.0f);
    // The parts start stacked at the container's centre. The list holds exactly FLYING_DIAMONDS of
    // them, in the order they are drawn.
    for (int i = 0; i < FLYING_DIAMONDS; ++i)
    {
        UIElement& element =
            Kit::Place(flights, "Diamond" + std::to_string(i), MIDDLE, {0.0f, 0.0f}, {110.0f, 110.0f});
        auto& part = element.AddComponent<MoneyPart>();
        part.image = &Kit::Picture(element, "diamond");
        part.image->preserveAspect = true;
        money->moneyParts.push_back(&part);
    }
    money->attractionCurve = [](float _t) { return Engine::Easing::Evaluate(Engine::Ease::InOutCubic, _t); };
    // Comes last, after the pointers and the list of parts have been filled in.
    money->Init(0);
    return money;
}

// Follows the same plan as BuildMoney: manager first, elements from back to front, then the reset.
DailyRewardManager* RewardScreensBuilder::BuildDailyGift(UIElement& _root, Engine::GameObject& _host)
{
    Engine::GameObject& host = *Engine::GameObject::Create("DailyGift", &_host);
    auto* gift = host.AddComponent<DailyRewardManager>();
    UIElement& root = Kit::Fill(_root, "DailyGift");
    gift->rootContainer = &Kit::Group(root, 0.0f);
    gift->colorBackground =
        &Kit::Veil(root, gift->blurBackground, WithAlpha(Kit::NIGHT, gift->alphaWithoutBlur));
    UIElement& background = Kit::Fill(root, "Background");
    gift->background = &Kit::Group(background, 0.0f);
    // A child of the background, so the coloured glow fades together with it.
    UIElement& hue = Kit::Place(background, "Hue", MIDDLE, {0.0f, 40.0f}, {1400.0f, 1400.0f});
    gift->backgroundColor = &Kit::Picture(hue, "glow", DailyRewardManager::Hue(0.0f, 0.5f));
    gift->circus =
        &PictureGroup(root, "Rays", MIDDLE, {0.0f, 40.0f}, 900.0f, "rays", WithAlpha(Kit::PAPER, 0.35f));
    auto& spinner = gift->circus->Element().AddComponent<Spinner>();
    spinner.image = gift->circus->Element().GetComponent<Engine::UI::RadialImage>();
    gift->squareBorder =
        &PictureGroup(root, "Frame", MIDDLE, {0.0f, 40.0f}, 430.0f, "square_frame", Kit::PAPER);
    // The picture and its group share one element: giftImage reaches the drawing, gift the fading.
    UIElement& box = Kit::Place(root, "Gift", MIDDLE, {0.0f, 40.0f}, {300.0f, 300.0f});
    gift->giftImage = &Kit::Picture(box, "gift");
    gift->gift = &Kit::Group(box, 0.0f);
    // The starting height comes from the manager's own constant, which keeps this layout in step
    // with the code that moves the line.
    UIElement& info =
        Kit::Place(root, "Info", MIDDLE, {0.0f, DailyRewardManager::INFO_START_Y}, {1400.0f, 80.0f});
    Kit::Translated(info, "dailyGift.info.text", 46.0f, Kit::PAPER);
    gift->info = info.GetComponent<Engine::UI::Label>();
    // The time left until the next gift, under the line; it comes in with the background.
    DailyTimersBuilder::BuildRewardTimer(host, background, {0.0f, DailyRewardManager::INFO_START_Y - 150.0f});
    // Added after the other children, so it lies over them and takes a tap anywhere on the screen.
    // Its handler keeps a bare pointer to the manager, which therefore has to outlive the button.
    ScreenButton& tap = Kit::FullScreenButton(root, "Open");
    tap.onClick.Subscribe([gift] { gift->GetReward(); });
    gift->openButton = &tap;
    gift->Reset();
    return gift;
}

} // namespace Brindell::Zintar2::FrontEnd
