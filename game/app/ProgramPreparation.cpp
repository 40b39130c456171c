/*
 * Hands the materials of the game scene, backgrounds, blur, rewind look and menu to the renderer
 * in one pass. A material added elsewhere needs a line here, or its program is built at its first
 * draw.
 */
#include "game/app/ProgramPreparation.h"

#include "engine/render/Renderer.h"
#include "game/app/BackgroundManager.h"
#include "game/app/KawaseBlur.h"
#include "game/app/RewindFilter.h"
#include "game/frontend/MenuViewBuilder.h"
#include "game/levels/settings/GameMaterials.h"

namespace Brindell::Zintar2::App
{

void ProgramPreparation::Run(Engine::Renderer& _renderer)
{
    for (const GameMaterials::Shared& material : GameMaterials::All())
        _renderer.Prepare(*material, false);
    _renderer.Prepare(*BackgroundManager::GradientMaterial(), true);
    _renderer.Prepare(*BackgroundManager::ParticleMaterial(), false);
    _renderer.Prepare(KawaseBlur::BlurMaterial(), true);
    // The same static object that RewindFilter::End draws with; this call may be the one that
    // constructs it.
    _renderer.Prepare(RewindFilter::Material(), true);
    for (const auto& material : FrontEnd::MenuViewBuilder::Materials())
        _renderer.Prepare(*material, false);
}

} // namespace Brindell::Zintar2::App
