// Feeds arbitrary bytes to the game as its English translation pack, then translates through it as the
// game does: plain keys, keys with variables, plurals, the whole pack entry by entry.
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/Language.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/assets/Resources.h"
#include "game/levels/GameLanguageProvider.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

using namespace Brindell::Internationalization;

// Only crashes count here: the translated texts are discarded and none is compared with an
// expected value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    // Runs once per process, on the first input. Later inputs overwrite the same pack file in the
    // same folder.
    static const std::filesystem::path content = []
    {
        TranslationPack::RegisterAssetType();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        const auto folder = FuzzScratchFolder("TranslationPackFuzz");
        std::filesystem::create_directories(folder / "resources" / "LanguagePacks");
        return folder;
    }();
    {
        // The inner block closes the stream before anything loads the pack. Without it, the last
        // bytes could still sit in the stream's buffer.
        std::ofstream file(content / "resources" / "LanguagePacks" / "EN-Main_TranslationPack.json",
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    }
    // All inputs share one process, so the reset comes before the language is chosen, to keep the
    // previous input's pack out of this run.
    I18n::Reset();
    Engine::Resources::SetContentDirectory(content);
    I18n::SetCurrentLanguage(Language::EN, false, false);

    // The last name and value are themselves written as placeholders, and one value holds markup,
    // to try replaced text that looks like more input.
    const TransVars variables = {"COUNT", "3", "NAME", "<b>x</b>", "{{NAME}}", "{{COUNT}}"};
    for (const char* key : {"token.up", "game.remainingRooms", "a.b.c", ""})
    {
        (void)I18n::Tr(key);
        (void)I18n::Tr(key, variables);
        (void)I18n::Tr(key, "COUNT", 1, variables);
        (void)I18n::Tr(key, "COUNT", -7, variables);
    }
    // The pack pointer and its entries may be null, so both are tested first.
    if (const TranslationPack* pack = I18n::GetPack(Language::EN, 0))
        for (const auto& translation : pack->Translations())
            if (translation != nullptr)
            {
                (void)I18n::Tr(translation->Id(), variables);
                (void)I18n::ReplaceVariables(translation->Text(), "COUNT", 2, variables);
            }
    return 0;
}
