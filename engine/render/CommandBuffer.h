// A render pass's work for one frame, recorded in order and then run by the renderer: global values
// to set, textures copied from one target into another through a material, a target bound as a global
// texture. Tests read the recorded commands; the null renderer runs them without pixels.
#pragma once

#include <string>
#include <vector>

namespace Engine
{

class Material;
class RenderTexture;

// Where a command reads or draws: the running camera's colour target, or a render texture.
struct RenderTargetIdentifier
{
    RenderTexture* texture = nullptr; // null: the camera's colour target

    static RenderTargetIdentifier CameraTarget() { return {}; }
    static RenderTargetIdentifier Of(RenderTexture& _texture) { return {&_texture}; }
    bool IsCameraTarget() const { return texture == nullptr; }
    bool operator==(const RenderTargetIdentifier&) const = default;
};

class CommandBuffer
{
  public:
    enum class CommandType
    {
        SetGlobalFloat,
        Blit,
        SetGlobalTexture,
    };
    struct Command
    {
        CommandType type = CommandType::Blit;
        std::string name;   // of the global value or texture
        float value = 0.0f; // SetGlobalFloat
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        const Material* material = nullptr; // Blit: null copies as it is
    };

    explicit CommandBuffer(std::string _name = "CommandBuffer") : name(std::move(_name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string _name) { name = std::move(_name); }

    void SetGlobalFloat(const std::string& _name, float _value)
    {
        commands.push_back({CommandType::SetGlobalFloat, _name, _value, {}, {}, nullptr});
    }
    // Draws the source over the whole destination through the material.
    void Blit(RenderTargetIdentifier _source, RenderTargetIdentifier _destination,
              const Material* _material = nullptr)
    {
        commands.push_back({CommandType::Blit, {}, 0.0f, _source, _destination, _material});
    }
    void SetGlobalTexture(const std::string& _name, RenderTargetIdentifier _target)
    {
        commands.push_back({CommandType::SetGlobalTexture, _name, 0.0f, _target, {}, nullptr});
    }
    void Clear() { commands.clear(); }
    const std::vector<Command>& Commands() const { return commands; }

  private:
    std::string name;
    std::vector<Command> commands;
};

} // namespace Engine
