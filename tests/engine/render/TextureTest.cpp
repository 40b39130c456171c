/*
 * Checks how a texture gives up its pixels and gets them back, and how it tells which rows changed
 * between two versions. Letting go works only while a reread function can restore the same bytes;
 * asking for the pixels or editing them calls it, and an edit ends that link. Each edit also moves
 * the version on, and ChangedRowsSince joins the row edits made after a given version into one
 * band.
 */
#include "engine/render/Texture.h"
#include "engine/core/Log.h"

#include <functional>
#include <gtest/gtest.h>

using Engine::Texture;
using Engine::TextureFormat;

TEST(Texture, PixelsLetGoAreReadAgainWhenAskedForAndAnEditKeepsThem)
{
    const std::vector<std::uint8_t> file = {10, 20, 30, 255};
    Texture texture(1, 1, TextureFormat::Rgba8);
    texture.EditPixels() = file;
    // Refused while no reread function is set, since the only copy would be lost.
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
    // Taken after the edit above, so that only the read that follows could change it.
    const std::uint64_t version = texture.Version();
    texture.LetGoOfPixels();
    EXPECT_TRUE(texture.PixelsLetGo());
    // The read happens here, on asking for the pixels, and not when they were let go.
    EXPECT_EQ(texture.Pixels(), file);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(texture.Version(), version) << "read again, they are the same picture";

    texture.LetGoOfPixels();
    // Editing pixels that were let go reads them first, which is the second read. Otherwise the
    // three bytes not written here would be lost.
    texture.EditPixels()[0] = 99;
    // Refused this time: reading the file again would bring back 10 in place of 99.
    texture.LetGoOfPixels();
    EXPECT_FALSE(texture.PixelsLetGo()) << "edited pixels are no longer the file's";
    EXPECT_EQ(texture.Pixels(), (std::vector<std::uint8_t>{99, 20, 30, 255}));
    EXPECT_EQ(reads, 2);
}

TEST(Texture, APictureThatCannotBeReadAgainIsBlankAndSaysSo)
{
    Texture texture(2, 1, TextureFormat::Rgba8);
    texture.name = "gone";
    // Two pixels of four bytes each. They are not zero, so the blank picture below cannot be
    // mistaken for the old one.
    texture.EditPixels().assign(8, 200);
    texture.SetReread([](std::vector<std::uint8_t>&) { return false; });
    texture.LetGoOfPixels();
    Engine::LogCapture log;
    // The blank picture keeps its full size of 8 bytes, so code that indexes by width and height
    // stays in range.
    EXPECT_EQ(texture.Pixels(), std::vector<std::uint8_t>(8, 0));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("Texture gone"), std::string::npos);
}

// What an upload of an earlier version needs to send: the band of rows that holds every change since,
// when all of them were changes of rows; anything else (a whole edit, a version too old to be remembered,
// nothing changed) asks for the whole picture.
TEST(Texture, TheRowsChangedSinceAVersionAreKnownOnlyWhileEveryChangeSinceWasOneOfRows)
{
    struct Case
    {
        const char* what;
        std::function<std::uint64_t(Texture&)> change; // makes the changes; gives the version asked from
        bool known;
        // The first row of the band; end is one past its last, so EditRows(2, 3) alone gives 2 and
        // 5.
        int first;
        int end;
    };
    const std::vector<Case> cases = {
        {"two bands apart: the band that holds both",
         [](Texture& _t)
         {
             const std::uint64_t since = _t.Version();
             _t.EditRows(2, 3);
             // Ends at 10 + 2 = 12. The band also takes in the untouched rows 5 to 9, because one
             // range is all that can be given.
             _t.EditRows(10, 2);
             return since;
         },
         true, 2, 12},
        {"asked from between them: only the later one",
         [](Texture& _t)
         {
             _t.EditRows(2, 3);
             // Whoever holds this version already has rows 2 to 4.
             const std::uint64_t since = _t.Version();
             _t.EditRows(10, 2);
             return since;
         },
         true, 10, 12},
        {"a whole edit since: unknown",
         [](Texture& _t)
         {
             const std::uint64_t since = _t.Version();
             _t.EditRows(2, 3);
             // The call alone counts as a whole edit, though nothing is written: the texture
             // cannot see what is done through the reference it gives.
             _t.EditPixels();
             _t.EditRows(10, 2);
             return since;
         },
         false, 0, 0},
        {"asked from the whole edit: the rows after it",
         [](Texture& _t)
         {
             _t.EditRows(2, 3);
             _t.EditPixels();
             const std::uint64_t since = _t.Version();
             _t.EditRows(10, 2);
             return since;
         },
         true, 10, 12},
        {"nothing changed since: nothing to send",
         [](Texture& _t)
         {
             _t.EditRows(2, 3);
             return _t.Version();
         },
         false, 0, 0},
        {"rows past the picture's edges: held to them",
         [](Texture& _t)
         {
             const std::uint64_t since = _t.Version();
             // Rows -3 to 1 are cut to 0 and 1, and the next edit's 14 to 22 to 14 and 15, so the
             // band runs from 0 to 16.
             _t.EditRows(-3, 5);
             _t.EditRows(14, 9);
             return since;
         },
         true, 0, 16},
        {"more changes than are remembered, asked from before them: unknown",
         [](Texture& _t)
         {
             const std::uint64_t since = _t.Version();
             // The oldest of these edits are forgotten, and a forgotten one could have touched a
             // row outside the band.
             for (int i = 0; i < 100; ++i)
                 _t.EditRows(i % 16, 1);
             return since;
         },
         false, 0, 0},
        {"more changes than are remembered, asked from a recent version: the recent rows",
         [](Texture& _t)
         {
             for (int i = 0; i < 100; ++i)
                 _t.EditRows(0, 1);
             const std::uint64_t since = _t.Version();
             _t.EditRows(7, 1);
             return since;
         },
         true, 7, 8},
    };
    for (const Case& item : cases)
    {
        // A new texture for each case, so no versions or remembered edits carry over.
        Texture texture(4, 16, TextureFormat::Alpha8);
        const std::uint64_t since = item.change(texture);
        // No valid band holds -1, so an output left unset fails the checks below.
        int first = -1;
        int end = -1;
        EXPECT_EQ(texture.ChangedRowsSince(since, first, end), item.known) << item.what;
        if (item.known)
        {
            EXPECT_EQ(first, item.first) << item.what;
            EXPECT_EQ(end, item.end) << item.what;
        }
    }
}
