// Sub-category tables and the detections, each run once per process: the iOS model name, the
// Android display diagonal, and the Switch, which has no detection.
#include "brindell/Platforms/Runtime/RuntimePlatformSubCategoryExtensions.h"

#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

namespace Brindell::Platforms
{
namespace
{
// Maps each device sub-category to its platform, name and key through one fixed table, and works
// out which sub-category the running device belongs to. The lookups by value, by key and by
// platform all scan that table, so a new row reaches them without further change.
// FromRuntimePlatform hands over to one of three detections, and each keeps its answer in a shared
// per-process record. That record holds failed answers as well, so a detection is not retried
// until ForgetDetections clears it.
struct SubCategoryRow
{
    RuntimePlatformSubCategory subCategory;
    std::optional<Platform> platform;
    const char* name;
    const char* key;
};

// Row order is the order callers see in SubCategoryValues and ForEachPlatformSubCategory.
// Undefined has a name and a key but no platform.
const SubCategoryRow SUB_CATEGORY_ROWS[] = {
    {RuntimePlatformSubCategory::Undefined, std::nullopt, "All", "all"},
    {RuntimePlatformSubCategory::iOS_iPhone, Platform::iOS, "iPhone", "ios_iphone"},
    {RuntimePlatformSubCategory::iOS_iPad, Platform::iOS, "iPad", "ios_ipad"},
    {RuntimePlatformSubCategory::Android_Phone, Platform::Android, "Phone", "android_phone"},
    {RuntimePlatformSubCategory::Android_Tablet, Platform::Android, "Tablet", "android_tablet"},
    {RuntimePlatformSubCategory::Switch_Docked, Platform::Switch, "Docked", "switch_docked"},
    {RuntimePlatformSubCategory::Switch_Portable, Platform::Switch, "Portable", "switch_portable"},
};

// The pointer leads into the static table, so it stays valid for the whole run; null means the
// value has no row.
const SubCategoryRow* FindRow(RuntimePlatformSubCategory _subCategory)
{
    for (const SubCategoryRow& row : SUB_CATEGORY_ROWS)
    {
        if (row.subCategory == _subCategory)
            return &row;
    }
    return nullptr;
}

struct Detections
{
    // An empty optional means the detection has not run yet, while a stored Undefined means it ran
    // and found no answer.
    std::optional<RuntimePlatformSubCategory> iOS;
    std::optional<RuntimePlatformSubCategory> android;
    std::optional<RuntimePlatformSubCategory> nintendoSwitch;
};

Detections& Detected()
{
    static Detections detections;
    return detections;
}

// Divides pixels by dots per inch on each axis to get inches, then takes the diagonal. With 1080 x
// 1920 pixels at 400 dpi the sides are 2.7 and 4.8, the diagonal is about 5.5, and the result is a
// phone. With 1200 x 1920 at 240 dpi they are 5 and 8, about 9.4, a tablet.
RuntimePlatformSubCategory DetectAndroid()
{
    try
    {
        const std::optional<DisplayMetrics> metrics = PlatformEnvironment::GetDisplayMetrics();
        // Densities of zero or less are refused here because both are divisors below.
        if (!metrics || metrics->xdpi <= 0.0f || metrics->ydpi <= 0.0f)
        {
            Engine::Log::Error(
                "RuntimePlatformSubCategoryExtensions.FromAndroidPlatform: the display metrics "
                "are not available");
            return RuntimePlatformSubCategory::Undefined;
        }
        const float width = static_cast<float>(metrics->widthPixels) / metrics->xdpi;
        const float height = static_cast<float>(metrics->heightPixels) / metrics->ydpi;
        const float diagonal = std::sqrt(width * width + height * height);
        // A diagonal of exactly the minimum counts as a tablet.
        return diagonal >= RuntimePlatformSubCategoryExtensions::ANDROID_MIN_TABLET_SCREEN_SIZE
                   ? RuntimePlatformSubCategory::Android_Tablet
                   : RuntimePlatformSubCategory::Android_Phone;
    }
    catch (const std::exception& _exception)
    {
        // An exception ends here as Undefined, which FromAndroidPlatform then caches like any
        // other answer.
        Engine::Log::Error(std::string("RuntimePlatformSubCategoryExtensions.FromAndroidPlatform: ") +
                           _exception.what());
        return RuntimePlatformSubCategory::Undefined;
    }
}
} // namespace

const std::vector<RuntimePlatformSubCategory>& RuntimePlatformSubCategoryExtensions::SubCategoryValues()
{
    static const std::vector<RuntimePlatformSubCategory> values = []
    {
        std::vector<RuntimePlatformSubCategory> all;
        for (const SubCategoryRow& row : SUB_CATEGORY_ROWS)
            all.push_back(row.subCategory);
        return all;
    }();
    return values;
}

std::optional<std::string>
RuntimePlatformSubCategoryExtensions::ExGetName(RuntimePlatformSubCategory _subCategory)
{
    const SubCategoryRow* row = FindRow(_subCategory);
    return row != nullptr ? std::optional<std::string>(row->name) : std::nullopt;
}

std::optional<std::string>
RuntimePlatformSubCategoryExtensions::ExGetKey(RuntimePlatformSubCategory _subCategory)
{
    const SubCategoryRow* row = FindRow(_subCategory);
    return row != nullptr ? std::optional<std::string>(row->key) : std::nullopt;
}

// The key "all" succeeds and yields Undefined, the same value a failed lookup writes, so only the
// return value tells the two apart.
bool RuntimePlatformSubCategoryExtensions::TryFromKey(std::string_view _key,
                                                      RuntimePlatformSubCategory& _subCategory)
{
    for (const SubCategoryRow& row : SUB_CATEGORY_ROWS)
    {
        if (_key == row.key)
        {
            _subCategory = row.subCategory;
            return true;
        }
    }
    _subCategory = RuntimePlatformSubCategory::Undefined;
    return false;
}

// On false the caller's _platform is left untouched, unlike TryFromKey, which overwrites its
// output.
bool RuntimePlatformSubCategoryExtensions::ExTryToRuntimePlatform(RuntimePlatformSubCategory _subCategory,
                                                                  Platform& _platform)
{
    const SubCategoryRow* row = FindRow(_subCategory);
    if (row == nullptr || !row->platform)
        return false;
    _platform = *row->platform;
    return true;
}

// This list is separate from the table: a row for a further platform needs its platform added here
// too.
bool RuntimePlatformSubCategoryExtensions::PlatformHasSubCategories(Platform _platform)
{
    return _platform == Platform::iOS || _platform == Platform::Android || _platform == Platform::Switch;
}

void RuntimePlatformSubCategoryExtensions::ForEachPlatformSubCategory(
    Platform _platform, const std::function<bool(RuntimePlatformSubCategory)>& _predicate)
{
    if (!_predicate)
        return;
    for (const SubCategoryRow& row : SUB_CATEGORY_ROWS)
    {
        // An empty platform never equals a real one, so the Undefined row is not passed to the
        // predicate.
        if (row.platform == _platform && !_predicate(row.subCategory))
            return;
    }
}

// Nothing is returned for a platform without sub-categories; Undefined means its detection gave no
// answer. The choice follows the argument and does not check which platform is running.
std::optional<RuntimePlatformSubCategory>
RuntimePlatformSubCategoryExtensions::FromRuntimePlatform(Platform _platform)
{
    switch (_platform)
    {
    case Platform::Switch:
        return FromSwitchPlatform();
    case Platform::Android:
        return FromAndroidPlatform();
    case Platform::iOS:
        return FromIOSPlatform();
    default:
        return std::nullopt;
    }
}

RuntimePlatformSubCategory RuntimePlatformSubCategoryExtensions::FromIOSPlatform()
{
    Detections& detected = Detected();
    if (detected.iOS)
        return *detected.iOS;
    // Stored first so that a model matching none of the tests below is cached as Undefined.
    detected.iOS = RuntimePlatformSubCategory::Undefined;
    std::string model = PlatformEnvironment::DeviceModel();
    // Lower case makes the search independent of spelling: "iPad13,4" becomes "ipad13,4" and
    // contains "ipad". An iPod counts as an iPhone.
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char _character) { return static_cast<char>(std::tolower(_character)); });
    if (model.find("ipad") != std::string::npos)
        detected.iOS = RuntimePlatformSubCategory::iOS_iPad;
    else if (model.find("iphone") != std::string::npos || model.find("ipod") != std::string::npos)
        detected.iOS = RuntimePlatformSubCategory::iOS_iPhone;
    return *detected.iOS;
}

RuntimePlatformSubCategory RuntimePlatformSubCategoryExtensions::FromAndroidPlatform()
{
    Detections& detected = Detected();
    if (!detected.android)
        detected.android = DetectAndroid();
    return *detected.android;
}

RuntimePlatformSubCategory RuntimePlatformSubCategoryExtensions::FromSwitchPlatform()
{
    Detections& detected = Detected();
    if (!detected.nintendoSwitch)
        detected.nintendoSwitch = RuntimePlatformSubCategory::Undefined;
    return *detected.nintendoSwitch;
}

void RuntimePlatformSubCategoryExtensions::ForgetDetections()
{
    // Replacing the whole record empties all three answers at once, so the next call of each
    // detection runs it again.
    Detected() = Detections{};
}

} // namespace Brindell::Platforms
