// A table of the 256 byte remainders, made once at compile time.
#include "engine/files/Crc32.h"

#include <array>

namespace Engine
{
namespace
{
constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t value = 0; value < 256; ++value)
    {
        std::uint32_t remainder = value;
        // One step per bit of the byte. For 128, seven shifts bring it down to 1 and the eighth
        // gives 0xEDB88320, which becomes table[128].
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1u) != 0 ? 0xEDB88320u ^ (remainder >> 1) : remainder >> 1;
        table[value] = remainder;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> TABLE = MakeTable();
} // namespace

std::uint32_t Crc32::Of(std::string_view _bytes)
{
    return Extend(0, _bytes);
}

std::uint32_t Crc32::Extend(std::uint32_t _checksum, std::string_view _bytes)
{
    // Undoes the inversion that ended the previous call, so Extend(Of(a), b) equals Of(a followed
    // by b). A checksum of 0 becomes the all-ones start.
    std::uint32_t remainder = ~_checksum;
    for (const char byte : _bytes)
        remainder = TABLE[(remainder ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (remainder >> 8);
    return ~remainder;
}

} // namespace Engine
