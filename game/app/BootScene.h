// The boot scene, scene 0 of the build: the root manager that brings the game up, the loading screen
// with its progress bar and label, and the panels that live for the whole run.
#pragma once

#include "engine/render/Color.h"

#include <string_view>

namespace Engine
{
class Renderer;
class Scene;
class SceneManager;
} // namespace Engine

namespace Brindell::Zintar2::App
{

class BootScene
{
  public:
    BootScene() = delete;

    static constexpr std::string_view NAME = "Boot";
    // Over every other canvas of the game.
    static constexpr int LOADING_SORTING_ORDER = 1000;
    static constexpr Engine::Color BACKGROUND_COLOR{0.07f, 0.075f, 0.11f, 1.0f};
    static constexpr Engine::Color BAR_TRACK_COLOR{0.17f, 0.18f, 0.24f, 1.0f};
    static constexpr Engine::Color BAR_FILL_COLOR{1.0f, 0.835f, 0.31f, 1.0f};

    // Registers the scene; it must be the first scene registered.
    static void Register(Engine::SceneManager& _scenes);
    static void Build(Engine::Scene& _scene);
    // The loading screen's backdrop and the empty track of its bar, drawn for the window's first frame
    // before anything is read (the content, the language, the fonts): the rest of the screen comes with
    // them.
    static void DrawBackdrop(Engine::Renderer& _renderer, int _width, int _height);
};

} // namespace Brindell::Zintar2::App
