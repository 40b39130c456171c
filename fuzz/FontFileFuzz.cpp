// Feeds arbitrary bytes to the font library (FreeType, with HarfBuzz shaping) as a font file of a chain,
// then lays a text out with it at two sizes: a font that cannot be read leaves boxes, never a crash.
#include "engine/text/FontChain.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include "fuzz/FuzzScratch.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    static const std::filesystem::path file = FuzzScratchFolder("FontFileFuzz") / "Fuzz.ttf";
    Engine::FontLibrary& library = Engine::FontLibrary::Instance();
    library.Clear();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    const Engine::FontSource source{file.string(), 0};
    (void)library.IsAvailable(source);
    (void)library.HasGlyph(source, U'a');
    const Engine::FontChain chain({source});
    const Engine::StyledText text =
        Engine::RichText::Parse("Swipe <b>up</b>, fi ffi 12", Engine::Color::White());
    for (const float size : {12.0f, 48.0f})
    {
        Engine::TextLayoutSettings settings;
        settings.fontSize = size;
        settings.maxWidth = 80.0f;
        const Engine::TextLayoutResult layout = Engine::TextLayout::Build(text, chain, settings);
        if (!std::isfinite(layout.width) || !std::isfinite(layout.height))
            std::abort();
    }
    library.Clear();
    return 0;
}
