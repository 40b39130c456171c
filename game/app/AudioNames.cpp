/*
 * Translates sounds and music clips between enumeration values and text, and gives ambiances their
 * mixer snapshot names. Writing, parsing and listing all work from the same two constant tables,
 * so one entry serves all three. A sound or clip missing from its table is still written and
 * parsed, but as a number, and is not listed.
 */
#include "game/app/AudioNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace Brindell::Zintar2::App
{
namespace
{
// The size must match the number of entries. Too small does not compile; too large leaves trailing
// pairs with a null name, which ParseEnumeration would compare against.
constexpr std::array<std::pair<Sound, const char*>, 17> SOUND_NAMES = {{
    {Sound::BlockExplosion, "BlockExplosion"},
    {Sound::ClickDefaultButton, "ClickDefaultButton"},
    {Sound::ClickMainButton, "ClickMainButton"},
    {Sound::CubeUnlock, "CubeUnlock"},
    {Sound::DiamondsAppear, "DiamondsAppear"},
    {Sound::DiamondsCollect, "DiamondsCollect"},
    {Sound::DiamondsExplosion, "DiamondsExplosion"},
    {Sound::ItemSelect, "ItemSelect"},
    {Sound::Run, "Run"},
    {Sound::ScoreProgress, "ScoreProgress"},
    {Sound::StarExplosion, "StarExplosion"},
    {Sound::TickScrollCube, "TickScrollCube"},
    {Sound::WhooshCamera, "WhooshCamera"},
    {Sound::BlockExplosionInverse, "BlockExplosionInverse"},
    {Sound::RunInverse, "RunInverse"},
    {Sound::Teleport, "Teleport"},
    {Sound::GiftOpen, "GiftOpen"},
}};

constexpr std::array<std::pair<Loop, const char*>, 5> LOOP_NAMES = {{
    {Loop::Intro, "Intro"},
    {Loop::Loop1, "Loop1"},
    {Loop::Loop2, "Loop2"},
    {Loop::Break, "Break"},
    {Loop::Outro, "Outro"},
}};

// An enumeration read the way the engine's enum parser reads it: an exact name, or a whole number that is
// taken as the value even when no name has it.
template <class E, std::size_t N>
bool ParseEnumeration(std::string_view _text, const std::array<std::pair<E, const char*>, N>& _names,
                      E& _value)
{
    // Names are tried before numbers, and _value is written only on success, so a caller's default
    // survives a failed parse.
    for (const auto& [value, name] : _names)
        if (_text == name)
        {
            _value = value;
            return true;
        }
    int number = 0;
    const char* end = _text.data() + _text.size();
    const auto [last, error] = std::from_chars(_text.data(), end, number);
    // The whole text must be the number: "3" and "-1" pass, while "3x", " 3", "+3" and a number
    // too large for int fail.
    if (_text.empty() || error != std::errc() || last != end)
        return false;
    _value = static_cast<E>(number);
    return true;
}

template <class E, std::size_t N>
std::string NameOf(E _value, const std::array<std::pair<E, const char*>, N>& _names)
{
    for (const auto& [value, name] : _names)
        if (value == _value)
            return name;
    // A value with no name, say 99, becomes "99", which ParseEnumeration reads back as the same
    // value.
    return std::to_string(static_cast<int>(_value));
}
} // namespace

std::string AudioNames::ExToString(Sound _sound)
{
    return NameOf(_sound, SOUND_NAMES);
}

std::string AudioNames::ExToString(Loop _loop)
{
    return NameOf(_loop, LOOP_NAMES);
}

std::string AudioNames::SnapshotName(Ambiance _ambiance)
{
    // With no default case, compilers can warn when an ambiance is added without its snapshot
    // name.
    switch (_ambiance)
    {
    case Ambiance::Menu:
        return "MenuAmbiance";
    case Ambiance::Settings:
        return "SettingsAmbiance";
    case Ambiance::Game:
        return "GameAmbiance";
    case Ambiance::Rewind:
        return "RewindAmbiance";
    }
    return {};
}

bool AudioNames::TryParse(std::string_view _text, Sound& _sound)
{
    return ParseEnumeration(_text, SOUND_NAMES, _sound);
}

bool AudioNames::TryParse(std::string_view _text, Loop& _loop)
{
    return ParseEnumeration(_text, LOOP_NAMES, _loop);
}

const std::vector<Sound>& AudioNames::AllSounds()
{
    // Built from the table on the first call and kept in table order; the returned reference stays
    // valid for later calls.
    static const std::vector<Sound> sounds = []
    {
        std::vector<Sound> all;
        for (const auto& [value, name] : SOUND_NAMES)
            all.push_back(value);
        return all;
    }();
    return sounds;
}

const std::vector<Loop>& AudioNames::AllLoops()
{
    static const std::vector<Loop> loops = []
    {
        std::vector<Loop> all;
        for (const auto& [value, name] : LOOP_NAMES)
            all.push_back(value);
        return all;
    }();
    return loops;
}

} // namespace Brindell::Zintar2::App
