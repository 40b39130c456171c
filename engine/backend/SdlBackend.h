// The real platform: an SDL2 window with an OpenGL 3.3 core context, mouse, touch and keyboard,
// the system's locales and the screen's metrics. Fails cleanly when there is no display.
#pragma once

#include "engine/backend/Backend.h"

#include <cstdint>
#include <map>

struct SDL_Window;

namespace Engine
{

class SdlBackend : public Backend
{
  public:
    // Density assumed when the system reports none (desktops often say 0 dpi).
    static constexpr float FALLBACK_DPI = 96.0f;

    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Open(const BackendSettings& _settings) override;
    void Close() override;
    double NowSeconds() override;
    void PollEvents(std::vector<InputEvent>& _events) override;
    void Present() override;
    void WaitForNextFrame(double _frameStart, double _frameSeconds) override;
    ScreenInfo Screen() const override;
    bool IsHeadless() const override { return false; }
    std::string Name() const override { return "window"; }
    std::vector<std::string> PreferredLocales() const override;
    bool HasGraphics() const override { return m_context != nullptr; }
    bool HasMouse() const override { return true; }
    bool HasTouch() const override;

    void SetFullscreen(bool _fullscreen);
    bool IsFullscreen() const { return m_fullscreen; }
    std::string OpenFailure() const override { return m_openFailure; }
    SDL_Window* Window() const { return m_window; }

  private:
    int FingerPointer(std::int64_t _finger, bool _create);
    void Refresh();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_ownsSdl = false;
    bool m_fullscreen = false;
    std::string m_openFailure;
    // Minimised or in the background: told once each way.
    bool m_minimised = false;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    float m_dpi = FALLBACK_DPI;
    std::map<std::int64_t, int> m_fingers;
    // With a stepped clock: the time the frames have moved it to.
    bool m_steppedClock = false;
    bool m_followsWindowFocus = true;
    double m_steppedNow = 0.0;
};

} // namespace Engine
