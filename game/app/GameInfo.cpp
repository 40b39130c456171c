#include "game/app/GameInfo.h"
