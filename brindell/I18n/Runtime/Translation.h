// One entry of a translation pack: the full key (group suffixes included), the translated text,
// notes for translators and the time of the last change.
#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Brindell::Internationalization
{

class Translation
{
  public:
    Translation() = default;
    Translation(std::string _id, std::string_view _text, bool _setTimestamp, bool _autoTranslated = false);
    Translation(const Translation& _other);
    Translation& operator=(const Translation& _other);

    // Raised after every timestamp update.
    Engine::Event<Translation&> OnUpdated;

    const std::string& Id() const { return translationId; }
    void SetId(std::string _id);
    const std::string& Text() const { return translationText; }
    void SetText(std::string_view _text);
    void SetAutoTranslatedText(std::string_view _text);
    const std::string& Comment() const { return translationComment; }
    void SetComment(std::string_view _comment);
    const std::string& ContextURL() const { return translationContextURL; }
    void SetContextURL(std::string_view _url);
    std::int64_t LastModificationTicks() const { return lastModificationTicks; }
    const std::string& HumanlyReadableDate() const { return humanlyReadableDate; }
    bool AutoTranslated() const { return autoTranslated; }
    void UpdateTimestamp();

    void Transfer(Engine::AssetFields& _fields);

    // Line breaks as "\n", single spaces, no space before a line break, no carriage return.
    static std::string SanitizeText(std::string_view _text);
    // 100-nanosecond ticks since 0001-01-01 00:00 UTC, and their "yyyy-MM-ddTHH:mm:ss" form.
    static std::int64_t NowTicks();
    static std::string SortableDate(std::int64_t _ticks);

  private:
    std::string translationId;
    std::string translationText;
    std::string translationComment;
    std::string translationContextURL;
    std::int64_t lastModificationTicks = 0;
    std::string humanlyReadableDate = SortableDate(0);
    bool autoTranslated = false;
};

} // namespace Brindell::Internationalization
