/*
 * Reads models from ".obj" text files in the content directory's "models" folder and keeps them by
 * name. Get looks in the shared state first, then checks the name, reads the file and has Parse
 * turn it into parts; a failure is logged and answered with a placeholder, so callers get a model
 * to draw in either case. Check takes the same steps but returns the problem as text and stores
 * nothing. References from Get point into the shared state and last until Clear or a change of the
 * content directory.
 */
#include "engine/render/ModelLibrary.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Engine
{
namespace
{
struct State
{
    std::filesystem::path folder;
    // The transparent comparison lets a string_view be looked up without building a string. A map
    // keeps its entries in place as others are added, which the references handed out by Get rely
    // on.
    std::map<std::string, Model, std::less<>> loaded;
    std::set<std::string, std::less<>> reported;
};

State& Shared()
{
    static State state;
    const std::filesystem::path folder = Resources::ContentDirectory() / "models";
    // Compared on every call, so after the content directory changes no model of the old folder is
    // returned, and names reported there can be reported again.
    if (state.folder != folder)
    {
        state.folder = folder;
        state.loaded.clear();
        state.reported.clear();
    }
    return state;
}

// The name is joined to the folder and given an extension, so it has to be a bare file name: empty
// names, either kind of slash, "." and ".." are refused.
bool ValidName(std::string_view _name)
{
    return !_name.empty() && _name.find_first_of("/\\") == std::string_view::npos && _name != "." &&
           _name != "..";
}

bool ReadText(const std::filesystem::path& _path, std::string& _text)
{
    // Binary mode leaves line endings as they are; Parse drops the carriage return itself. An
    // empty file still counts as read, and Parse then refuses it for holding no triangles.
    std::ifstream file(_path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    _text = text.str();
    return true;
}

// A "v/t/n" corner: its position and normal indices (1-based, negative from the end).
bool ReadCorner(std::string_view _token, long _positions, long _normals, long& _position, long& _normal)
{
    const auto first = _token.find('/');
    const auto parse = [](std::string_view _digits, long& _value)
    {
        // The whole text must be a number: "3x" stops before the end and is refused.
        const auto result = std::from_chars(_digits.data(), _digits.data() + _digits.size(), _value);
        return result.ec == std::errc() && result.ptr == _digits.data() + _digits.size();
    };
    if (!parse(_token.substr(0, first), _position))
        return false;
    // 0 stands for no normal, as indices start at 1. "5", "5/2" and "5/2/" leave it so, while
    // "5//3" and "5/2/3" give 3; the texture index in the middle is not looked at.
    _normal = 0;
    if (first != std::string_view::npos)
    {
        const auto second = _token.find('/', first + 1);
        if (second != std::string_view::npos && second + 1 < _token.size() &&
            !parse(_token.substr(second + 1), _normal))
            return false;
    }
    // With 8 positions read so far, -1 becomes 8 and -8 becomes 1. The counts are those at this
    // line of the file, so a face can only name what stands above it.
    if (_position < 0)
        _position += _positions + 1;
    if (_normal < 0)
        _normal += _normals + 1;
    return _position >= 1 && _position <= _positions && _normal >= 0 && _normal <= _normals;
}
} // namespace

bool ModelLibrary::Parse(const std::string& _text, const std::string& _name, Model& _model,
                         std::string& _problem)
{
    // A part while it is being read. The corners map finds the vertex already made for a position
    // and normal pair; it belongs to one part, because each part becomes a mesh whose indices
    // start at 0.
    struct Building
    {
        std::string name;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::map<std::pair<long, long>, std::uint32_t> corners;
    };
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec3> normals;
    std::map<std::string, glm::vec3> pivots;
    std::vector<Building> parts;
    std::istringstream lines(_text);
    std::string line;
    int number = 0;
    // Puts the current line number before the reason and returns false, so a caller can return it
    // directly. The output model is untouched at that point, as it is only reset after the last
    // line.
    const auto fail = [&](const std::string& _why)
    {
        _problem = "line " + std::to_string(number) + ": " + _why;
        return false;
    };
    while (std::getline(lines, line))
    {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // Has to come before the test for '#', which would skip it as a comment.
        if (kind == "#pivot")
        {
            std::string part;
            glm::vec3 pivot;
            if (!(words >> part >> pivot.x >> pivot.y >> pivot.z))
                return fail("a pivot needs a part and three numbers");
            // Kept by part name and looked up after the whole file is read, so a pivot may stand
            // before or after its part. The last one for a name wins.
            pivots[part] = pivot;
        }
        else if (kind.empty() || kind[0] == '#' || kind == "s" || kind == "mtllib" || kind == "usemtl" ||
                 kind == "vt")
            continue;
        else if (kind == "o" || kind == "g")
        {
            std::string name;
            words >> name;
            parts.push_back({name.empty() ? "part" : name, {}, {}, {}});
        }
        else if (kind == "v")
        {
            glm::vec3 position;
            if (!(words >> position.x >> position.y >> position.z))
                return fail("a position needs three numbers");
            glm::vec3 color(1.0f);
            // The colour is optional. A failed read can leave some channels changed, so all three
            // are set back to white.
            if (!(words >> color.r >> color.g >> color.b))
                color = glm::vec3(1.0f);
            positions.push_back(position);
            // White takes the material's colour; painted colours stay.
            const bool tintable = color.r > 0.99f && color.g > 0.99f && color.b > 0.99f;
            // One colour is added per position, so the same index serves both lists. The alpha is
            // used as a mark: 1 for white, 0 for a painted colour.
            colors.emplace_back(color, tintable ? 1.0f : 0.0f);
        }
        else if (kind == "vn")
        {
            glm::vec3 normal;
            if (!(words >> normal.x >> normal.y >> normal.z))
                return fail("a normal needs three numbers");
            normals.push_back(normal);
        }
        else if (kind == "f")
        {
            // Faces before the first "o" or "g" line still need a part to go to.
            if (parts.empty())
                parts.push_back({"part", {}, {}, {}});
            Building& part = parts.back();
            std::vector<std::uint32_t> face;
            std::string token;
            while (words >> token)
            {
                long position = 0;
                long normal = 0;
                if (!ReadCorner(token, static_cast<long>(positions.size()), static_cast<long>(normals.size()),
                                position, normal))
                    return fail("the corner " + token + " names no position or normal read so far");
                // Corners that agree in both position and normal share a vertex. A cube with 8
                // positions and a normal per side ends up with 24 vertices, so its edges stay
                // sharp.
                const auto key = std::make_pair(position, normal);
                auto found = part.corners.find(key);
                if (found == part.corners.end())
                {
                    Vertex vertex;
                    vertex.position = positions[static_cast<std::size_t>(position - 1)];
                    vertex.color = colors[static_cast<std::size_t>(position - 1)];
                    // Without a normal the vertex keeps its default, +Z.
                    if (normal > 0)
                        vertex.normal = glm::normalize(normals[static_cast<std::size_t>(normal - 1)]);
                    found = part.corners.emplace(key, static_cast<std::uint32_t>(part.vertices.size())).first;
                    part.vertices.push_back(vertex);
                }
                face.push_back(found->second);
            }
            if (face.size() < 3)
                return fail("a face needs three corners");
            // Splits the face into a fan around its first corner: four corners give 0, 1, 2 and 0,
            // 2, 3. This covers the face properly when it is convex.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                part.indices.insert(part.indices.end(), {face[0], face[i], face[i + 1]});
        }
        else
            return fail("\"" + kind + "\" is not read by this library");
    }
    _model = Model{};
    _model.name = _name;
    for (Building& part : parts)
    {
        // A group line with no faces after it, such as an "o" directly followed by a "g", makes no
        // part.
        if (part.indices.empty())
            continue;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = _name + "/" + part.name;
        mesh->Set(std::move(part.vertices), std::move(part.indices));
        const auto pivot = pivots.find(part.name);
        _model.parts.push_back(
            {part.name, std::move(mesh), pivot != pivots.end() ? pivot->second : glm::vec3(0.0f)});
    }
    if (_model.parts.empty())
    {
        _problem = "it holds no triangles";
        return false;
    }
    return true;
}

const Model& ModelLibrary::Get(std::string_view _name)
{
    State& state = Shared();
    if (const auto found = state.loaded.find(_name); found != state.loaded.end())
        return found->second;
    std::string problem;
    std::string text;
    Model model;
    if (!ValidName(_name))
        problem = "not a model name";
    else if (!ReadText(state.folder / (std::string(_name) + ".obj"), text))
        problem = "no file " + (state.folder / (std::string(_name) + ".obj")).string();
    else
        Parse(text, std::string(_name), model, problem);
    // Parse's result is judged by the text alone, so Parse must fill it on every failure and leave
    // it empty on success.
    if (!problem.empty())
    {
        // Logged once per name. The failure itself is not stored, so the next call tries the file
        // again and picks it up once it can be read.
        if (state.reported.insert(std::string(_name)).second)
            Log::Error("Models: the model \"" + std::string(_name) + "\" cannot be read (" + problem +
                       "); a placeholder is drawn");
        return Placeholder();
    }
    return state.loaded.emplace(std::string(_name), std::move(model)).first->second;
}

// Reads the file afresh even if the model is already loaded, and returns an empty string when it
// parses.
std::string ModelLibrary::Check(std::string_view _name)
{
    State& state = Shared();
    if (!ValidName(_name))
        return std::string("\"").append(_name).append("\" is not a model name");
    std::string text;
    const std::filesystem::path path = state.folder / (std::string(_name) + ".obj");
    if (!ReadText(path, text))
        return path.filename().string() + " is missing";
    Model model;
    std::string problem;
    if (!Parse(text, std::string(_name), model, problem))
        return path.filename().string() + ": " + problem;
    return "";
}

std::vector<std::string> ModelLibrary::Names()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception. Directory order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(Shared().folder, error))
        if (entry.path().extension() == ".obj")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Built on first use and kept outside the shared state, so references to it outlast Clear.
const Model& ModelLibrary::Placeholder()
{
    static const Model placeholder = []
    {
        Model model;
        model.name = "placeholder";
        auto mesh = std::make_shared<Mesh>(Mesh::Cube(0.3f));
        mesh->name = "placeholder";
        model.parts.push_back({"placeholder", std::move(mesh), glm::vec3(0.0f)});
        return model;
    }();
    return placeholder;
}

// Ends every reference Get has returned to a loaded model. Meshes that others hold by shared_ptr
// live on, and names that failed before will be logged again.
void ModelLibrary::Clear()
{
    Shared().loaded.clear();
    Shared().reported.clear();
}

} // namespace Engine
