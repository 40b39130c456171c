/*
 * Looks up one named colour in a theme and gives it to a list of interface graphics and scene
 * renderers, either at once or through short fades. Enabling applies it at once and registers with
 * MainUIManager; AutoApply picks between jump and fade by visibility. The running fades are kept
 * in one list, which a new Apply or the destruction stops.
 */
#include "game/frontend/ThemedColoriser.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MaingroundManager.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

namespace
{
// The content names the classic track's theme after the track; its theme stands in for the fallback id.
const Definitions::ThemeDefinition* ClassicTrackTheme()
{
    const auto* tracks = Collections::Definitions::GameConfig::GetDatabase<Definitions::TrackDatabase>(
        Definitions::DatabaseIds::TRACKS);
    if (tracks == nullptr)
        return nullptr;
    for (const auto& [id, track] : *tracks)
        if (track != nullptr && track->GameId() == Definitions::TrackDefinition::CLASSIC_TRACK_GAME_ID)
            return track->Theme();
    return nullptr;
}
} // namespace

// A square screen, aspect exactly 1, keeps themeColor; at 16:9, about 1.78, the landscape name is
// used if the override is on.
const std::string& ThemedColoriser::CurrentThemeColor() const
{
    return overrideForLandscape && screenAspect > 1.0f ? landscapeThemeColor : themeColor;
}

void ThemedColoriser::OnEnable()
{
    if (!created)
    {
        created = true;
        Apply(true);
    }
    Apply(true);
    MainUIManager::RegisterColoriser(this);
}

// The fades of graphics write through raw pointers and are linked to no object, so they must be
// stopped here rather than left to run out.
void ThemedColoriser::OnDestroy()
{
    for (Engine::Tween& fade : fades)
        fade.Kill();
    MainUIManager::UnRegisterColoriser(this);
}

void ThemedColoriser::AutoApply()
{
    Apply(!Element().ActiveInHierarchy());
}

void ThemedColoriser::Apply(bool _instant)
{
    // The element's own graphic joins the list once; without the search, repeated calls would add
    // it again and start several fades on it.
    if (includeSelf)
        if (auto* own = Element().GetComponent<Engine::UI::Graphic>();
            own != nullptr && std::find(graphics.begin(), graphics.end(), own) == graphics.end())
            graphics.push_back(own);
    // Tries the current theme, then the fallback id, then the classic track's theme. With none of
    // them the method returns before the kill below, so colours and running fades stay as they
    // are.
    const Definitions::ThemeDefinition* theme = MaingroundManager::currentTheme;
    if (theme == nullptr)
        theme = Collections::Definitions::GameConfig::GetDefinitionFromId<Definitions::ThemeDefinition>(
            Definitions::DatabaseIds::THEMES, FALLBACK_THEME_ID);
    if (theme == nullptr)
        theme = ClassicTrackTheme();
    if (theme == nullptr)
        return;
    const Engine::Color color = theme->GetColor(CurrentThemeColor());
    // Old fades must end first, or they would go on writing their former target against the new
    // ones.
    for (Engine::Tween& fade : fades)
        fade.Kill();
    fades.clear();
    for (Engine::UI::Graphic* graphic : graphics)
    {
        if (graphic == nullptr)
            continue;
        Engine::Color target = color;
        // Taking the present alpha as the target's leaves red, green and blue to change; an icon
        // at 0.5 stays at 0.5.
        if (preserveAlpha)
            target.a = graphic->color.a;
        if (_instant)
            graphic->color = target;
        else
            fades.push_back(Engine::Tweens::To<Engine::Color>(
                [graphic] { return graphic->color; }, [graphic](Engine::Color _c) { graphic->color = _c; },
                target, FADE_DURATION));
    }
    for (Engine::MeshRenderer* renderer : sprites)
    {
        if (renderer == nullptr)
            continue;
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        const glm::vec4 current = block.GetVector("_Color", glm::vec4(1.0f));
        const glm::vec4 target(color.r, color.g, color.b, preserveAlpha ? current.a : color.a);
        // Reads the block afresh on each write, so other properties set on the renderer during a
        // fade are kept when "_Color" changes.
        auto set = [renderer](glm::vec4 _value)
        {
            Engine::MaterialPropertyBlock values;
            renderer->GetPropertyBlock(values);
            values.SetVector("_Color", _value);
            renderer->SetPropertyBlock(values);
        };
        if (_instant)
            set(target);
        else
            fades.push_back(Engine::Tweens::To<glm::vec4>(
                                [renderer]
                                {
                                    Engine::MaterialPropertyBlock values;
                                    renderer->GetPropertyBlock(values);
                                    return values.GetVector("_Color", glm::vec4(1.0f));
                                },
                                set, target, FADE_DURATION)
                                .SetLink(&renderer->GetGameObject()));
    }
}

} // namespace Brindell::Zintar2::FrontEnd
