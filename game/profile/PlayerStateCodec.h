// The bytes of the profile file. Each record is stored with its class name and each field with its name,
// type and value, so that a reader matches fields by name: a field it does not know is skipped, a field
// it misses keeps its new-object value. The graph is CBOR; floats keep their exact bits.
#pragma once

#include "game/profile/PlayerState.h"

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

    static std::string Encode(const PlayerState& _state);
    // Null, with the reason in _error, for bytes that are not a whole, well-formed profile.
    static std::unique_ptr<PlayerState> Decode(std::string_view _bytes, std::string& _error);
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
