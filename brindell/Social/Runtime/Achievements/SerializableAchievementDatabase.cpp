/*
 * Flattens the game's achievement definitions into plain records and writes them out as JSON. From
 * fills the records, asking the caller's translator for the texts of each requested locale, and
 * ToJson afterwards reads only those records and the defaults, so the database is no longer needed
 * by then.
 */
#include "brindell/Social/Runtime/Achievements/SerializableAchievementDatabase.h"

#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"

#include <nlohmann/json.hpp>

namespace Brindell::Social
{

std::string SerializableAchievementDatabase::ToJson() const
{
    // Dumped without an indent, so the defaults stay on one line, such as
    // {"hidden":false,"points":10}.
    const nlohmann::json compactDefaults = {{"hidden", defaults.hidden}, {"points", defaults.points}};
    std::string out = "{\n";
    out += "  \"defaults\": " + compactDefaults.dump() + ",\n";
    out += "  \"achievements\": [\n";
    for (std::size_t index = 0; index < achievements.size(); ++index)
    {
        out += achievements[index].ToJson(2);
        // JSON allows no comma after the last element, so one is added only between records.
        out += index + 1 < achievements.size() ? ",\n" : "";
    }
    out += "\n  ]\n}\n";
    return out;
}

SerializableAchievementDatabase SerializableAchievementDatabase::From(const AchievementDatabase& _database,
                                                                      const std::vector<std::string>& _locales,
                                                                      const Translator& _translate)
{
    SerializableAchievementDatabase exported(_database.DefaultPoints);
    for (const AchievementDefinition* definition : _database.Definitions())
    {
        if (definition == nullptr)
            continue;
        SerializableAchievement achievement;
        achievement.key = definition->Id();
        achievement.hidden = definition->IsHidden;
        achievement.points = definition->Points();
        for (const std::string& locale : _locales)
        {
            const std::optional<std::string> name = _translate(locale, definition->I18nKey());
            const std::optional<std::string> description = _translate(locale, definition->DescriptionI18nKey());
            // A locale with neither text gets no entry; with only one of the two, the other is
            // written as an empty string.
            if (name || description)
                achievement.AddLocalizedData(locale, name.value_or(""), description.value_or(""));
        }
        exported.achievements.push_back(std::move(achievement));
    }
    return exported;
}

} // namespace Brindell::Social
