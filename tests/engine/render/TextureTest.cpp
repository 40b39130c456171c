#include "engine/render/Texture.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Engine::Texture;
using Engine::TextureFormat;

TEST(Texture, PixelsLetGoAreReadAgainWhenAskedForAndAnEditKeepsThem)
{
    const std::vector<std::uint8_t> file = {10, 20, 30, 255};
    Texture texture(1, 1, TextureFormat::Rgba8);
    texture.EditPixels() = file;
    texture.LetGoOfPixels();
    EXPECT_FALSE(texture.PixelsLetGo()) << "nothing to read them again from";

    int reads = 0;
    texture.SetReread(
        [&](std::vector<std::uint8_t>& _pixels)
        {
            ++reads;
            _pixels = file;
            return true;
        });
    const std::uint64_t version = texture.Version();
    texture.LetGoOfPixels();
    EXPECT_TRUE(texture.PixelsLetGo());
    EXPECT_EQ(texture.Pixels(), file);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(texture.Version(), version) << "read again, they are the same picture";

    texture.LetGoOfPixels();
    texture.EditPixels()[0] = 99;
    texture.LetGoOfPixels();
    EXPECT_FALSE(texture.PixelsLetGo()) << "edited pixels are no longer the file's";
    EXPECT_EQ(texture.Pixels(), (std::vector<std::uint8_t>{99, 20, 30, 255}));
    EXPECT_EQ(reads, 2);
}

TEST(Texture, APictureThatCannotBeReadAgainIsBlankAndSaysSo)
{
    Texture texture(2, 1, TextureFormat::Rgba8);
    texture.name = "gone";
    texture.EditPixels().assign(8, 200);
    texture.SetReread([](std::vector<std::uint8_t>&) { return false; });
    texture.LetGoOfPixels();
    Engine::LogCapture log;
    EXPECT_EQ(texture.Pixels(), std::vector<std::uint8_t>(8, 0));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("Texture gone"), std::string::npos);
}
