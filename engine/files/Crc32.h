// The CRC-32 of zlib and PNG (polynomial 0xEDB88320, reflected, inverted in and out): a checksum that
// catches every burst of damage up to 32 bits long and nearly all others.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

class Crc32
{
  public:
    Crc32() = delete;

    static std::uint32_t Of(std::string_view _bytes);
    // Goes on from the checksum of the bytes before (0 for none), so that pieces can be summed in order.
    static std::uint32_t Extend(std::uint32_t _checksum, std::string_view _bytes);
};

} // namespace Engine
