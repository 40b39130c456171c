// The achievements exported for the stores' tooling: their defaults and each achievement's record.
#pragma once

#include "brindell/Social/Runtime/Achievements/SerializableAchievement.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindell::Social
{

class AchievementDatabase;

class SerializableAchievementDatabase
{
  public:
    struct Defaults
    {
        bool hidden = false;
        int points = 10;
    };

    explicit SerializableAchievementDatabase(int _defaultPoints) { defaults.points = _defaultPoints; }

    Defaults defaults;
    std::vector<SerializableAchievement> achievements;

    std::string ToJson() const;

    // Every achievement of the database with its names and descriptions in each locale; _translate gives
    // the text of a key in a locale, or none.
    using Translator = std::function<std::optional<std::string>(const std::string& _locale, const std::string& _key)>;
    static SerializableAchievementDatabase From(const AchievementDatabase& _database,
                                                const std::vector<std::string>& _locales, const Translator& _translate);
};

} // namespace Brindell::Social
