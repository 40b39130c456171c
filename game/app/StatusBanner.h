// A strip across the bottom of the window that tells the player what is wrong while it is wrong: content
// files that could not be read (parts of the game may be missing), progress that cannot be saved, a
// profile that cannot be read at all. For a while after the first screen it also tells what the start
// did to a damaged profile: restored from its last good copy, or started anew. The details are in the
// log; the player only needs to know that something is off and what it means.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/ui/UIComponent.h"

#include <optional>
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
    static constexpr std::string_view PROFILE_UNREADABLE = "notice.profileUnreadable";
    static constexpr std::string_view PROFILE_RESTORED = "notice.profileRestored";
    static constexpr std::string_view PROFILE_RESET = "notice.profileReset";
    // How long the news of a restored or restarted profile stays, in real seconds from the first screen.
    static constexpr double LOAD_NEWS_SECONDS = 10.0;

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
    // The news of the last load while it is due, else nothing.
    std::string_view LoadNews();

    Engine::UI::UIElement* strip = nullptr;
    Engine::UI::Label* label = nullptr;
    std::vector<std::string_view> shown;
    Engine::Subscription languageSubscription;
    static inline StatusBanner* current = nullptr;
    // The load whose news is told, and until when (absent until the first screen shows).
    int toldLoad = 0;
    std::string_view loadNews;
    std::optional<double> loadNewsEnd;
};

} // namespace Brindell::Zintar2::App
