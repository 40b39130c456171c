// The label and its plate fade together; the text is translated when shown, so a language change between
// two rooms is taken into account, and laid out as every text of the language is (Arabic and Persian
// joined and read from the right). The label's place is the bottom of its text: its lines grow upward.
#include "game/play/tutorial/TutorialTextLabel.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldLabel.h"

namespace Brindell::Zintar2::Tutorial
{

float TutorialTextLabel::LocalY() const
{
    return GetTransform().GetLocalPosition().y;
}

void TutorialTextLabel::SetLocalY(float _y)
{
    glm::vec3 position = GetTransform().GetLocalPosition();
    position.y = _y;
    GetTransform().SetLocalPosition(position);
}

void TutorialTextLabel::SetAlpha(float _alpha)
{
    alpha = _alpha;
    if (label != nullptr)
        label->SetAlpha(_alpha);
}

void TutorialTextLabel::Reset()
{
    SetAlpha(0.0f);
    SetLocalY(HiddenYPosition());
}

void TutorialTextLabel::Show(const std::string& _text, float _delay, bool _instant)
{
    apparitionSequence.Kill();
    Reset();
    shownKey = _text;
    if (label != nullptr)
    {
        label->languageTag = Internationalization::LanguageExtensions::ExGetRFC5646Code(
            Internationalization::I18n::CurrentLanguage());
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *label, Internationalization::I18n::Tr(_text));
    }
    GetGameObject().SetActive(true);
    if (_instant)
    {
        SetAlpha(1.0f);
        SetLocalY(initialYPosition);
        return;
    }
    apparitionSequence = Engine::Tweens::NewSequence();
    apparitionSequence
        .Insert(_delay, Engine::Tweens::LocalMoveY(GetTransform(), initialYPosition, APPARITION_SECONDS)
                            .SetEase(Engine::Ease::OutBack))
        .Insert(_delay,
                Engine::Tweens::To<float>([this] { return alpha; }, [this](float _a) { SetAlpha(_a); }, 1.0f,
                                          APPARITION_SECONDS));
    apparitionSequence.SetLink(this);
}

void TutorialTextLabel::Hide(float _delay, bool _instant)
{
    apparitionSequence.Kill();
    if (_instant)
    {
        shownKey.clear();
        GetGameObject().SetActive(false);
        Reset();
        return;
    }
    apparitionSequence = Engine::Tweens::NewSequence();
    apparitionSequence
        .Insert(_delay, Engine::Tweens::LocalMoveY(GetTransform(), HiddenYPosition(), APPARITION_SECONDS)
                            .SetEase(Engine::Ease::InBack))
        .Insert(_delay,
                Engine::Tweens::To<float>([this] { return alpha; }, [this](float _a) { SetAlpha(_a); }, 0.0f,
                                          APPARITION_SECONDS))
        .AppendCallback(
            [this]
            {
                shownKey.clear();
                GetGameObject().SetActive(false);
                Reset();
            });
    apparitionSequence.SetLink(this);
}

void TutorialTextLabel::Update()
{
    if (fixedHeight)
        return;
    // The lines the text takes once wrapped, as drawn.
    backgroundHeight = (label != nullptr ? label->MeasuredHeight() : 0.0f) + margin;
}

void TutorialTextLabel::OnDestroy()
{
    apparitionSequence.Kill();
}

} // namespace Brindell::Zintar2::Tutorial
