/*
 * Between Awake and OnDestroy, listens for changes of low-power mode and rewrites the render
 * switches of the camera data on its own object.
 */
#include "game/app/CameraLowPowerModeHandler.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "game/app/CameraRenderingData.h"

namespace Brindell::Zintar2::App
{

void CameraLowPowerModeHandler::Awake()
{
    subscription = Platforms::FPSProfiler::OnLowPowerModeChanged().Subscribe(
        [this](bool _lowPower) { OnLowPowerModeChangedCallback(_lowPower); });
}

void CameraLowPowerModeHandler::OnDestroy()
{
    Platforms::FPSProfiler::OnLowPowerModeChanged().Unsubscribe(subscription);
}

void CameraLowPowerModeHandler::OnLowPowerModeChangedCallback(bool _lowPower)
{
    // A camera without the pipeline's settings is left as it is.
    auto* data = GetComponent<CameraRenderingData>();
    if (data == nullptr)
        return;
    // Both are computed from the chosen flags, not from their last values: with the defaults,
    // leaving low-power mode turns shadows on and keeps post-processing off.
    data->renderPostProcessing = !_lowPower && usePostProcessing;
    data->renderShadows = !_lowPower && useShadows;
}

} // namespace Brindell::Zintar2::App
