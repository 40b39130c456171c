/*
 * Runs the game in an SDL window with an OpenGL context and turns SDL's events into the engine's
 * own input events. Open builds the video subsystem, window and context in that order, and Close
 * undoes them in reverse, also after a failed Open. Refresh caches the window's size, pixel size
 * and density, from which Screen answers and PollEvents scales pointer positions to pixels with
 * the origin at the bottom left. With a stepped clock the time moves only in WaitForNextFrame, so
 * drawing speed does not affect it.
 */
#include "engine/backend/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/device/SystemLocales.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

namespace Engine
{
namespace
{
Key ToKey(SDL_Keycode _code)
{
    switch (_code)
    {
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_ESCAPE:
        return Key::Escape;
    // The Back button of a phone acts as Escape, so the game has one key to handle for both.
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
        return Key::Return;
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F2:
        return Key::F2;
    case SDLK_F3:
        return Key::F3;
    case SDLK_F4:
        return Key::F4;
    case SDLK_F5:
        return Key::F5;
    case SDLK_F12:
        return Key::F12;
    // F11 ends up here too; PollEvents recognises it by its key code, not by a Key value.
    default:
        return Key::Other;
    }
}

// Gives the pointer id of a mouse button. The ids are negative because fingers use 0 and up; 0
// therefore serves as the answer for side buttons, which PollEvents drops.
int MousePointer(Uint8 _button)
{
    switch (_button)
    {
    case SDL_BUTTON_LEFT:
        return -1;
    case SDL_BUTTON_RIGHT:
        return -2;
    case SDL_BUTTON_MIDDLE:
        return -3;
    default:
        return 0;
    }
}
// The process's threads, the calling one included; 0 where the system does not list them.
std::size_t ThreadCount()
{
    // With an error code the iterator reports a missing /proc by setting it instead of throwing,
    // and the count becomes 0.
    std::error_code ignored;
    const std::filesystem::directory_iterator tasks("/proc/self/task", ignored);
    return ignored ? 0
                   : static_cast<std::size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}
} // namespace

SdlBackend::~SdlBackend()
{
    Close();
}

bool SdlBackend::Open(const BackendSettings& _settings)
{
    // A second Open with the window still up succeeds without applying the new settings; Close
    // must come first for them to count.
    if (m_window != nullptr)
        return true;
    m_openFailure.clear();
    m_steppedClock = _settings.steppedClock;
    m_followsWindowFocus = _settings.followsWindowFocus;
    m_steppedNow = 0.0;
    // Every failure goes through here, so whatever was already created is torn down again. The
    // text, SDL_GetError included, is complete before Close runs, as further SDL calls could
    // replace the error. Close leaves m_openFailure alone, so the reason can still be read
    // afterwards.
    const auto fail = [this](std::string _failure)
    {
        m_openFailure = std::move(_failure);
        Log::Error("Window: " + m_openFailure);
        Close();
        return false;
    };
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        // Starting the display may start the desktop's session bus, which forks; a child forked while
        // another thread holds a lock (the allocator's, the log's) blocks on it for ever, and the window
        // never opens. The display must be started before any other thread.
        if (const std::size_t threads = ThreadCount(); threads > 1)
            Log::Warning("Window: the display is started while " + std::to_string(threads - 1) +
                         " other thread(s) run; a fork made while they hold a lock can hang the start");
        // The environment's SDL_VIDEODRIVER still wins over this hint.
        if (_settings.offscreen)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("no display found (") + SDL_GetError() +
                        "); set DISPLAY, run under xvfb-run, or use --headless");
        // Records that the video subsystem was started here. If it was already running, Close
        // leaves it to whoever started it.
        m_ownsSdl = true;
    }
    // With no display SDL falls back to drawing off screen: a window nobody sees is no window, unless
    // SDL_VIDEODRIVER asked for exactly that (as tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // The driver's name only has to occur in the variable, so a list such as "x11,dummy" counts as
    // asking for dummy.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!_settings.offscreen && (driver == "offscreen" || driver == "dummy") &&
        (asked == nullptr || std::string(asked).find(driver) == std::string::npos))
        return fail("no display found (neither DISPLAY nor WAYLAND_DISPLAY names one that answers); run "
                    "the game on a desktop, under xvfb-run, or with --headless");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (_settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The size is in SDL's window units. On a high-density display the drawable can have more
    // pixels, which is why Refresh asks for both.
    m_window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                _settings.width, _settings.height, flags);
    if (m_window == nullptr)
        return fail(std::string("the window could not be created (") + SDL_GetError() + ")");
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr)
        return fail(std::string("the display offers no OpenGL 3.3 core context (") + SDL_GetError() + ")");
    SDL_GL_MakeCurrent(m_window, m_context);
    // The frame loop paces itself; vsync on a virtual display would only add waits.
    SDL_GL_SetSwapInterval(0);
    m_fullscreen = _settings.fullscreen;
    // Fills the cached sizes before the first Screen or PollEvents call needs them.
    Refresh();
    return true;
}

// The context goes before its window, and the window before the subsystem. Each handle is cleared
// once released, so calling this twice, or after an Open that got only halfway, does no harm.
void SdlBackend::Close()
{
    if (m_context != nullptr)
        SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (m_window != nullptr)
        SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_ownsSdl)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_ownsSdl = false;
    m_fingers.clear();
}

// The real clock counts from an arbitrary start, so only differences between two readings mean
// anything. The stepped one starts at 0 on Open.
double SdlBackend::NowSeconds()
{
    if (m_steppedClock)
        return m_steppedNow;
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::Refresh()
{
    if (m_window == nullptr)
        return;
    SDL_GetWindowSize(m_window, &m_windowWidth, &m_windowHeight);
    SDL_GL_GetDrawableSize(m_window, &m_pixelWidth, &m_pixelHeight);
    // Falls back to the window size, and at least 1, so that the pixel size is never zero or
    // negative.
    if (m_pixelWidth <= 0 || m_pixelHeight <= 0)
    {
        m_pixelWidth = std::max(1, m_windowWidth);
        m_pixelHeight = std::max(1, m_windowHeight);
    }
    float diagonal = 0.0f;
    // SDL returns a negative index when it cannot tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    // Some displays report no density or a nonsensical one, and the fallback replaces both.
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || !std::isfinite(diagonal) ||
        diagonal < 1.0f)
        diagonal = FALLBACK_DPI;
    m_dpi = diagonal;
}

// Maps SDL's finger id to a small pointer number that stays the same while the finger is down.
// Without _create an unknown finger gives -100, which is negative but outside the mouse ids, and
// callers drop its event.
int SdlBackend::FingerPointer(std::int64_t _finger, bool _create)
{
    auto found = m_fingers.find(_finger);
    if (found != m_fingers.end())
        return found->second;
    if (!_create)
        return -100;
    // The lowest free number, like a phone's finger ids.
    int id = 0;
    // Tries 0, 1, 2 and so on until no finger holds the number. With fingers on 0 and 2, 0 is
    // taken and 1 is returned, so a lifted finger's number is used again.
    for (bool taken = true; taken; ++id)
    {
        taken = false;
        for (const auto& [finger, pointer] : m_fingers)
            taken = taken || pointer == id;
        if (!taken)
            break;
    }
    m_fingers[_finger] = id;
    return id;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& _events)
{
    // All events of one poll carry this time, read from the backend's clock, so it also fits a
    // stepped run.
    const double now = NowSeconds();
    const float scaleX = m_windowWidth > 0 ? static_cast<float>(m_pixelWidth) / m_windowWidth : 1.0f;
    const float scaleY = m_windowHeight > 0 ? static_cast<float>(m_pixelHeight) / m_windowHeight : 1.0f;
    // SDL gives mouse positions in window units from the top. In a 1280x720 window with 2560x1440
    // pixels both scales are 2, so (100, 100) becomes x 200 and y 1440 - 200 = 1240.
    auto mouseAt = [&](InputEvent& _event, int _x, int _y)
    {
        _event.x = static_cast<float>(_x) * scaleX;
        _event.y = static_cast<float>(m_pixelHeight) - static_cast<float>(_y) * scaleY;
    };
    // Finger positions arrive as fractions of the window from 0 to 1, so they need the pixel size
    // but no scale.
    auto fingerAt = [&](InputEvent& _event, float _x, float _y)
    {
        _event.x = _x * static_cast<float>(m_pixelWidth);
        _event.y = (1.0f - _y) * static_cast<float>(m_pixelHeight);
    };

    SDL_Event sdl;
    while (SDL_PollEvent(&sdl) != 0)
    {
        InputEvent event;
        event.time = now;
        // Inside this switch, break passes the event on, while continue goes to the next SDL event
        // and drops this one.
        switch (sdl.type)
        {
        case SDL_QUIT:
            event.type = InputEventType::Quit;
            break;
        case SDL_WINDOWEVENT:
            if (sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                sdl.window.event == SDL_WINDOWEVENT_RESIZED)
            {
                // Must come before the size is copied, so that the event and Screen report the new
                // one.
                Refresh();
                event.type = InputEventType::WindowResized;
                event.width = m_pixelWidth;
                event.height = m_pixelHeight;
            }
            else if (sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                     sdl.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            {
                if (!m_followsWindowFocus)
                    continue;
                event.type = InputEventType::FocusChanged;
                event.focused = sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            }
            else if (sdl.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                     sdl.window.event == SDL_WINDOWEVENT_HIDDEN)
            {
                // Minimising can raise both MINIMIZED and HIDDEN; the flag lets only the first
                // through, so one pause is reported once.
                if (m_minimised)
                    continue;
                m_minimised = true;
                event.type = InputEventType::PauseChanged;
                event.paused = true;
            }
            else if (sdl.window.event == SDL_WINDOWEVENT_RESTORED ||
                     sdl.window.event == SDL_WINDOWEVENT_SHOWN ||
                     sdl.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            {
                // SHOWN also arrives when the window first appears. Nothing was paused then, so no
                // resume is sent.
                if (!m_minimised)
                    continue;
                m_minimised = false;
                event.type = InputEventType::PauseChanged;
                event.paused = false;
            }
            else
                continue;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
        {
            const bool background = sdl.type == SDL_APP_WILLENTERBACKGROUND;
            // Shares the flag with the window events above, so a pause announced both ways is
            // still reported once.
            if (background == m_minimised)
                continue;
            m_minimised = background;
            event.type = InputEventType::PauseChanged;
            event.paused = background;
            break;
        }
        case SDL_MOUSEMOTION:
            if (sdl.motion.which == SDL_TOUCH_MOUSEID)
                continue; // the finger events already carry it
            event.type = InputEventType::PointerMove;
            // Motion is reported as the left button's pointer, whichever button is held, or none.
            event.pointerId = -1;
            mouseAt(event, sdl.motion.x, sdl.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (sdl.button.which == SDL_TOUCH_MOUSEID || MousePointer(sdl.button.button) == 0)
                continue;
            event.type =
                sdl.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
            event.pointerId = MousePointer(sdl.button.button);
            mouseAt(event, sdl.button.x, sdl.button.y);
            break;
        case SDL_MOUSEWHEEL:
        {
            if (sdl.wheel.which == SDL_TOUCH_MOUSEID)
                continue;
            event.type = InputEventType::Scroll;
            event.pointerId = -1;
            event.scrollX = sdl.wheel.preciseX;
            event.scrollY = sdl.wheel.preciseY;
            int x = 0;
            int y = 0;
            // The position is taken from the mouse's current state, so the scroll can be matched
            // to what lies under the cursor.
            SDL_GetMouseState(&x, &y);
            mouseAt(event, x, y);
            break;
        }
        case SDL_FINGERDOWN:
            event.type = InputEventType::PointerDown;
            event.pointerId = FingerPointer(sdl.tfinger.fingerId, true);
            fingerAt(event, sdl.tfinger.x, sdl.tfinger.y);
            break;
        case SDL_FINGERMOTION:
            event.type = InputEventType::PointerMove;
            event.pointerId = FingerPointer(sdl.tfinger.fingerId, false);
            // A finger whose press was not seen, or that was forgotten by Close, has no number and
            // is ignored.
            if (event.pointerId < 0)
                continue;
            fingerAt(event, sdl.tfinger.x, sdl.tfinger.y);
            break;
        case SDL_FINGERUP:
            event.type = InputEventType::PointerUp;
            event.pointerId = FingerPointer(sdl.tfinger.fingerId, false);
            if (event.pointerId < 0)
                continue;
            // Frees the number for the next finger, after the event has taken its copy.
            m_fingers.erase(sdl.tfinger.fingerId);
            fingerAt(event, sdl.tfinger.x, sdl.tfinger.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.type = sdl.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            event.key = ToKey(sdl.key.keysym.sym);
            event.keyCode = static_cast<int>(sdl.key.keysym.sym);
            event.repeat = sdl.key.repeat != 0;
            // F11 toggles fullscreen here and is still passed on as Other. Repeats are skipped, or
            // holding the key would flip the window back and forth.
            if (event.type == InputEventType::KeyDown && !event.repeat && event.key == Key::Other &&
                sdl.key.keysym.sym == SDLK_F11)
                SetFullscreen(!m_fullscreen);
            break;
        default:
            continue;
        }
        _events.push_back(event);
    }
}

void SdlBackend::Present()
{
    if (m_window != nullptr)
        SDL_GL_SwapWindow(m_window);
}

void SdlBackend::WaitForNextFrame(double _frameStart, double _frameSeconds)
{
    if (m_steppedClock)
    {
        // Moves the time to the frame's end without sleeping; the maximum keeps it from running
        // backwards.
        m_steppedNow = std::max(m_steppedNow, _frameStart + _frameSeconds);
        return;
    }
    const double remaining = _frameStart + _frameSeconds - NowSeconds();
    // The check also keeps a late frame's negative rest out of the unsigned cast. Fractions are
    // cut off: 6.7 ms left means a delay of 6.
    if (remaining > 0.0)
        SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

ScreenInfo SdlBackend::Screen() const
{
    ScreenInfo screen;
    screen.width = m_pixelWidth;
    screen.height = m_pixelHeight;
    screen.dpi = m_dpi;
    // A desktop window has no notch: the whole window is safe.
    screen.safeX = 0.0f;
    screen.safeY = 0.0f;
    screen.safeWidth = static_cast<float>(m_pixelWidth);
    screen.safeHeight = static_cast<float>(m_pixelHeight);
    return screen;
}

std::vector<std::string> SdlBackend::PreferredLocales() const
{
#if !defined(_WIN32) && !defined(__APPLE__)
    // SDL reads LANG before LANGUAGE and never LC_ALL: a desktop user's choice is read as gettext does.
    std::vector<std::string> locales = SystemLocales::FromProcessEnvironment();
#else
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales())
    {
        // The list ends with an entry whose language is null, and the whole of it is released by
        // the one SDL_free below.
        for (SDL_Locale* locale = list; locale->language != nullptr; ++locale)
        {
            std::string tag = locale->language;
            // The country is optional: "en" with "GB" gives "en-GB", while "fa" without one stays
            // "fa".
            if (locale->country != nullptr && locale->country[0] != '\0')
                tag += std::string("-") + locale->country;
            locales.push_back(tag);
        }
        SDL_free(list);
    }
#endif
    // Callers can rely on at least one locale.
    if (locales.empty())
        locales.push_back("en-US");
    return locales;
}

bool SdlBackend::HasTouch() const
{
    return SDL_GetNumTouchDevices() > 0;
}

void SdlBackend::SetFullscreen(bool _fullscreen)
{
    if (m_window == nullptr || _fullscreen == m_fullscreen)
        return;
    // The flag changes only when SDL succeeds, so after a failure the next F11 tries the same
    // switch again.
    if (SDL_SetWindowFullscreen(m_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        m_fullscreen = _fullscreen;
    // The switch can change the size, and the cached values should not wait for the resize event.
    Refresh();
}

} // namespace Engine
