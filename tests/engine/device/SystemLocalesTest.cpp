// A desktop's languages come from the environment in gettext's order of precedence.
#include "engine/device/SystemLocales.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Engine::SystemLocales;

TEST(SystemLocales, EnvironmentIsReadInGettextOrder)
{
    struct Row
    {
        std::map<std::string, std::string> environment;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {{}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "fa_IR.UTF-8"}}, {"fa-IR"}},
        {{{"LANG", "zh_TW.UTF-8"}}, {"zh-TW"}},
        {{{"LANG", "sr_RS.UTF-8@latin"}}, {"sr-RS"}},
        // LC_ALL wins over LC_MESSAGES, which wins over LANG.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "nb_NO.UTF-8"}}, {"nb-NO"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, {"it-IT"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, {"de-DE"}},
        // LANGUAGE lists the choices first, the messages locale stays the last fallback.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_BR:pt"}}, {"pt-BR", "pt", "en-US"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::nn_NO:"}}, {"nn-NO", "en-US"}},
        // ...except in the C locale, where gettext ignores it.
        {{{"LANG", "C"}, {"LANGUAGE", "fr_FR"}}, {}},
        {{{"LANGUAGE", "fr_FR"}}, {}},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr_FR"}}, {}},
    };
    for (const Row& row : rows)
    {
        const auto lookup = [&row](const char* _name) -> const char*
        {
            const auto found = row.environment.find(_name);
            return found == row.environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : row.environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(SystemLocales::FromEnvironment(lookup), row.expected) << described;
    }
}
