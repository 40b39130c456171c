// Feeds arbitrary bytes to the rich-text reader of labels (tags, sprites, line breaks, broken UTF-8), and
// to the line reversal of right-to-left texts.
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/text/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    const std::string_view text(reinterpret_cast<const char*>(_data), _size);
    for (const bool richText : {true, false})
    {
        Engine::StyledText styled = Engine::RichText::Parse(text, Engine::Color::White(), richText);
        if (styled.styleOfChar.size() != styled.text.size())
            std::abort();
        for (std::size_t i = 0; i < styled.text.size(); ++i)
            (void)styled.StyleAt(i);
        styled.ReverseLines();
    }
    const std::u32string decoded = Engine::RichText::DecodeUtf8(text);
    if (Engine::RichText::DecodeUtf8(Engine::RichText::EncodeUtf8(decoded)) != decoded)
        std::abort();
    Engine::Color color;
    (void)Engine::RichText::ParseColor(text, color);
    (void)Brindell::Internationalization::RichTextLabelExtensions::ReverseArabicString(text);
    return 0;
}
