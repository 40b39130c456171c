// A stored reference to one definition by ids, seen without its definition type: what it offers is the
// database it names.
#pragma once

namespace Brindell::Collections::Definitions
{

template <class T> class GenericDatabase;

class ISerializedDefinition
{
  public:
    virtual ~ISerializedDefinition() = default;
    // The database named by the reference; null when it names none the configuration holds.
    virtual GenericDatabase<void>* Database() const = 0;
};

} // namespace Brindell::Collections::Definitions
