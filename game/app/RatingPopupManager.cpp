/*
 * Builds the rating popup in code and walks the player through its phases. Build creates the
 * elements, Show starts a routine that waits for input, and InternalShow fills the panel for
 * currentPhase, asks for the blur and holds game time. The two button callbacks pick the next
 * phase, which MoveToNextPhase fades in, or end in the native rating or the feedback mail. Hide
 * undoes what InternalShow took: the input, the blur and the pause. The popup component sits on
 * its own object, while its elements hang under the parent given to Build.
 */
#include "game/app/RatingPopupManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/Platforms/Runtime/RuntimePlatformExtensions.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/routines/WaitWhile.h"
#include "engine/scene/GameObject.h"
#include "engine/services/SystemInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/app/GameInfo.h"
#include "game/app/GamePause.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/NativeRating.h"
#include "game/app/RootManager.h"
#include "game/app/SettingsManager.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <cstdio>

namespace Brindell::Zintar2::App
{
namespace
{
// The names are part of the text keys: Phase::Rating gives "rating.Rating.title". Renaming one
// here without its translations breaks the lookup.
const char* PhaseName(RatingPopupManager::Phase _phase)
{
    switch (_phase)
    {
    case RatingPopupManager::Phase::Enjoying:
        return "Enjoying";
    case RatingPopupManager::Phase::Rating:
        return "Rating";
    case RatingPopupManager::Phase::SendingFeedback:
        return "SendingFeedback";
    }
    // Reached only by a value outside the enum; it falls back to the first phase.
    return "Enjoying";
}

// Translates _key and sets it as rich text; a null label is skipped, so a popup without some of
// its texts still works.
void SetLabel(Engine::UI::Label* _label, const std::string& _key)
{
    if (_label != nullptr)
        Internationalization::RichTextLabelExtensions::SetLocalizedText(*_label,
                                                                        Internationalization::I18n::Tr(_key));
}

// Adds a centred label in the popup's common style. Callers set what differs afterwards, as the
// buttons do with word wrap.
Engine::UI::Label& AddLabel(Engine::UI::UIElement& _element, float _size)
{
    auto& label = _element.AddComponent<Engine::UI::Label>();
    label.fontSize = _size;
    label.alignment = Engine::TextAlignment::Center;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.color = Engine::Color(0.95f, 0.96f, 0.98f, 1.0f);
    return label;
}
} // namespace

// Returns null when the host object cannot be created, in which case nothing has been added to
// _parent.
RatingPopupManager* RatingPopupManager::Build(Engine::UI::UIElement& _parent)
{
    Engine::GameObject* host = Engine::GameObject::Create("RatingPopupManager");
    if (host == nullptr)
        return nullptr;
    // Awake hides the popup through canvasGroup, so the host stays inactive until the fields below
    // are filled.
    host->SetActive(false);
    auto* popup = host->AddComponent<RatingPopupManager>();
    // InternalShow looks its pictures up here by phase: one heart, five stars or one envelope. A
    // new phase needs an entry here, a name in PhaseName and a case in both button callbacks.
    popup->phaseAssets = {{Phase::Enjoying, "icon_heart", 1},
                          {Phase::Rating, "star", 5},
                          {Phase::SendingFeedback, "icon_mail", 1}};

    Engine::UI::UIElement& root = _parent.AddChild("RatingPopup");
    root.rect.Stretch();
    popup->canvasGroup = &root.AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::UIElement& blur = root.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    popup->blurBackground = &blur;
    Engine::UI::UIElement& backdrop = root.AddChild("Backdrop");
    backdrop.rect.Stretch();
    popup->colorBackground = &backdrop.AddComponent<Engine::UI::Image>();
    // The darker value holds until SetBlurContainerVisible reports that the blurred picture can be
    // seen.
    popup->colorBackground->color = Engine::Color(0.03f, 0.04f, 0.07f, popup->alphaWithoutBlur);
    // Nothing subscribes to this button, so a tap beside the panel does not close the popup.
    backdrop.AddComponent<Engine::UI::Button>();

    Engine::UI::UIElement& container = root.AddChild("Container");
    container.rect.sizeDelta = {860.0f, 620.0f};
    // A second group, apart from the root's: the panel can fade between phases while the blur and
    // the backdrop stay as they are.
    popup->containerGroup = &container.AddComponent<Engine::UI::CanvasGroup>();
    auto& panel = container.AddComponent<Engine::UI::Image>();
    panel.sprite = Engine::UI::SpriteLibrary::Get("panel");
    panel.type = Engine::UI::Image::Type::Sliced;
    panel.color = Engine::Color(0.12f, 0.14f, 0.19f, 0.97f);

    Engine::UI::UIElement& title = container.AddChild("Title");
    title.rect.anchorMin = title.rect.anchorMax = title.rect.pivot = {0.5f, 1.0f};
    title.rect.sizeDelta = {780.0f, 200.0f};
    title.rect.anchoredPosition = {0.0f, -30.0f};
    popup->titleText = &AddLabel(title, 50.0f);

    Engine::UI::UIElement& images = container.AddChild("Images");
    images.rect.sizeDelta = {760.0f, 130.0f};
    images.rect.anchoredPosition = {0.0f, 20.0f};
    popup->imageContainer = &images;

    // Makes one button at the panel's bottom edge, stores its label through _label and returns the
    // button for the caller to subscribe to. At x = 190 a width of 340 spans 20 to 360, and its
    // twin at -190 spans -360 to -20, which leaves a gap of 40.
    const auto button =
        [&](const char* _name, float _x, const Engine::Color& _color, Engine::UI::Label*& _label)
    {
        Engine::UI::UIElement& element = container.AddChild(_name);
        element.rect.anchorMin = element.rect.anchorMax = {0.5f, 0.0f};
        element.rect.pivot = {0.5f, 0.0f};
        element.rect.sizeDelta = {340.0f, 110.0f};
        element.rect.anchoredPosition = {_x, 40.0f};
        auto& image = element.AddComponent<Engine::UI::Image>();
        image.sprite = Engine::UI::SpriteLibrary::Get("button");
        image.type = Engine::UI::Image::Type::Sliced;
        image.color = _color;
        Engine::UI::UIElement& text = element.AddChild("Label");
        text.rect.Stretch();
        // On a stretched rect the size is relative to the parent: 340 - 30 leaves 310 for the
        // text, 15 free on each side.
        text.rect.sizeDelta = {-30.0f, 0.0f};
        _label = &AddLabel(text, 40.0f);
        _label->wordWrap = false;
        return &element.AddComponent<Engine::UI::Button>();
    };
    // These positions are the left-to-right order; InternalShow sets them again for the current
    // language.
    button("Yes", 190.0f, Engine::Color(0.18f, 0.49f, 0.88f, 1.0f), popup->yesLabel)
        ->onClick.Subscribe([popup] { popup->OnYesButtonClickedCallback(); });
    button("No", -190.0f, Engine::Color(0.3f, 0.32f, 0.38f, 1.0f), popup->noLabel)
        ->onClick.Subscribe([popup] { popup->OnNoButtonClickedCallback(); });
    host->SetActive(true);
    return popup;
}

void RatingPopupManager::Awake()
{
    // A second popup fails the assertion and does not replace the first, which Show and Instance
    // go on using.
    if (singleInstance != nullptr && singleInstance != this)
        DebugTools::Assert::IsTrue(false, "An instance of RatingPopupManager already exists.");
    else
        singleInstance = this;
    // Nothing is held yet: paused is false, so this hides the elements without releasing a pause.
    Hide();
}

void RatingPopupManager::OnDestroy()
{
    // The popup may be destroyed while shown, so the blur and the pause are given back here too; a
    // hold left behind would keep the game stopped.
    KawaseBlurManager::UnregisterConsumer(this);
    GamePause::Release(this);
    // A duplicate that never became the instance must not clear the real one.
    if (singleInstance == this)
        singleInstance = nullptr;
}

// Follows the root group's input flag, which InternalShow sets and Hide clears. It is still false
// while Show waits for input, and stays true during the native rating, when only the panel is
// invisible.
bool RatingPopupManager::IsShown() const
{
    return canvasGroup != nullptr && canvasGroup->interactable;
}

// Each opening starts again at the first question, whatever phase the last one ended in. The popup
// appears later, once the routine finds input switched on.
void RatingPopupManager::Show()
{
    if (!DebugTools::Assert::IsTrue(singleInstance != nullptr, "No instance of RatingPopupManager exists."))
        return;
    singleInstance->currentPhase = Phase::Enjoying;
    singleInstance->StartCoroutine(singleInstance->ShowWhenInputIsOn());
}

Engine::Routine RatingPopupManager::ShowWhenInputIsOn()
{
    // The menu switches input off during its transitions: the popup waits for them to end.
    Engine::WaitWhile inputOff(
        []
        {
            // Without an event system there is nothing to wait for, so the condition is false and
            // the popup opens.
            const Engine::UI::EventSystem* events = RootManager::EventSystem();
            return events != nullptr && !events->enabled;
        });
    co_await inputOff;
    InternalShow(true);
}

// Shows the popup for currentPhase, both at the first opening (_instant) and after each phase
// change. The phase must be set before the call, since the texts and pictures are chosen from it.
void RatingPopupManager::InternalShow(bool _instant)
{
    if (SettingsManager* settings = SettingsManager::Instance(); settings != nullptr && settings->IsShown())
        settings->Hide();
    KawaseBlurManager::RegisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        // Hide cleared all three values; between phases they already hold these and nothing
        // changes.
        canvasGroup->alpha = 1.0f;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // The last phase's pictures go first, or its heart would stand among the stars. The loop ends
    // only because DestroyChild takes the child out of Children() at once.
    if (imageContainer != nullptr)
        while (!imageContainer->Children().empty())
            imageContainer->DestroyChild(*imageContainer->Children().back());
    const std::string phase = PhaseName(currentPhase);
    SetLabel(titleText, "rating." + phase + ".title");
    SetLabel(yesLabel, "rating." + phase + ".yes");
    SetLabel(noLabel, "rating." + phase + ".no");
    // The answer that goes on sits on the reading side's end.
    const bool rightToLeft = Internationalization::LanguageExtensions::ExIsRightToLeft(
        Internationalization::I18n::CurrentLanguage());
    if (yesLabel != nullptr && noLabel != nullptr)
    {
        // The label's parent is the button element, so the whole button moves along with its
        // callback. Both sides are written each time, so a change of language is undone as well as
        // done.
        yesLabel->Element().Parent()->rect.anchoredPosition.x = rightToLeft ? -190.0f : 190.0f;
        noLabel->Element().Parent()->rect.anchoredPosition.x = rightToLeft ? 190.0f : -190.0f;
    }
    const PhaseAssetData* assets = nullptr;
    for (const PhaseAssetData& entry : phaseAssets)
        if (entry.phase == currentPhase)
        {
            assets = &entry;
            break;
        }
    // The assertion returns its result: a phase without an entry gets no pictures, but its texts,
    // its buttons and the pause still work.
    if (DebugTools::Assert::IsNotNull(assets, "An image must exist for phase {0}", phase) &&
        imageContainer != nullptr)
        for (int index = 0; index < assets->count; ++index)
        {
            // A centred row of pictures.
            constexpr float SIZE = 110.0f;
            constexpr float GAP = 16.0f;
            Engine::UI::UIElement& image = imageContainer->AddChild("Image" + std::to_string(index));
            image.rect.sizeDelta = {SIZE, SIZE};
            // Offsets are measured from the middle of the row, one step being 110 + 16 = 126. Five
            // stars stand at -252, -126, 0, 126 and 252; a single picture has (0 - 0) * 126 = 0
            // and stays centred.
            image.rect.anchoredPosition = {
                (static_cast<float>(index) - static_cast<float>(assets->count - 1) * 0.5f) * (SIZE + GAP),
                0.0f};
            auto& picture = image.AddComponent<Engine::UI::Image>();
            picture.sprite = Engine::UI::SpriteLibrary::Get(assets->image);
            picture.preserveAspect = true;
            picture.color =
                assets->image == "star" ? Engine::Color(1.0f, 0.84f, 0.3f, 1.0f) : Engine::Color::White();
        }
    // InternalShow runs once per phase but Hide only once, so the flag keeps it to one hold: going
    // from Enjoying to Rating passes here twice and holds once.
    if (!paused)
    {
        GamePause::Hold(this);
        paused = true;
    }
    if (containerGroup == nullptr)
        return;
    // An opening has to restore the panel itself, because ShowRating leaves it transparent and
    // deaf to taps.
    if (_instant)
    {
        containerGroup->alpha = 1.0f;
        containerGroup->blocksRaycasts = true;
        return;
    }
    // Taps stay off until the fade ends, so a button cannot start another phase change halfway
    // through.
    containerGroup->blocksRaycasts = false;
    const float from = containerGroup->alpha;
    // The popup itself stops game time, so the fade must run on unscaled time or it would not
    // advance. The link ties it to this popup, whose members the callbacks use.
    Engine::Tweens::Float(from, 1.0f, FADE_DURATION, [this](float _alpha) { containerGroup->alpha = _alpha; })
        .SetIgnoreTimeScale(true)
        .SetLink(this)
        .OnComplete([this] { containerGroup->blocksRaycasts = true; });
}

// Fades the panel out, switches the phase and lets InternalShow fade it in again: twice
// FADE_DURATION, 0.6 seconds in all.
void RatingPopupManager::MoveToNextPhase(Phase _next)
{
    // With no panel to fade, the phase changes at once.
    if (containerGroup == nullptr)
    {
        currentPhase = _next;
        InternalShow(false);
        return;
    }
    containerGroup->blocksRaycasts = false;
    const float from = containerGroup->alpha;
    Engine::Tweens::Float(from, 0.0f, FADE_DURATION, [this](float _alpha) { containerGroup->alpha = _alpha; })
        .SetIgnoreTimeScale(true)
        .SetLink(this)
        .OnComplete(
            [this, _next]
            {
                // Changed only now that the panel is invisible, so the player does not see texts
                // and pictures swap. Until then CurrentPhase still gives the old phase.
                currentPhase = _next;
                InternalShow(false);
            });
}

// Yes leads from Enjoying to Rating and from there to the native rating; in the last phase it
// opens the mail.
void RatingPopupManager::OnYesButtonClickedCallback()
{
    switch (currentPhase)
    {
    case Phase::Enjoying:
        MoveToNextPhase(Phase::Rating);
        break;
    case Phase::Rating:
        ShowRating();
        break;
    case Phase::SendingFeedback:
        // Closed before the mail is tried, so the popup is gone and game time released even when
        // SendFeedback refuses the address.
        Hide();
        SendFeedback();
        break;
    }
}

void RatingPopupManager::OnNoButtonClickedCallback()
{
    switch (currentPhase)
    {
    // A player who does not enjoy the game and one who will not rate it are both asked for
    // feedback instead.
    case Phase::Enjoying:
    case Phase::Rating:
        MoveToNextPhase(Phase::SendingFeedback);
        break;
    case Phase::SendingFeedback:
        Hide();
        break;
    }
}

// Only the panel disappears: the blur and the pause stay until the native rating calls back, and
// Hide then ends them.
void RatingPopupManager::ShowRating()
{
    if (containerGroup != nullptr)
    {
        containerGroup->blocksRaycasts = false;
        containerGroup->alpha = 0.0f;
    }
    NativeRating::InternalRate(
        [this]
        {
            Hide();
            Engine::Log::Info("Rate finished");
        });
}

// Can be called when already hidden: the paused flag lets only the call that follows a hold
// release it.
void RatingPopupManager::Hide()
{
    if (canvasGroup != nullptr)
    {
        canvasGroup->alpha = 0.0f;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    KawaseBlurManager::UnregisterConsumer(this);
    if (paused)
    {
        GamePause::Release(this);
        paused = false;
    }
}

// With the blur visible a backdrop of 0.5 is enough; without it 0.85 covers the sharp game behind
// the panel.
void RatingPopupManager::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr)
        blurBackground->SetActive(_visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

std::string RatingPopupManager::EscapeForMailto(const std::string& _text)
{
    std::string escaped;
    for (const char character : _text)
    {
        // A plain char may be negative: the UTF-8 byte C3 would be widened to FFFFFFC3 when
        // printed. As an unsigned byte it gives %C3.
        const auto byte = static_cast<unsigned char>(character);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved)
        {
            escaped += character;
            continue;
        }
        // Room for the percent sign, two hex digits and the closing zero.
        char code[4];
        std::snprintf(code, sizeof(code), "%%%02X", byte);
        escaped += code;
    }
    return escaped;
}

// Puts the link together from escaped subject and body; for "Android" and "1.2" the subject ends
// in Android%201.2. The address goes in as it is, so the caller must have checked it.
std::string RatingPopupManager::BuildFeedbackUrl(const std::string& _address, const std::string& _platform,
                                                 const std::string& _version,
                                                 const std::vector<std::string>& _systemLines)
{
    const Engine::FormatArg subjectArgs[] = {_platform, _version};
    const std::string subject = Engine::CompositeFormat(FEEDBACK_SUBJECT, subjectArgs);
    const std::string lineBreak = "\r\n";
    // Four empty lines leave the player room to write above the ruled block of system data.
    std::string body = lineBreak + lineBreak + lineBreak + lineBreak + std::string(20, '=') + lineBreak;
    for (const std::string& line : _systemLines)
        body += line + lineBreak;
    body += lineBreak + std::string(20, '=');
    return "mailto:" + _address + "?subject=" + EscapeForMailto(subject) + "&body=" + EscapeForMailto(body);
}

// Collects the device's data and opens the mail link. Missing settings count as an empty address
// and end in the same logged refusal.
void RatingPopupManager::SendFeedback()
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    const std::string address = settings != nullptr ? settings->contactAddress : std::string();
    // Only a plain address: anything that could add fields to the link is refused.
    if (address.empty() || address.find('@') == std::string::npos ||
        address.find_first_of(" ?&#%/:\r\n") != std::string::npos)
    {
        Engine::Log::Error("RatingPopupManager.SendFeedback: the settings' contact address \"" + address +
                           "\" is not a plain mail address; no mail is opened");
        return;
    }
    using Engine::Services::SystemInfo;
    const std::string version(GameInfo::VERSION);
    // The arguments refer to their texts: the texts live here.
    const std::string gpuName = SystemInfo::GraphicsDeviceName();
    const std::string cpuType = SystemInfo::ProcessorType();
    const Engine::FormatArg gpuArgs[] = {gpuName, SystemInfo::GraphicsMemorySize()};
    const Engine::FormatArg cpuArgs[] = {SystemInfo::ProcessorCount(), cpuType,
                                         SystemInfo::ProcessorFrequency()};
    const std::vector<std::string> lines = {
        "App Version: " + version,
        "OS: " + SystemInfo::OperatingSystem(),
        "Model: " + Engine::Device::DeviceModel(),
        Engine::CompositeFormat("GPU: {0}, {1} mb", gpuArgs),
        "Graphics Version: " + SystemInfo::GraphicsDeviceVersion(),
        Engine::CompositeFormat("CPU: {0} cores {1} at {2} MHz", cpuArgs),
    };
    const std::string platform =
        Platforms::RuntimePlatformExtensions::ExGetName(Platforms::PlatformEnvironment::RunningPlatform());
    Engine::Services::UrlOpener::Open(BuildFeedbackUrl(address, platform, version, lines));
}

} // namespace Brindell::Zintar2::App
