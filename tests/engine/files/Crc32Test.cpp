/*
 * Compares checksums with known values, the last one summed in two pieces that must equal the
 * whole.
 */
#include "engine/files/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32, GivesTheStandardCheckValuesAndSumsPiecesInOrder)
{
    EXPECT_EQ(Engine::Crc32::Of(""), 0u);
    EXPECT_EQ(Engine::Crc32::Of("123456789"), 0xCBF43926u);
    EXPECT_EQ(Engine::Crc32::Of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    EXPECT_EQ(Engine::Crc32::Extend(Engine::Crc32::Of("1234"), "56789"), 0xCBF43926u);
}
