/*
 * Keeps the gold mark's tint and its rays as two separate states, both put back by Reset.
 */
#include "game/play/cube/GoldCubeIndicator.h"

namespace Brindell::Zintar2::Game
{

void GoldCubeIndicator::Reset()
{
    if (indicator != nullptr)
        indicator->Element().SetActive(true);
    SetIsReached(false);
    // Forced, because isFailed starts as false and an unforced call would then leave the image
    // untinted.
    SetIsFailed(false, true);
}

void GoldCubeIndicator::SetIsReached(bool _isReached)
{
    if (rayCircus != nullptr)
        rayCircus->SetActive(_isReached);
}

void GoldCubeIndicator::SetIsFailed(bool _failed, bool _force)
{
    if (_failed != isFailed || _force)
    {
        if (indicator != nullptr)
            indicator->color = _failed ? failedColor : reachableColor;
        ++tintCount;
    }
    isFailed = _failed;
}

} // namespace Brindell::Zintar2::Game
