// The banner checks every frame, which costs two reads; its text changes only when the problems or the
// language do.
#include "game/app/StatusBanner.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "game/app/RootManager.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{
namespace
{
using Internationalization::I18n;

// Above every screen of the game.
constexpr int BANNER_SORTING_ORDER = 30000;
} // namespace

// Makes the canvas, a holder that carries the component, and under it the strip with its text. The
// component sits on the holder and not on the strip, so Refresh can hide the strip without
// switching off the object that has to show it again.
StatusBanner& StatusBanner::Build(Engine::UI::UISystem& _interface)
{
    Engine::UI::Canvas& canvas = _interface.AddCanvas("StatusBanner", BANNER_SORTING_ORDER);
    Engine::UI::UIElement& holder = canvas.Root().AddChild("StatusBanner");
    holder.rect.Stretch();
    auto& banner = holder.AddComponent<StatusBanner>();

    Engine::UI::UIElement& strip = holder.AddChild("Strip");
    // Along the bottom, where play shows the least: the room's instructions stay readable above it.
    strip.rect.anchorMin = {0.0f, 0.0f};
    // Both anchors lie on the bottom edge, so the 116 below is the strip's whole height, which
    // CoveredHeight relies on, while a width delta of 0 means the full width.
    strip.rect.anchorMax = {1.0f, 0.0f};
    strip.rect.pivot = {0.5f, 0.0f};
    strip.rect.sizeDelta = {0.0f, 116.0f};
    auto& background = strip.AddComponent<Engine::UI::Image>();
    background.color = {0.55f, 0.12f, 0.08f, 0.92f};
    // The strip lies over the other screens, so it must not take the taps meant for them.
    background.raycastTarget = false;
    Engine::UI::UIElement& text = strip.AddChild("Text");
    text.rect.Stretch();
    // Smaller than the strip by 60 across and 12 down, which leaves 116 - 12 = 104 units of height
    // for the lines.
    text.rect.sizeDelta = {-60.0f, -12.0f};
    auto& label = text.AddComponent<Engine::UI::Label>();
    label.fontSize = 32.0f;
    label.alignment = Engine::TextAlignment::Center;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.color = Engine::Color::White();
    strip.SetActive(false);
    banner.strip = &strip;
    banner.label = &label;
    return banner;
}

// The order is fixed, because Refresh compares this list with the shown one item by item. Broken
// content is independent of the profile's state, so it can stand beside either profile line.
std::vector<std::string_view> StatusBanner::CurrentProblems()
{
    std::vector<std::string_view> problems;
    // A profile that cannot be read is why nothing is saved: that one line says both.
    if (SaveSystem::PlayerStateManager::IsProfileUnreadable())
        problems.push_back(PROFILE_UNREADABLE);
    else if (SaveSystem::PlayerStateManager::IsSavingBroken())
        problems.push_back(CANNOT_SAVE);
    if (Engine::Resources::Store().ProblemCount() > 0)
        problems.push_back(CONTENT_BROKEN);
    return problems;
}

bool StatusBanner::IsShown() const
{
    return strip != nullptr && strip->ActiveInHierarchy();
}

// The strip's height times the canvas scale: at a scale of 1.5, 116 gives 174. It is 0 while no
// banner has started or the strip is hidden.
float StatusBanner::CoveredHeight()
{
    if (current == nullptr || !current->IsShown())
        return 0.0f;
    const Engine::UI::Canvas* canvas = current->strip->OwnerCanvas();
    return current->strip->rect.sizeDelta.y * (canvas != nullptr ? canvas->ScaleFactor() : 1.0f);
}

void StatusBanner::Start()
{
    current = this;
    // Forced, since a new language leaves the list of problems equal and Refresh would otherwise
    // return before translating it. The callback holds this object, so OnDestroy drops the
    // subscription.
    languageSubscription.Subscribe(I18n::OnCurrentLanguageChanged(), [this] { Refresh(true); });
    Refresh(true);
}

void StatusBanner::Update()
{
    Refresh(false);
}

void StatusBanner::OnDestroy()
{
    // A banner started later may have taken the place; its pointer must survive the end of this
    // one.
    if (current == this)
        current = nullptr;
    languageSubscription.Reset();
}

// Gives the line about the last profile load until its time is up, then an empty view. A changed
// load count starts it afresh, so a second load with the same outcome is told again.
std::string_view StatusBanner::LoadNews()
{
    using SaveSystem::PlayerStateManager;
    if (PlayerStateManager::LoadCount() != toldLoad)
    {
        toldLoad = PlayerStateManager::LoadCount();
        const PlayerStateManager::LoadOutcome outcome = PlayerStateManager::LastLoad();
        loadNews = outcome == PlayerStateManager::LoadOutcome::Restored ? PROFILE_RESTORED
                   : outcome == PlayerStateManager::LoadOutcome::Reset  ? PROFILE_RESET
                                                                        : std::string_view();
        // Without this, a new load's news would inherit the old end time and vanish at once.
        loadNewsEnd.reset();
    }
    if (loadNews.empty())
        return {};
    // Counted from the first screen, so that the loading screen takes none of the time to read it.
    if (!loadNewsEnd)
    {
        const RootManager* root = RootManager::Instance();
        // Until the first screen is up no end is set and the news stays. The time runs from the
        // call that notices the screen: noticed at 12 seconds, it ends at 12 + LOAD_NEWS_SECONDS.
        // With no root manager it runs at once.
        if (root == nullptr || root->FirstScreenTime())
            loadNewsEnd = Engine::Time::unscaledTime + LOAD_NEWS_SECONDS;
    }
    if (loadNewsEnd && Engine::Time::unscaledTime >= *loadNewsEnd)
        loadNews = {};
    return loadNews;
}

// Gathers the lines, news first, and redraws only on a difference or when forced. After a restored
// load with broken content the list holds two lines; when the news runs out it holds one, differs
// from the shown list, and the text is rebuilt.
void StatusBanner::Refresh(bool _force)
{
    std::vector<std::string_view> problems = CurrentProblems();
    if (const std::string_view news = LoadNews(); !news.empty())
        problems.insert(problems.begin(), news);
    if (!_force && problems == shown)
        return;
    // Said once on the terminal too, when it starts.
    for (std::string_view problem : problems)
        if (std::find(shown.begin(), shown.end(), problem) == shown.end())
            Engine::Log::Warning(
                problem == CANNOT_SAVE ? "Zintar 2 => The player is told that the progress cannot be saved."
                : problem == PROFILE_UNREADABLE
                    ? "Zintar 2 => The player is told that the profile cannot be read."
                : problem == PROFILE_RESTORED
                    ? "Zintar 2 => The player is told that the profile was restored from its last good copy."
                : problem == PROFILE_RESET
                    ? "Zintar 2 => The player is told that a new profile started in place of the damaged one."
                    : "Zintar 2 => The player is told that some content could not be read.");
    // Stored after the warnings, which need the old list to tell what is new, and before the null
    // check, so that a banner without its strip or label does not warn again every frame.
    shown = std::move(problems);
    if (strip == nullptr || label == nullptr)
        return;
    strip->SetActive(!shown.empty());
    std::string text;
    for (std::string_view problem : shown)
    {
        if (!text.empty())
            text += '\n';
        text += I18n::Tr(problem);
    }
    const Internationalization::Language language = I18n::CurrentLanguage();
    // The font chain is chosen from the tag, so the tag is set first.
    label->languageTag = Internationalization::LanguageExtensions::ExGetRFC5646Code(language);
    label->fontChain = Engine::FontChain::ForLanguage(label->languageTag);
    Internationalization::RichTextLabelExtensions::SetLocalizedText(*label, text);
}

} // namespace Brindell::Zintar2::App
