// The daily section: one row per daily track, built like the level select once the server date is known,
// with cubes whose levels are generated for that date.
#pragma once

#include "game/frontend/LevelsManager.h"

#include "engine/routines/RoutineHandle.h"

namespace Brindell::Zintar2::FrontEnd
{

class DailyLevelsManager : public LevelsManager
{
  public:
    Section GetSection() const override { return Section::daily; }
    // Waits, checking once a frame, until the server clock has a date, then builds the rows.
    void GenerateItems() override;
    bool IsWaitingForDate() const { return waiting; }
    // Builds the rows now, their levels generated for the device's date while no server has answered (a
    // daily level asked for on the command line); a server date that comes later rebuilds them.
    void GenerateItemsWithoutWaiting();

  private:
    Engine::Routine WaitForDateThenGenerate();

    Engine::RoutineHandle waitRoutine;
    bool waiting = false;
};

} // namespace Brindell::Zintar2::FrontEnd
