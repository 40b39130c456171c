// The registry of room-sequence providers: each id ("Class.Method", compared exactly, case included)
// names the provider that makes a new sequence generator. Sequence definitions store these ids, so
// every one stays spelled as it is, odd ones included ("Nothing.Nothing_", "Then.level2sequence5").
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"

#include <span>
#include <string_view>
#include <unordered_map>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomSequenceProviders
{
  public:
    RoomSequenceProviders() = delete;

    static constexpr int PROVIDER_COUNT = 188;

    // The ids, sorted without regard to case.
    static std::span<const std::string_view> Providers();
    static const std::unordered_map<std::string_view, RoomSequenceProviderDelegate>&
    ProviderDelegatesByName();
    // The provider of an id, or none: the caller decides what a miss means.
    static RoomSequenceProviderDelegate TryGetProvider(std::string_view _id);
};

} // namespace Brindell::Zintar2::Levels::Generation
