/*
 * Builds the statistics screen's elements and wires them to a PlayerStatsManager. The visible
 * parts go under the UI parent, while the counter components live on separate objects under the
 * host and hold pointers to the labels and images they drive. Build creates the manager first,
 * because later steps read its fields and store into it, then adds the backdrop, the scaled page
 * frame, the two pages, the dots and the buttons. Small helpers make the repeated pieces, and Tile
 * and TrackRow arrange them. No figures are written here; the labels are just handed over.
 */
#include "game/frontend/StatisticsScreenBuilder.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/FitToParent.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/RadialFillFollower.h"
#include "game/frontend/stats/PlayerStatsManager.h"

#include <cctype>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using Engine::TextAlignment;
using Engine::UI::UIElement;
using PlayerStats::PlayerStatsDoubleCounter;
using PlayerStats::PlayerStatsRingCounter;
using PlayerStats::PlayerStatsSimpleCounter;
using W = MenuWidgets;

constexpr Engine::Color CAPTION{0.72f, 0.77f, 0.88f, 1.0f};
constexpr Engine::Color TILE{0.06f, 0.08f, 0.15f, 0.72f};
constexpr Engine::Color GOLD{1.0f, 0.82f, 0.3f, 1.0f};
// The menu canvas is 1920 units high.
constexpr float FRAME_SCALE = 1920.0f / 1080.0f;

// The pivot is set after W::Place, so _position tells where that point of the box lies from the
// anchor. With anchor and pivot both {0, 1}, a position of {540, -380} puts the box's top left
// corner 540 right of and 380 below the parent's top left corner.
UIElement& Box(UIElement& _parent, const std::string& _name, glm::vec2 _anchor, glm::vec2 _position,
               glm::vec2 _size, glm::vec2 _pivot)
{
    UIElement& element = W::Place(_parent, _name, _anchor, _position, _size);
    element.rect.pivot = _pivot;
    return element;
}

// Makes a centred label without text and returns it for a counter to keep. The position is the
// box's centre measured from the parent's centre.
Engine::UI::Label& Value(UIElement& _parent, const std::string& _name, glm::vec2 _position, glm::vec2 _size,
                         float _fontSize, const Engine::Color& _color = MenuWidgets::LIGHT_TEXT)
{
    UIElement& element = Box(_parent, _name, {0.5f, 0.5f}, _position, _size, {0.5f, 0.5f});
    Engine::UI::Label& label = W::Text(element, _fontSize, _color, TextAlignment::Center);
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    W::FitWidth(label);
    return label;
}

// Takes a translation key, not the text itself. The box's height follows the font, so size 36
// gives 50.4 units and size 44 gives 61.6. The element is returned, not the label, because some
// callers hand the whole caption to a counter.
UIElement& Caption(UIElement& _parent, const std::string& _key, glm::vec2 _position, float _width,
                   float _fontSize = 36.0f)
{
    UIElement& element =
        Box(_parent, "Caption", {0.5f, 0.5f}, _position, {_width, _fontSize * 1.4f}, {0.5f, 0.5f});
    Internationalization::UITranslate& text =
        W::Translated(element, _key, _fontSize, CAPTION, TextAlignment::Center);
    // W::Translated returns the translation component, so the label is looked up on the same
    // element to set its alignment.
    if (auto* label = element.GetComponent<Engine::UI::Label>())
    {
        label->verticalAlignment = Engine::UI::VerticalAlignment::Middle;
        W::FitWidth(*label);
    }
    (void)text;
    return element;
}

// Gives each counter an object of its own under the host. The counters are thus outside the UI
// tree and reach their labels through the pointers set by the caller.
template <class T> T* Counter(Engine::GameObject& _host, const char* _name)
{
    return Engine::GameObject::Create(_name, &_host)->AddComponent<T>();
}

// A ring gauge with its percentage inside and the count under it.
PlayerStatsRingCounter* Ring(Engine::GameObject& _host, UIElement& _parent, glm::vec2 _centre,
                             float _diameter, float _ratioY, float _fontSize)
{
    // The faint track and the gold fill use the same sprite, so the fill lies exactly over the
    // track. The percentage is a child of the track and centred on it.
    auto* counter = Counter<PlayerStatsRingCounter>(_host, "Ring");
    UIElement& track = Box(_parent, "RingTrack", {0.5f, 0.5f}, _centre, glm::vec2(_diameter), {0.5f, 0.5f});
    W::Picture(track, "results_thin_ring", {1.0f, 1.0f, 1.0f, 0.16f});
    UIElement& fill = track.AddChild("Fill");
    fill.rect.Stretch();
    auto& ring = fill.AddComponent<Engine::UI::RadialImage>();
    ring.sprite = Engine::UI::SpriteLibrary::Get("results_thin_ring");
    ring.preserveAspect = true;
    ring.raycastTarget = false;
    ring.color = GOLD;
    // The counter is given the image itself; the follower turns that image's fill amount into the
    // ring's sweep.
    fill.AddComponent<RadialFillFollower>().ring = &ring;
    counter->ringImage = &ring;
    counter->percentText =
        &Value(track, "Percent", {0.0f, 0.0f}, {_diameter * 0.8f, _diameter * 0.4f}, _fontSize);
    // The count belongs to _parent, not to the track, so _ratioY is measured from the parent's
    // centre and does not move with _centre.y.
    counter->ratioText =
        &Value(_parent, "Ratio", {_centre.x, _ratioY}, {320.0f, _fontSize * 1.3f}, _fontSize, CAPTION);
    return counter;
}

// A big figure over a "/ total" line.
PlayerStatsDoubleCounter* OutOf(Engine::GameObject& _host, UIElement& _parent, glm::vec2 _centre,
                                float _bigSize, float _smallSize)
{
    auto* counter = Counter<PlayerStatsDoubleCounter>(_host, "OutOf");
    counter->firstCounterText = &Value(_parent, "First", _centre, {320.0f, _bigSize * 1.2f}, _bigSize);
    // The line hangs below the big figure by 0.85 of its font size: a figure of 96 puts it 81.6
    // units under _centre, one of 70 puts it 59.5 under.
    UIElement& line = Box(_parent, "Total", {0.5f, 0.5f}, {_centre.x, _centre.y - _bigSize * 0.85f},
                          {320.0f, _smallSize * 1.3f}, {0.5f, 0.5f});
    // The slash is right-aligned and ends at x -12, and the total is left-aligned and starts at
    // -8. The 4 unit gap therefore stays the same however many digits the total has, and the
    // number grows to the right.
    UIElement& slash =
        Box(line, "Slash", {0.5f, 0.5f}, {-12.0f, 0.0f}, {40.0f, _smallSize * 1.3f}, {1.0f, 0.5f});
    W::Text(slash, _smallSize, CAPTION, TextAlignment::Right).verticalAlignment =
        Engine::UI::VerticalAlignment::Middle;
    slash.GetComponent<Engine::UI::Label>()->SetText("/");
    UIElement& total =
        Box(line, "Count", {0.5f, 0.5f}, {-8.0f, 0.0f}, {160.0f, _smallSize * 1.3f}, {0.0f, 0.5f});
    counter->secondCounterText = &W::Text(total, _smallSize, CAPTION, TextAlignment::Left);
    counter->secondCounterText->verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    return counter;
}

UIElement& Tile(UIElement& _page, int _column, int _row)
{
    // Columns start at 540, right of the 510 wide rank panel, and step by 370; rows step by 380.
    // The last column ends at 540 + 740 + 345 = 1625 and the second row at 380 + 360 = 740, which
    // fits the 1640 by 740 page. Column 2 of row 1 is named "Tile5".
    UIElement& tile = Box(_page, "Tile" + std::to_string(_row * 3 + _column), {0.0f, 1.0f},
                          {540.0f + static_cast<float>(_column) * 370.0f, -static_cast<float>(_row) * 380.0f},
                          {345.0f, 360.0f}, {0.0f, 1.0f});
    W::Panel(tile, TILE).raycastTarget = false;
    return tile;
}

// The track's tab picture: "ClassicTrack" is drawn by "track_classic".
std::string TrackIcon(const std::string& _trackId)
{
    std::string name = _trackId;
    // The size test keeps an id that is just "Track" from losing its whole name; it gives
    // "track_track".
    if (name.size() > 5 && name.ends_with("Track"))
        name.resize(name.size() - 5);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "track_" + name;
}

// Makes one track's strip and the row component that holds its labels and counters. Strips are 230
// high and step by 250 from the page's top, so three end at 500 + 230 = 730, inside the page's
// 740.
PlayerStats::PlayerStatsTrackRow* TrackRow(Engine::GameObject& _host, UIElement& _page,
                                           const std::string& _trackId, int _index)
{
    auto* row = Counter<PlayerStats::PlayerStatsTrackRow>(_host, "TrackRow");
    row->trackId = _trackId;
    UIElement& panel = Box(_page, "Track" + std::to_string(_index), {0.5f, 1.0f},
                           {0.0f, -static_cast<float>(_index) * 250.0f}, {1640.0f, 230.0f}, {0.5f, 1.0f});
    W::Panel(panel, TILE).raycastTarget = false;
    // The icon spans 40 to 150 from the panel's left edge, which leaves 30 units before the title
    // and the line under it, both starting at 180.
    UIElement& icon = Box(panel, "Icon", {0.0f, 0.5f}, {40.0f, 0.0f}, {110.0f, 110.0f}, {0.0f, 0.5f});
    W::Picture(icon, TrackIcon(_trackId));
    UIElement& title = Box(panel, "Title", {0.0f, 0.5f}, {180.0f, 36.0f}, {420.0f, 76.0f}, {0.0f, 0.5f});
    row->titleText = &W::Text(title, 58.0f, W::LIGHT_TEXT, TextAlignment::Left);
    row->titleText->verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    W::FitWidth(*row->titleText);
    UIElement& left =
        Box(panel, "DiamondsLeft", {0.0f, 0.5f}, {180.0f, -40.0f}, {420.0f, 56.0f}, {0.0f, 0.5f});
    row->stillDiamondsText =
        &W::Translated(left, "stats.track.diamondsLeft", 38.0f, CAPTION, TextAlignment::Left);
    if (auto* label = left.GetComponent<Engine::UI::Label>())
        W::FitWidth(*label);

    // Column centres are measured from the panel's middle and lie 270 apart, so the 260 wide boxes
    // leave 10 units between them. The last box ends at 650 + 130 = 780, short of the panel's edge
    // at 820.
    const float columns[] = {-160.0f, 110.0f, 380.0f, 650.0f};
    Caption(panel, "stats.stars", {columns[0], 76.0f}, 250.0f, 32.0f);
    // The stars have no box of their own, so the caption and the ring carry the column's x
    // themselves. The later columns sit in boxes and use x 0.
    row->collectedStarsCounter = Ring(_host, panel, {columns[0], -4.0f}, 110.0f, -84.0f, 32.0f);
    UIElement& gold = Box(panel, "Gold", {0.5f, 0.5f}, {columns[1], 0.0f}, {260.0f, 230.0f}, {0.5f, 0.5f});
    Caption(gold, "stats.goldCubes", {0.0f, 76.0f}, 250.0f, 32.0f);
    row->earnedGoldCounter = OutOf(_host, gold, {0.0f, 0.0f}, 70.0f, 36.0f);
    UIElement& deaths =
        Box(panel, "Deaths", {0.5f, 0.5f}, {columns[2], 0.0f}, {260.0f, 230.0f}, {0.5f, 0.5f});
    Caption(deaths, "stats.deaths", {0.0f, 76.0f}, 250.0f, 32.0f);
    row->deathCounter = Counter<PlayerStatsSimpleCounter>(_host, "Deaths");
    row->deathCounter->counterText = &Value(deaths, "Value", {0.0f, -6.0f}, {250.0f, 90.0f}, 70.0f);
    UIElement& reaction =
        Box(panel, "Reaction", {0.5f, 0.5f}, {columns[3], 0.0f}, {260.0f, 230.0f}, {0.5f, 0.5f});
    Caption(reaction, "stats.averageReaction", {0.0f, 76.0f}, 250.0f, 32.0f);
    row->averageReactionTimeCounter = Counter<PlayerStatsSimpleCounter>(_host, "Reaction");
    row->averageReactionTimeCounter->counterText =
        &Value(reaction, "Value", {0.0f, -6.0f}, {250.0f, 90.0f}, 70.0f);
    // This unit caption is not handed to the counter, unlike the one on the first page's reaction
    // tile, so the counter has no pointer to it.
    Caption(reaction, "stats.unit.ms", {0.0f, -74.0f}, 250.0f, 32.0f);
    return row;
}
} // namespace

// Returns the manager, which lives on a new "Statistics" object under _host. _trackIds decides the
// number and order of the rows on the second page; an empty list leaves that page without rows but
// still builds it.
PlayerStats::PlayerStatsManager* StatisticsScreenBuilder::Build(UIElement& _parent, Engine::GameObject& _host,
                                                                const std::vector<std::string>& _trackIds)
{
    Engine::GameObject* host = Engine::GameObject::Create("Statistics", &_host);
    auto* screen = host->AddComponent<PlayerStats::PlayerStatsManager>();
    UIElement& root = _parent.AddChild("Statistics");
    root.rect.Stretch();
    screen->canvasGroup = &root.AddComponent<Engine::UI::CanvasGroup>();

    // The blur and the shade are children of the root, not of the page frame, so they stretch over
    // the whole parent whatever scale the page takes.
    UIElement& blur = root.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    screen->blurBackground = &blur;
    UIElement& shade = root.AddChild("Background");
    shade.rect.Stretch();
    screen->colorBackground = &shade.AddComponent<Engine::UI::Image>();
    screen->colorBackground->color = {0.03f, 0.04f, 0.09f, screen->alphaWithoutBlur};

    // The screen is laid out on a landscape page of 1920 by 1080 units, scaled up to the canvas's height
    // on a wide window and down to its width on a narrower one.
    UIElement& frame = Box(root, "Frame", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f}, {0.5f, 0.5f});
    // At this scale the page is 1920 high and about 3413 wide, more than a 4:3 canvas of 2560
    // units, so the same number serves as the fitter's upper limit.
    frame.rect.localScale = glm::vec3(FRAME_SCALE, FRAME_SCALE, 1.0f);
    frame.AddComponent<FitToParent>().maximumScale = FRAME_SCALE;

    UIElement& title = Box(frame, "Title", {0.5f, 1.0f}, {0.0f, -60.0f}, {1200.0f, 130.0f}, {0.5f, 1.0f});
    W::Translated(title, "stats.title", 88.0f, W::LIGHT_TEXT, TextAlignment::Center);
    screen->title = title.GetComponent<Engine::UI::Label>();
    // The title's lower edge is 60 + 130 = 190 below the page's top, so an offset of 220 is enough
    // to carry it past that edge.
    screen->titleControl = W::Slide(*host, title, {0.0f, 220.0f});

    // In the window's corner, as large as the menu's other back buttons, whatever the page's scale.
    UIElement& back = Box(root, "Back", {0.0f, 1.0f}, {50.0f, -50.0f}, glm::vec2(170.0f), {0.0f, 1.0f});
    // The button captures the manager as a bare pointer, so the manager must live as long as the
    // button can be pressed. The page buttons below depend on the same rule.
    W::IconButton(back, "icon_back", [screen] { screen->Hide(); });
    screen->backButton = W::Slide(*host, back, {-300.0f, 0.0f});

    // The body is centred 50 below the page's middle and so spans 220 to 960 from the page's top.
    // That leaves 30 units under the title and 20 above the dots.
    UIElement& body = Box(frame, "Body", {0.5f, 0.5f}, {0.0f, -50.0f}, {1640.0f, 740.0f}, {0.5f, 0.5f});
    screen->containerCanvasGroup = &body.AddComponent<Engine::UI::CanvasGroup>();
    screen->container = W::Slide(*host, body, {0.0f, -240.0f});

    // Both pages take the same place and fill the body, one over the other. Each gets its own
    // canvas group below, separate from the body's group, so that one page can be faded without
    // the other.
    auto page = [&body](const char* _name)
    {
        UIElement& element = Box(body, _name, {0.5f, 0.5f}, {0.0f, 0.0f}, {1640.0f, 740.0f}, {0.5f, 0.5f});
        return &element;
    };
    screen->firstPage = page("FirstPage");
    screen->secondPage = page("SecondPage");
    screen->firstPageCanvasGroup = &screen->firstPage->AddComponent<Engine::UI::CanvasGroup>();
    screen->secondPageCanvasGroup = &screen->secondPage->AddComponent<Engine::UI::CanvasGroup>();
    UIElement& first = *screen->firstPage;

    // The rank, and the time played under it.
    UIElement& rank = Box(first, "Rank", {0.0f, 1.0f}, {0.0f, 0.0f}, {510.0f, 740.0f}, {0.0f, 1.0f});
    W::Panel(rank, TILE).raycastTarget = false;
    // The pieces hang from the panel's top and must not overlap: the badge ends at 250, the name
    // runs from 262 to 346, the bar from 370 to 396 and the stars from 412 to 472. The play time
    // block stands on the bottom and starts at 740 - 260 = 480, so 8 units are left under the
    // stars.
    UIElement& badge = Box(rank, "Badge", {0.5f, 1.0f}, {0.0f, -40.0f}, {210.0f, 210.0f}, {0.5f, 1.0f});
    screen->badgeImage = &W::Picture(badge, "rank_apprentice");
    UIElement& rankName = Box(rank, "Name", {0.5f, 1.0f}, {0.0f, -262.0f}, {470.0f, 84.0f}, {0.5f, 1.0f});
    screen->rankNameText = &W::Text(rankName, 62.0f, W::LIGHT_TEXT, TextAlignment::Center);
    W::FitWidth(*screen->rankNameText);
    UIElement& bar = Box(rank, "Bar", {0.5f, 1.0f}, {0.0f, -370.0f}, {410.0f, 26.0f}, {0.5f, 1.0f});
    bar.AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.4f};
    UIElement& cursor = bar.AddChild("Fill");
    cursor.rect.Stretch();
    // Set after Stretch, this narrows the fill to 6% of the bar, 24.6 of its 410 units, as the
    // starting look.
    cursor.rect.anchorMax = {0.06f, 1.0f};
    cursor.AddComponent<Engine::UI::Image>().color = GOLD;
    screen->rankBar = Counter<PlayerStats::PlayerStatsRankBar>(*host, "RankBar");
    // This points into the element's own rect, so the fill element must outlive the rank bar.
    screen->rankBar->barCursor = &cursor.rect;
    UIElement& stars = Box(rank, "Stars", {0.5f, 1.0f}, {0.0f, -412.0f}, {470.0f, 60.0f}, {0.5f, 1.0f});
    screen->rankBar->starCounter = &W::Text(stars, 42.0f, W::LIGHT_TEXT, TextAlignment::Center);
    UIElement& played = Box(rank, "Played", {0.5f, 0.0f}, {0.0f, 30.0f}, {470.0f, 230.0f}, {0.5f, 0.0f});
    Caption(played, "stats.playTime", {0.0f, 80.0f}, 450.0f);
    screen->playTimeCounterInline = Counter<PlayerStatsSimpleCounter>(*host, "PlayTime");
    screen->playTimeCounterInline->counterText =
        &Value(played, "Value", {0.0f, 0.0f}, {450.0f, 100.0f}, 84.0f);
    Caption(played, "stats.unit.minutes", {0.0f, -76.0f}, 450.0f);

    // Six figures in two rows.
    UIElement& starsTile = Tile(first, 0, 0);
    Caption(starsTile, "stats.stars", {0.0f, 140.0f}, 320.0f);
    // The ring reaches from 96 down to -84 around the tile's middle. It clears the caption, whose
    // lower edge is near 115, and the count below it, whose upper edge is at -106.
    screen->collectedStarsCounter = Ring(*host, starsTile, {0.0f, 6.0f}, 180.0f, -132.0f, 40.0f);
    UIElement& goldTile = Tile(first, 1, 0);
    Caption(goldTile, "stats.goldCubes", {0.0f, 140.0f}, 320.0f);
    UIElement& goldIcon = Box(goldTile, "Icon", {0.5f, 0.5f}, {0.0f, 62.0f}, {80.0f, 80.0f}, {0.5f, 0.5f});
    W::Picture(goldIcon, "gold_cube");
    // The figure is set 34 below the tile's middle to leave room for the icon, which ends at 22.
    screen->goldCollectedCounter = OutOf(*host, goldTile, {0.0f, -34.0f}, 96.0f, 42.0f);
    UIElement& collectTile = Tile(first, 2, 0);
    Caption(collectTile, "stats.collectibles", {0.0f, 140.0f}, 320.0f);
    screen->earnedCollectiblesCounter = Ring(*host, collectTile, {0.0f, 6.0f}, 180.0f, -132.0f, 40.0f);

    UIElement& reactionTile = Tile(first, 0, 1);
    Caption(reactionTile, "stats.bestReaction", {0.0f, 140.0f}, 320.0f);
    screen->bestReactionTimeCounter = Counter<PlayerStatsSimpleCounter>(*host, "BestReaction");
    screen->bestReactionTimeCounter->counterText =
        &Value(reactionTile, "Value", {0.0f, 0.0f}, {320.0f, 120.0f}, 104.0f);
    // The unit caption is handed to the counter along with the value, so both can be handled
    // together with the text for a missing value.
    screen->bestReactionTimeCounter->unitElement =
        &Caption(reactionTile, "stats.unit.ms", {0.0f, -100.0f}, 320.0f);
    // Before the first timed answer the tile says so in words, where the number would stand.
    screen->bestReactionTimeCounter->noValueElement =
        &Caption(reactionTile, "stats.bestReaction.none", {0.0f, 0.0f}, 300.0f, 44.0f);
    UIElement& deathTile = Tile(first, 1, 1);
    Caption(deathTile, "stats.deaths", {0.0f, 140.0f}, 320.0f);
    screen->deathCounter = Counter<PlayerStatsSimpleCounter>(*host, "Deaths");
    screen->deathCounter->counterText = &Value(deathTile, "Value", {0.0f, 0.0f}, {320.0f, 120.0f}, 104.0f);
    UIElement& streakTile = Tile(first, 2, 1);
    Caption(streakTile, "stats.streak", {0.0f, 140.0f}, 320.0f);
    screen->longestStrikeCounter = Counter<PlayerStatsDoubleCounter>(*host, "Streak");
    // The first figure is the best streak and the second, smaller and in the caption colour, the
    // current one. The two must not be swapped, since the counter knows them by position alone.
    screen->longestStrikeCounter->firstCounterText =
        &Value(streakTile, "Best", {0.0f, 20.0f}, {320.0f, 120.0f}, 104.0f);
    Caption(streakTile, "stats.streak.current", {0.0f, -74.0f}, 320.0f, 32.0f);
    screen->longestStrikeCounter->secondCounterText =
        &Value(streakTile, "Now", {0.0f, -122.0f}, {320.0f, 56.0f}, 44.0f, CAPTION);

    // The pointers are copied, so this must come after all of these counters are made. The track
    // rows' counters are not in the list; they are reached through trackRows.
    screen->animatableDataControls = {screen->rankBar,
                                      screen->collectedStarsCounter,
                                      screen->goldCollectedCounter,
                                      screen->earnedCollectiblesCounter,
                                      screen->bestReactionTimeCounter,
                                      screen->playTimeCounterInline,
                                      screen->deathCounter,
                                      screen->longestStrikeCounter};

    // One row per track on the second page.
    for (std::size_t i = 0; i < _trackIds.size(); ++i)
        screen->trackRows.push_back(TrackRow(*host, *screen->secondPage, _trackIds[i], static_cast<int>(i)));

    // The page dots and the marker on the current one.
    UIElement& dots = Box(frame, "Dots", {0.5f, 0.0f}, {0.0f, 60.0f}, {200.0f, 40.0f}, {0.5f, 0.0f});
    // Places a round picture at _x from the middle of the dots' strip and returns its element,
    // which the strip owns.
    auto dot = [&dots](const char* _name, float _x, float _size, const Engine::Color& _color)
    {
        UIElement& element = Box(dots, _name, {0.5f, 0.5f}, {_x, 0.0f}, glm::vec2(_size), {0.5f, 0.5f});
        W::Picture(element, "circle", _color);
        return &element;
    };
    screen->firstPageDot = dot("FirstDot", -30.0f, 22.0f, {1.0f, 1.0f, 1.0f, 0.3f});
    screen->secondPageDot = dot("SecondDot", 30.0f, 22.0f, {1.0f, 1.0f, 1.0f, 0.3f});
    // The marker starts on the first page's dot, at the same x of -30, and is 30 wide against the
    // dot's 22, so it covers the dot completely. The second dot is 60 units to the right.
    screen->navigationCursor = dot("Cursor", -30.0f, 30.0f, W::LIGHT_TEXT);

    // The page buttons at the body's sides.
    UIElement& next = Box(frame, "NextPage", {1.0f, 0.5f}, {-10.0f, -50.0f}, {120.0f, 120.0f}, {1.0f, 0.5f});
    // The page leaves (1920 - 1640) / 2 = 140 units beside the body. The button takes 10 + 120 =
    // 130 of them, and shares the body's offset of -50 so that it stands at the body's mid-height.
    W::IconButton(next, "icon_next", [screen] { screen->GoToSecondPage(); });
    screen->secondPageButton = W::Slide(*host, next, {300.0f, 0.0f});
    UIElement& previous =
        Box(frame, "PreviousPage", {0.0f, 0.5f}, {10.0f, -50.0f}, {120.0f, 120.0f}, {0.0f, 0.5f});
    W::IconButton(previous, "icon_next", [screen] { screen->GoToFirstPage(); });
    // The same arrow picture serves both directions. The children are flipped rather than the
    // button, so its own scale stays 1, and the loop must follow W::IconButton, which adds them.
    for (const auto& child : previous.Children())
        child->rect.localScale.x = -1.0f;
    screen->firstPageButton = W::Slide(*host, previous, {-300.0f, 0.0f});
    return screen;
}

} // namespace Brindell::Zintar2::FrontEnd
