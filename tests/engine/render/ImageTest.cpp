#include "engine/render/Image.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Engine::Image;

// A picture is read whole or not at all: what stb reads as a picture of no pixels (a PNM header with no
// size) is refused with a message, where it once gave a picture the rest of the game could not draw.
TEST(Image, APictureIsReadWithItsPixelsOrRefusedWithAMessage)
{
    const ZtTest::TempDir folder;
    Image written(3, 2);
    written.Pixels()[4] = 77;
    const std::string good = (folder.Path() / "good.png").string();
    ASSERT_TRUE(written.SavePng(good));

    struct Case
    {
        const char* what;
        std::string bytes; // empty: the picture saved above
        bool read;
    };
    const Case cases[] = {
        {"a picture", "", true},
        {"a PNM header with no size", std::string("P6\377J\271"), false},
        {"no picture at all", "not a picture", false},
    };
    for (const Case& test : cases)
    {
        std::string path = good;
        if (!test.bytes.empty())
        {
            path = (folder.Path() / "damaged.png").string();
            ZtTest::WriteFile(path, test.bytes);
        }
        Engine::LogCapture log;
        Image image;
        EXPECT_EQ(Image::LoadPng(path, image), test.read) << test.what;
        if (test.read)
        {
            EXPECT_EQ(image.Width(), 3);
            EXPECT_EQ(image.Height(), 2);
            EXPECT_EQ(image.Pixels(), written.Pixels());
        }
        else
        {
            EXPECT_EQ(log.Errors().size(), 1u) << test.what;
        }
    }
}
