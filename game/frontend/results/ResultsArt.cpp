#include "game/frontend/results/ResultsArt.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
struct Entry
{
    std::shared_ptr<Engine::Texture> texture;
    bool logged = false;
};

std::map<std::string, Entry>& Cache()
{
    static std::map<std::string, Entry> cache;
    return cache;
}

Entry& Load(const std::string& _name)
{
    auto found = Cache().find(_name);
    if (found != Cache().end())
        return found->second;
    Entry entry;
    const std::filesystem::path path =
        Engine::Resources::ContentDirectory() / "resources" / ResultsArt::FOLDER / (_name + ".png");
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        entry.texture = Engine::Texture::LoadPng(path.string());
    if (entry.texture != nullptr)
    {
        entry.texture->name = _name;
        // The file's first row is its top; the canvas's texture rows grow upwards.
        std::vector<std::uint8_t>& pixels = entry.texture->EditPixels();
        const std::size_t row = static_cast<std::size_t>(entry.texture->Width()) * 4;
        for (int top = 0, bottom = entry.texture->Height() - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                             pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                             pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
    return Cache().emplace(_name, std::move(entry)).first->second;
}

std::optional<Engine::UI::Sprite> ToSprite(const std::string& _name, const Entry& _entry)
{
    if (_entry.texture == nullptr)
        return std::nullopt;
    Engine::UI::Sprite sprite;
    sprite.name = _name;
    sprite.texture = _entry.texture;
    return sprite;
}
} // namespace

std::optional<Engine::UI::Sprite> ResultsArt::Find(const std::string& _name)
{
    if (_name.empty())
        return std::nullopt;
    return ToSprite(_name, Load(_name));
}

std::optional<Engine::UI::Sprite> ResultsArt::Get(const std::string& _name)
{
    Entry& entry = Load(_name);
    if (entry.texture == nullptr && !entry.logged)
    {
        entry.logged = true;
        Engine::Log::Warning("ResultsArt: no picture \"" + _name + "\" in " + FOLDER +
                             "; a plain shape is drawn instead");
    }
    return ToSprite(_name, entry);
}

std::optional<Engine::UI::Sprite> ResultsArt::TwistIcon(const std::string& _modifierId)
{
    if (std::optional<Engine::UI::Sprite> icon = Find("twist_" + _modifierId))
        return icon;
    return Get("twist_twist");
}

void ResultsArt::Clear()
{
    Cache().clear();
}

} // namespace Brindell::Zintar2::FrontEnd
