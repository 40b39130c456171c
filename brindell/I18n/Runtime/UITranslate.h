// Keeps the label of its canvas element translated: fills it when it starts and again whenever the language
// changes.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/ui/UIComponent.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindell::Internationalization
{

class UITranslate : public Engine::UI::UIComponent
{
  public:
    int packageIndex = 0;
    bool translateAtStart = true;
    std::string translationKey;
    bool handlePlural = false;
    int count = 0;
    std::vector<std::string> keyValuePairs; // name, value, name, value ...

    int PackageIndex() const { return packageIndex; }
    const std::string& FullTranslationKey() const { return translationKey; }

    void UpdateKey(std::string _key);
    void UpdateKeyAndValues(std::string _key, std::vector<std::string> _keyValuePairs);
    void UpdateWithValues(std::vector<std::string> _keyValuePairs);
    void Clear();
    virtual void Refresh(std::optional<int> _count = std::nullopt);

    void Start() override;
    void OnDestroy() override;

  private:
    void ReplaceTextWithTranslation();

    std::vector<std::string> m_keyValuePairsBuffer;
    Engine::Subscription m_languageSubscription;
};

} // namespace Brindell::Internationalization
