// An ordered list of fonts: each character is drawn with the first font that has it; combining
// marks and joiners stay with the font of the character before them.
#pragma once

#include "engine/text/FontSource.h"

#include <string>
#include <vector>

namespace Engine
{

class FontFace;

class FontChain
{
  public:
    FontChain() = default;
    explicit FontChain(std::vector<FontSource> _sources) : m_sources(std::move(_sources)) {}

    // Latin, Greek and Cyrillic first, then Arabic, Hebrew, Thai and the CJK faces, with the face of
    // the language's own CJK variant ahead of the others ("ja", "ko", "zh-Hans", "zh-TW" ...).
    static FontChain ForLanguage(const std::string& _languageTag = "en");

    const std::vector<FontSource>& Sources() const { return m_sources; }
    void Append(const FontSource& _source) { m_sources.push_back(_source); }
    void Prepend(const FontSource& _source) { m_sources.insert(m_sources.begin(), _source); }

    // The faces at this size that could be opened, in chain order.
    std::vector<FontFace*> Faces(int _pixelSize) const;

    bool operator==(const FontChain&) const = default;

  private:
    std::vector<FontSource> m_sources;
};

} // namespace Engine
