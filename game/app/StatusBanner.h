// A strip across the bottom of the window that tells the player what is wrong while it is wrong: content
// files that could not be read (parts of the game may be missing), and progress that cannot be saved.
// The details are in the log; the player only needs to know that something is off and what it means.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UIComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{
class Image;
class Label;
class UIElement;
class UISystem;
} // namespace Engine::UI

namespace Brindell::Zintar2::App
{

class StatusBanner : public Engine::UI::UIComponent
{
  public:
    static constexpr std::string_view CONTENT_BROKEN = "notice.contentBroken";
    static constexpr std::string_view CANNOT_SAVE = "notice.cannotSave";

    // The banner on a canvas of its own, over every other one.
    static StatusBanner& Build(Engine::UI::UISystem& _interface);

    // The keys of what is wrong now, in the order shown.
    static std::vector<std::string_view> CurrentProblems();
    // The height in screen pixels that the banner of the running game covers at the bottom of the window
    // (0 while it is hidden), so that a message shown there can stand above it.
    static float CoveredHeight();
    const std::vector<std::string_view>& ShownProblems() const { return shown; }
    bool IsShown() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh(bool _force);

    Engine::UI::UIElement* strip = nullptr;
    Engine::UI::Label* label = nullptr;
    std::vector<std::string_view> shown;
    Engine::SubscriptionId languageSubscription = 0;
    static inline StatusBanner* current = nullptr;
};

} // namespace Brindell::Zintar2::App
