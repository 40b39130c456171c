// Feeds arbitrary bytes to the profile loader as the profile file, and checks that what it accepts is a
// whole profile: written again, it reads back to the very same bytes.
#include "game/profile/PlayerStateCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    using Brindell::Zintar2::SaveSystem::PlayerStateCodec;
    const std::string_view bytes(reinterpret_cast<const char*>(_data), _size);
    (void)PlayerStateCodec::FileVersionOf(bytes);
    std::string error;
    const auto state = PlayerStateCodec::Decode(bytes, error);
    if (state == nullptr)
    {
        if (error.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const std::string written = PlayerStateCodec::Encode(*state);
    const auto again = PlayerStateCodec::Decode(written, error);
    if (again == nullptr || PlayerStateCodec::Encode(*again) != written)
        std::abort();
    // The queries the game asks of a loaded profile walk every record.
    (void)state->TotalEarnedStars();
    (void)state->TotalDeathCount();
    (void)state->BestReactionTimeSeconds();
    (void)state->GetDiamondBalanceComposition();
    state->FixAlternativeWorldBasicsProgression();
    return 0;
}
