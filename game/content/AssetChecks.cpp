/*
 * Runs a fixed table of asset checks one after the other over a single report. Each check is
 * handed that report by reference and returns nothing, so what it finds reaches the caller through
 * the report.
 */
#include "game/content/AssetChecks.h"

#include "game/content/AudioContentCheck.h"
#include "game/content/LookAssetsCheck.h"
#include "game/content/RecordFilesCheck.h"
#include "game/content/ServicesContentCheck.h"
#include "game/content/ShaderCompileCheck.h"
#include "game/content/SpriteManifestCheck.h"

namespace Brindell::Zintar2::Content
{
namespace
{
// A plain function pointer is enough because each row holds a static function.
struct AssetCheck
{
    const char* what;
    void (*run)(ContentReport&);
};

// One row a kind of asset.
constexpr AssetCheck ASSET_CHECKS[] = {
    {"sounds and music", &AudioContentCheck::Run},  {"sprites, models and shaders", &LookAssetsCheck::Run},
    {"phone services", &ServicesContentCheck::Run}, {"record files", &RecordFilesCheck::Run},
    {"sprite list", &SpriteManifestCheck::Run},     {"shaders compiled", &ShaderCompileCheck::Run},
};
} // namespace

void AssetChecks::Run(ContentReport& _report)
{
    for (const AssetCheck& check : ASSET_CHECKS)
        check.run(_report);
}

} // namespace Brindell::Zintar2::Content
