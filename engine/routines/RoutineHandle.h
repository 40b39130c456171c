// Names a running routine so that it can be stopped or waited for; an empty handle names none.
#pragma once

#include <cstdint>

namespace Engine
{

class RoutineHandle
{
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t _id) : m_id(_id) {}

    std::uint64_t Id() const { return m_id; }
    bool IsEmpty() const { return m_id == 0; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    std::uint64_t m_id = 0;
};

} // namespace Engine
