// Everything a routine's author needs, in one include.
#pragma once

#include "engine/routines/EndOfFrame.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/WaitForRoutine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/routines/WaitUntil.h"
#include "engine/routines/WaitWhile.h"
