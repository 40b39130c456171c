/*
 * Turns script text into a list of input events sorted by time. Each line loses its comment, is
 * split into words and is read as a time, an event name and that event's arguments. The first line
 * that does not read ends the parse with a numbered message, and the events gathered so far are
 * dropped. A key line yields two events, which is why the list is sorted at the end.
 */
#include "InputScript.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace Zintar2Game
{
namespace
{
// A scripted key is held this long, so that press and release land in different frames.
constexpr double KEY_HOLD_SECONDS = 0.05;

const std::map<std::string, Engine::Key>& KeyNames()
{
    static const std::map<std::string, Engine::Key> names = {
        {"up", Engine::Key::Up},         {"down", Engine::Key::Down},   {"left", Engine::Key::Left},
        {"right", Engine::Key::Right},   {"space", Engine::Key::Space}, {"escape", Engine::Key::Escape},
        {"return", Engine::Key::Return}, {"tab", Engine::Key::Tab},     {"f1", Engine::Key::F1},
        {"f12", Engine::Key::F12},
    };
    return names;
}
} // namespace

std::optional<std::vector<Engine::InputEvent>> ParseInputScript(const std::string& _text, std::string& _error)
{
    std::vector<Engine::InputEvent> events;
    std::istringstream lines(_text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line))
    {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        double time = 0.0;
        std::string what;
        if (!(words >> time))
        {
            // Blank and comment-only lines are skipped but still counted, so messages give the
            // line number of the file. The \r covers blank lines with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            _error = "line " + std::to_string(lineNumber) + ": expected a time in seconds";
            return std::nullopt;
        }
        if (!(words >> what) || time < 0.0)
        {
            _error = "line " + std::to_string(lineNumber) + ": expected a time and an event";
            return std::nullopt;
        }
        Engine::InputEvent event;
        event.time = time;
        if (what == "key")
        {
            std::string name;
            words >> name;
            const auto key = KeyNames().find(name);
            // Letters are not in the table: they travel as a character code with Key::Other. Every
            // name in the table is longer than one character, so the two cases cannot overlap. A
            // missing name stays empty and is refused as unknown.
            const bool letter = name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
            if (letter)
                event.keyCode = name[0];
            if (key == KeyNames().end() && !letter)
            {
                _error = "line " + std::to_string(lineNumber) + ": unknown key: " + name;
                return std::nullopt;
            }
            event.type = Engine::InputEventType::KeyDown;
            event.key = letter ? Engine::Key::Other : key->second;
            // The press is stored here, then the same object becomes the release and is stored by
            // the shared push_back below. "0.5 key up" gives a press at 0.5 and a release at 0.55.
            events.push_back(event);
            event.type = Engine::InputEventType::KeyUp;
            event.time = time + KEY_HOLD_SECONDS;
        }
        else if (what == "press" || what == "move" || what == "release")
        {
            // Stays -1 when the line ends after Y: with no words left, the optional read below
            // fails before it stores anything.
            event.pointerId = -1;
            if (!(words >> event.x >> event.y))
            {
                _error = "line " + std::to_string(lineNumber) + ": " + what + " needs X and Y";
                return std::nullopt;
            }
            words >> event.pointerId;
            event.type = what == "press"  ? Engine::InputEventType::PointerDown
                         : what == "move" ? Engine::InputEventType::PointerMove
                                          : Engine::InputEventType::PointerUp;
        }
        else if (what == "quit")
        {
            event.type = Engine::InputEventType::Quit;
        }
        else if (what == "focus")
        {
            std::string state;
            words >> state;
            if (state != "on" && state != "off")
            {
                _error = "line " + std::to_string(lineNumber) + ": focus needs on or off";
                return std::nullopt;
            }
            event.type = Engine::InputEventType::FocusChanged;
            event.focused = state == "on";
        }
        else if (what == "minimise" || what == "restore")
        {
            event.type = Engine::InputEventType::PauseChanged;
            event.paused = what == "minimise";
        }
        else
        {
            _error = "line " + std::to_string(lineNumber) + ": unknown event: " + what;
            return std::nullopt;
        }
        std::string extra;
        if (words >> extra)
        {
            _error = "line " + std::to_string(lineNumber) + ": unexpected word: " + extra;
            return std::nullopt;
        }
        events.push_back(event);
    }
    // A release can be stored ahead of an earlier event: after "1.0 key up" and "1.02 quit", the
    // release at 1.05 precedes the quit until sorted. The stable sort keeps events of equal time
    // in script order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Engine::InputEvent& _a, const Engine::InputEvent& _b)
                     { return _a.time < _b.time; });
    return events;
}

} // namespace Zintar2Game
