#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Color;
using Engine::Texture;
using Engine::TextureFormat;
using Engine::UiDrawList;

namespace
{
// The textures of the groups, in the order they are drawn, and for each quad drawn (by its index order)
// the x of its first corner: what a renderer would paint, in what order.
struct Drawn
{
    std::string groups;
    std::vector<float> quadsInOrder;
};

Drawn DrawnOf(const UiDrawList& _list)
{
    Drawn drawn;
    for (const Engine::UiDrawCommand& command : _list.Commands())
    {
        drawn.groups += command.texture->name;
        for (std::uint32_t index = command.firstIndex; index < command.firstIndex + command.indexCount;
             index += 6)
            drawn.quadsInOrder.push_back(_list.Vertices()[_list.Indices()[index]].position.x);
    }
    return drawn;
}

std::shared_ptr<Texture> Named(const char* _name)
{
    auto texture = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
    texture->name = _name;
    return texture;
}
} // namespace

// Text and pictures side by side (a row of buttons, each a picture and its label) draw in one group of each
// texture: every switch of texture costs the rasteriser a copy of its sampling state. A quad painted over
// one of another texture keeps its place after it, and so does everything after that.
TEST(UiDrawList, QuadsJoinAnEarlierGroupOfTheirTextureOnlyWhenNothingPaintedSinceOverlapsThem)
{
    const auto glyphs = Named("G");
    const auto button = Named("B");
    const auto icon = Named("I");
    const auto rect = [](float _x, float _width) {
        return std::pair{glm::vec2(_x, 0.0f), glm::vec2(_x + _width, 10.0f)};
    };
    struct Case
    {
        const char* what;
        std::vector<std::tuple<float, float, std::shared_ptr<Texture>>> quads; // x, width, texture
        std::string groups;
        std::vector<float> order;
    };
    const std::vector<Case> cases = {
        {"buttons side by side, each with its label",
         {{0, 20, button},
          {2, 5, glyphs},
          {30, 20, button},
          {32, 5, glyphs},
          {60, 20, button},
          {62, 5, glyphs}},
         "BG",
         {0, 30, 60, 2, 32, 62}},
        {"a label over a button, then a button over that label",
         {{0, 20, button}, {2, 5, glyphs}, {4, 20, button}},
         "BGB",
         {0, 2, 4}},
        {"a quad that overlaps one in between waits, and so does the next that would pass it",
         {{0, 10, glyphs}, {20, 10, button}, {20, 5, glyphs}, {40, 5, glyphs}},
         "GBG",
         {0, 20, 20, 40}},
        {"quads that only touch count as overlapping",
         {{0, 10, glyphs}, {10, 10, icon}, {20, 10, glyphs}},
         "GIG",
         {0, 10, 20}},
        {"three textures, each drawn twice apart",
         {{0, 5, glyphs}, {10, 5, button}, {20, 5, icon}, {30, 5, glyphs}, {40, 5, button}, {50, 5, icon}},
         "GBI",
         {0, 30, 10, 40, 20, 50}},
    };
    for (const Case& test : cases)
    {
        UiDrawList list;
        for (const auto& [x, width, texture] : test.quads)
        {
            const auto [min, max] = rect(x, width);
            list.AddRect(min, max, Color::White(), texture);
        }
        const Drawn drawn = DrawnOf(list);
        EXPECT_EQ(drawn.groups, test.groups) << test.what;
        EXPECT_EQ(drawn.quadsInOrder, test.order) << test.what;
        EXPECT_EQ(list.QuadCount(), test.quads.size()) << test.what;
    }
}

// However many quads lie between, a quad looks back over a bounded number of them: past that it starts a
// group of its own, drawn in the order it was painted.
TEST(UiDrawList, AQuadLooksBackOverABoundedNumberOfQuadsForItsGroup)
{
    const auto glyphs = Named("G");
    const auto white = Named("W");
    for (const std::size_t between : {UiDrawList::GROUPING_LOOKBACK, UiDrawList::GROUPING_LOOKBACK + 1})
    {
        UiDrawList list;
        list.AddRect({0.0f, 0.0f}, {5.0f, 5.0f}, Color::White(), glyphs);
        for (std::size_t i = 0; i < between; ++i)
        {
            const float x = 10.0f + 10.0f * static_cast<float>(i);
            list.AddRect({x, 0.0f}, {x + 5.0f, 5.0f}, Color::White(), white);
        }
        list.AddRect({0.0f, 20.0f}, {5.0f, 25.0f}, Color::White(), glyphs);
        EXPECT_EQ(DrawnOf(list).groups, between <= UiDrawList::GROUPING_LOOKBACK ? "GW" : "GWG") << between;
    }
}
