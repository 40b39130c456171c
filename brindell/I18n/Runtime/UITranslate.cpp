// The label's text is the translation passed through the object's text modifiers, in component order.
#include "brindell/I18n/Runtime/UITranslate.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/IUITranslateModifier.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Internationalization
{

// Turns a key, its name and value pairs and an optional count into the label's text, and repeats
// this on every language change. The update methods store their input and then call Refresh, so
// the last values set are the ones a later language change uses. The subscription's callback holds
// this component's address, which is why OnDestroy ends it.
void UITranslate::Start()
{
    if (translateAtStart)
        Refresh();
    m_languageSubscription.Subscribe(I18n::OnCurrentLanguageChanged(), [this] { Refresh(); });
}

void UITranslate::OnDestroy()
{
    m_languageSubscription.Reset();
}

void UITranslate::UpdateKey(std::string _key)
{
    translationKey = std::move(_key);
    Refresh();
}

void UITranslate::UpdateKeyAndValues(std::string _key, std::vector<std::string> _keyValuePairs)
{
    translationKey = std::move(_key);
    keyValuePairs = std::move(_keyValuePairs);
    Refresh();
}

void UITranslate::UpdateWithValues(std::vector<std::string> _keyValuePairs)
{
    keyValuePairs = std::move(_keyValuePairs);
    Refresh();
}

void UITranslate::Clear()
{
    translationKey.clear();
    // An empty key skips the translation, but the modifiers still run on the empty text and the
    // label is still set.
    Refresh();
}

void UITranslate::Refresh(std::optional<int> _count)
{
    // Without handlePlural the argument is ignored. The stored count lets a language change, which
    // passes none, show the same number again.
    if (handlePlural && _count)
        count = *_count;
    ReplaceTextWithTranslation();
}

void UITranslate::ReplaceTextWithTranslation()
{
    std::string text;
    if (!translationKey.empty())
    {
        // std::copy writes into existing elements, so the buffer must have the right size first.
        if (m_keyValuePairsBuffer.size() != keyValuePairs.size())
            m_keyValuePairsBuffer.resize(keyValuePairs.size());
        std::copy(keyValuePairs.begin(), keyValuePairs.end(), m_keyValuePairsBuffer.begin());
        // The plural branch does not ask CanTranslate, so the missing prefix is added here only
        // for keys without plural handling.
        if (handlePlural)
            text = I18n::Tr(translationKey, "COUNT", count, m_keyValuePairsBuffer);
        else if (I18n::CanTranslate(translationKey))
            text = I18n::Tr(translationKey, m_keyValuePairsBuffer);
        else
            text = std::string(I18n::MISSING_PREFIX) + translationKey;
    }
    for (IUITranslateModifier* modifier : Element().GetComponents<IUITranslateModifier>())
        text = modifier->ModifyText(text);
    if (Engine::UI::Label* label = Element().GetComponent<Engine::UI::Label>())
        RichTextLabelExtensions::SetLocalizedText(*label, text);
}

} // namespace Brindell::Internationalization
