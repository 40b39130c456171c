// Marks the records that are saved as a whole state file.
#pragma once

namespace Brindell::Zintar2::SaveSystem
{

class ISerializableStateData
{
  public:
    virtual ~ISerializableStateData() = default;
};

} // namespace Brindell::Zintar2::SaveSystem
