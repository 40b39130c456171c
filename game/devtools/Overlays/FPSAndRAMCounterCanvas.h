// The developer overlay: the power mode, the average frame time and rate, and the memory in use,
// rebuilt every frame while it is enabled and costing nothing while it is not.
#pragma once

#include "brindell/Platforms/Runtime/LowPowerModeSetting.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{
class GameObject;
namespace UI
{
class Label;
}
} // namespace Engine

namespace Brindell::Zintar2::DevTools
{

class FPSAndRAMCounterCanvas : public Engine::Component
{
  public:
    static constexpr const char* PREFNAME_FPSRAMCOUNTER_ENABLED = "fpsAndRamCounterEnabled";
    static constexpr bool PREFDEFAULT_FPSRAMCOUNTER_ENABLED = false;
    static constexpr std::int64_t MB_VALUE = 1048576;

    Engine::GameObject* container = nullptr;
    Engine::UI::Label* infoText = nullptr;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool _enabled);
    void Toggle() { SetEnabled(!isEnabled); }

    struct Measures
    {
        Platforms::LowPowerModeSetting setting = Platforms::LowPowerModeSetting::Auto;
        bool isInLowPowerMode = false;
        std::optional<float> averageFrameTime; // seconds; absent while the profiler warms up
        float averageFPS = -1.0f;
        std::int64_t allocatedBytes = 0;
        int systemMemoryMegabytes = 0;
    };
    static Measures CurrentMeasures();
    static std::string BuildText(const Measures& _measures);

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool isEnabled = false;
};

} // namespace Brindell::Zintar2::DevTools
