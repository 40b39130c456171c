/*
 * Opens files for reading and checks their bytes, their size and whether they are mapped. A
 * missing path or a folder gives null, while an empty file gives an object of size 0.
 */
#include "engine/files/MappedFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string_view>

using Engine::MappedFile;

TEST(MappedFile, HoldsTheWholeFileAndOutlivesItsOwnerAfterTheFileIsGone)
{
    const ZtTest::TempDir folder;
    // 9 + 70000 + 3 = 70012 bytes, so the content spans many 4 KiB pages and has a zero byte near
    // its start.
    const std::string bytes = std::string("font\0data", 9) + std::string(70000, 'x') + "end";
    ZtTest::WriteFile(folder.Path() / "face.ttf", bytes);
    const auto file = MappedFile::Open(folder.Path() / "face.ttf");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsMapped());
    std::filesystem::remove(folder.Path() / "face.ttf");
    ASSERT_EQ(file->Size(), bytes.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(file->Data()), file->Size()), bytes);
}

TEST(MappedFile, AnEmptyFileIsReadAndAMissingOneIsNull)
{
    const ZtTest::TempDir folder;
    ZtTest::WriteFile(folder.Path() / "empty.ttf", "");
    const auto empty = MappedFile::Open(folder.Path() / "empty.ttf");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), 0u);
    // mmap refuses a length of zero, so an empty file cannot be mapped.
    EXPECT_FALSE(empty->IsMapped());
    EXPECT_EQ(MappedFile::Open(folder.Path() / "missing.ttf"), nullptr);
    EXPECT_EQ(MappedFile::Open(folder.Path()), nullptr);
}
