// The shader programs of every material the game draws, built behind the loading screen: a program built
// at its first draw held that frame for tens of milliseconds (the continue offer's arrows, the end
// screens' blur, the room timer's frame).
#pragma once

namespace Engine
{
class Renderer;
}

namespace Brindell::Zintar2::App
{

class ProgramPreparation
{
  public:
    ProgramPreparation() = delete;

    static void Run(Engine::Renderer& _renderer);
};

} // namespace Brindell::Zintar2::App
