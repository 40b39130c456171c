// zintar2: the game.
#include "LaunchOptions.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    std::string error;
    auto options = Zintar2Game::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::cerr << "zintar2: " << error << "\n" << Zintar2Game::LaunchUsage();
        return 2;
    }
    if (options->help)
    {
        std::cout << Zintar2Game::LaunchUsage();
        return 0;
    }
    if (!options->headless)
    {
        std::cerr << "zintar2: the window backend is not available in this build; run with --headless\n";
        return 1;
    }

    Engine::Application application(std::make_unique<Engine::HeadlessBackend>());
    Engine::BackendSettings settings;
    settings.width = options->width;
    settings.height = options->height;
    if (!application.Start(settings))
        return 1;
    if (options->frames >= 0)
        application.RunFrames(options->frames);
    else
        application.Run();
    return 0;
}
