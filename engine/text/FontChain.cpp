/*
 * Builds the fallback order of fonts for a language and turns it into open faces at a given size.
 * The language tag affects only which CJK face comes first; the library opens and owns the faces.
 */
#include "engine/text/FontChain.h"

#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cctype>

namespace Engine
{
namespace
{
// One collection file holds the CJK variants; the constants below are face indices inside it and
// must match its order.
const char* CJK_FILE = "NotoSansCJK-Regular.ttc";
constexpr int CJK_JAPANESE = 0;
constexpr int CJK_KOREAN = 1;
constexpr int CJK_SIMPLIFIED = 2;
constexpr int CJK_TRADITIONAL = 3;

int CjkFaceFor(std::string _tag)
{
    std::transform(_tag.begin(), _tag.end(), _tag.begin(), [](unsigned char _c) { return std::tolower(_c); });
    // Both spellings are then compared alike: "zh_Hant_HK" becomes "zh-hant-hk", and "zh-TW"
    // becomes "zh-tw".
    std::replace(_tag.begin(), _tag.end(), '_', '-');
    if (_tag.starts_with("ja"))
        return CJK_JAPANESE;
    if (_tag.starts_with("ko"))
        return CJK_KOREAN;
    if (_tag.starts_with("zh"))
    {
        const bool traditional =
            _tag.find("hant") != std::string::npos || _tag.find("-tw") != std::string::npos ||
            _tag.find("-hk") != std::string::npos || _tag.find("-mo") != std::string::npos;
        return traditional ? CJK_TRADITIONAL : CJK_SIMPLIFIED;
    }
    // Other languages still need one CJK face first, and get the simplified one.
    return CJK_SIMPLIFIED;
}
} // namespace

FontChain FontChain::ForLanguage(const std::string& _languageTag)
{
    const int preferred = CjkFaceFor(_languageTag);
    std::vector<FontSource> sources{{"NotoSans-Regular.ttf", 0},
                                    {"NotoSansArabic-Regular.ttf", 0},
                                    {"NotoSansHebrew-Regular.ttf", 0},
                                    {"NotoSansThai-Regular.ttf", 0},
                                    {CJK_FILE, preferred}};
    // The variants share many code points but draw them differently, so the preferred one must
    // come first and is skipped here. "ja" gives the order 0, 2, 3, 1; "en" gives 2, 3, 0, 1.
    for (int face : {CJK_SIMPLIFIED, CJK_TRADITIONAL, CJK_JAPANESE, CJK_KOREAN})
        if (face != preferred)
            sources.push_back({CJK_FILE, face});
    sources.push_back({"NotoSansSymbols-Regular.ttf", 0});
    sources.push_back({"NotoSansSymbols2-Regular.ttf", 0});
    return FontChain(std::move(sources));
}

std::vector<FontFace*> FontChain::Faces(int _pixelSize) const
{
    std::vector<FontFace*> faces;
    // Fonts that fail to open are left out, so the result can be shorter than the chain, or empty.
    for (const FontSource& source : m_sources)
        if (FontFace* face = FontLibrary::Instance().Face(source, _pixelSize))
            faces.push_back(face);
    return faces;
}

} // namespace Engine
