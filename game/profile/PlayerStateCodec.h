// The bytes of the profile file. Each record is stored with its class name and each field with its name,
// type and value, so that a reader matches fields by name: a field it does not know is skipped, a field
// it misses keeps its new-object value. The graph is CBOR; floats keep their exact bits.
//
// Since file version 2 the graph follows a 16-byte header: the mark "Z2PS", the file version, the length
// of the graph and a CRC-32 of the version, the length and the graph (three little-endian 32-bit
// numbers, then the checksum), so that a damaged file is refused rather than read as other progress.
// A version 1 file is the graph alone; it still loads.
#pragma once

#include "game/profile/PlayerState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::SaveSystem
{

class PlayerStateCodec
{
  public:
    PlayerStateCodec() = delete;

    static constexpr std::string_view CLASS_NAMESPACE = "Brindell.Zintar2.SaveSystem.";

    // The versions of the file, oldest first; a new one is appended and none is ever dropped.
    static constexpr std::uint32_t FILE_VERSION_BARE_GRAPH = 1;
    static constexpr std::uint32_t FILE_VERSION_CHECKSUMMED = 2;
    static constexpr std::uint32_t FILE_VERSION_CURRENT = FILE_VERSION_CHECKSUMMED;
    static constexpr std::string_view FILE_MARK = "Z2PS";
    static constexpr std::size_t HEADER_SIZE = 16;

    // A file of the current version.
    static std::string Encode(const PlayerState& _state);
    // Null, with the reason in _error, for bytes that are not a whole, well-formed profile of a version
    // this game reads, or whose checksum does not match.
    static std::unique_ptr<PlayerState> Decode(std::string_view _bytes, std::string& _error);
    // The file version the bytes claim (1 for bytes without the header); nothing said about their health.
    static std::uint32_t FileVersionOf(std::string_view _bytes);
};

} // namespace Brindell::Zintar2::SaveSystem

#include "game/profile/FileTools.h"

namespace Brindell::Zintar2::SaveSystem
{
template <> struct StateCodec<PlayerState>
{
    static std::string Encode(const PlayerState& _state) { return PlayerStateCodec::Encode(_state); }
    static std::unique_ptr<PlayerState> Decode(std::string_view _bytes, std::string& _error)
    {
        return PlayerStateCodec::Decode(_bytes, _error);
    }
};
} // namespace Brindell::Zintar2::SaveSystem
