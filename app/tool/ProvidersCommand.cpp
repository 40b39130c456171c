// "providers": the registry's ids in order, their count, or whether one id resolves.
#include "ToolCommand.h"

#include "game/levels/RoomSequenceProviders.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Zintar2::Levels::Generation::RoomSequenceProviders;

// --resolve is looked at before --count, so it wins when both are given. With neither, the ids are
// listed one a line in registry order.
int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    if (_args.Has("--resolve"))
    {
        const auto id = _args.Value("--resolve");
        if (!id)
        {
            _err << "providers: --resolve needs an id\n";
            return USAGE_ERROR;
        }
        // The provider is only compared with null and not called, so no rooms are built. A known
        // id prints nothing and the answer is the exit code: 0 when it resolves, 1 when it does
        // not.
        if (RoomSequenceProviders::TryGetProvider(*id) == nullptr)
        {
            _err << "providers: unknown provider id: " << *id << "\n";
            return 1;
        }
        return 0;
    }
    if (_args.Has("--count"))
    {
        _out << RoomSequenceProviders::Providers().size() << "\n";
        return 0;
    }
    for (std::string_view id : RoomSequenceProviders::Providers())
        _out << id << "\n";
    return 0;
}

const ToolRegistration registration{ToolCommand{
    "providers", "list, count or resolve the room-sequence providers", "[--count | --resolve ID]", Run}};
} // namespace
} // namespace Zintar2Tool
