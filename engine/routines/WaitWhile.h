// Waits while a condition holds (the mirror of WaitUntil).
#pragma once

#include "engine/routines/WaitUntil.h"

namespace Engine
{

struct WaitWhile : WaitUntil
{
    explicit WaitWhile(std::function<bool()> _condition) : WaitUntil(std::move(_condition), false) {}
};

} // namespace Engine
