// The memory figure is what the process has allocated from the heap, the closest this platform
// has to an engine's own allocation counter.
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "engine/core/CompositeFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

#include <malloc.h>

namespace Brindell::Zintar2::DevTools
{

namespace
{
// "00.00": two decimals and at least two digits before the point.
std::string TwoByTwo(float _value)
{
    // Pads after formatting, so rounding is already done: 5 becomes "5.00" and then "05.00", -3.5
    // becomes "-03.50", and 16.67 stays as it is.
    const Engine::FormatArg argument(_value);
    std::string text = argument.ToText("F2");
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t point = text.find('.');
    // The sign is not a digit, and a text without a point counts in full.
    const std::size_t integerDigits = (point == std::string::npos ? text.size() : point) - (negative ? 1 : 0);
    if (integerDigits < 2)
        text.insert(negative ? 1 : 0, 2 - integerDigits, '0');
    return text;
}
} // namespace

void FPSAndRAMCounterCanvas::Awake()
{
    SetEnabled(false);
}

// Clears the text in both directions, so figures from an earlier showing do not reappear before
// the next Update. The container is switched, not this object. Both pointers may still be null
// during Awake.
void FPSAndRAMCounterCanvas::SetEnabled(bool _enabled)
{
    isEnabled = _enabled;
    if (infoText != nullptr)
        infoText->SetText("");
    if (container != nullptr)
        container->SetActive(_enabled);
}

FPSAndRAMCounterCanvas::Measures FPSAndRAMCounterCanvas::CurrentMeasures()
{
    Measures measures;
    measures.setting = Platforms::FPSProfiler::LowPowerMode();
    measures.isInLowPowerMode = Platforms::FPSProfiler::IsInLowPowerMode();
    measures.averageFrameTime = Platforms::FPSProfiler::AverageFrameTime();
    measures.averageFPS = Platforms::FPSProfiler::AverageFPS();
    // The uordblks field of mallinfo2 is the number of bytes in use from malloc, not the process's
    // whole footprint.
    measures.allocatedBytes = static_cast<std::int64_t>(mallinfo2().uordblks);
    measures.systemMemoryMegabytes = Platforms::PlatformEnvironment::SystemMemoryMegabytes();
    return measures;
}

// Works from the given measures alone, so the same input gives the same text.
std::string FPSAndRAMCounterCanvas::BuildText(const Measures& _measures)
{
    std::string power;
    switch (_measures.setting)
    {
    case Platforms::LowPowerModeSetting::Never:
        power = "<color=yellow>Normal Power Mode (Forced)</color>";
        break;
    case Platforms::LowPowerModeSetting::Always:
        power = "<color=yellow>Low Power Mode (Forced)</color>";
        break;
    case Platforms::LowPowerModeSetting::Auto:
        // The current state matters only in Auto; the two forced settings ignore it.
        power = _measures.isInLowPowerMode ? "<color=red>Low Power Mode (Auto)</color>"
                                           : "Normal Power Mode (Auto)";
        break;
    }
    // Both lines wait for the frame time, even if an FPS value is present. Seconds become
    // milliseconds: 0.01667 reads "16.67".
    const std::string frames = _measures.averageFrameTime
                                   ? "Frame time: " + TwoByTwo(*_measures.averageFrameTime * 1000.0f) +
                                         " ms\nFPS: " + TwoByTwo(_measures.averageFPS)
                                   : "Frame time: Buffering...\nFPS: Buffering...";
    // Divided as doubles to keep the fraction that F2 prints.
    const Engine::FormatArg memory[] = {static_cast<double>(_measures.allocatedBytes) /
                                            static_cast<double>(MB_VALUE),
                                        _measures.systemMemoryMegabytes};
    return power + "\n" + frames + "\n" +
           Engine::CompositeFormat("Memory: {0:F2} MB\nSystem Memory: {1} MB", memory);
}

void FPSAndRAMCounterCanvas::Update()
{
    // Returns before sampling, so a hidden overlay does not query the heap each frame.
    if (!isEnabled || infoText == nullptr)
        return;
    infoText->SetText(BuildText(CurrentMeasures()));
}

} // namespace Brindell::Zintar2::DevTools
