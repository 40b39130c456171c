// What a content check found: every problem, and the counts its summary line shows.
#pragma once

#include "game/content/ContentProblem.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Content
{

struct ContentReport
{
    std::vector<ContentProblem> problems;
    // Database id -> number of definitions, in id order.
    std::map<std::string, int> definitionsByDatabase;
    std::set<std::string> providersUsed;
    int providerCount = 0;
    std::set<std::string> modifierClassesUsed;
    int modifierClassCount = 0;
    int classicWorldCount = 0;
    int generatedRuns = 0;
    int fairRuns = 0; // levels played on the cube by the auto-player
    // The daily and weekly levels generated for generationDate ("YYYY-MM-DD").
    int datedLevelCount = 0;
    std::string generationDate;
    // Files checked beside the records, by kind ("sprites", "sounds" ...).
    std::map<std::string, int> assetsByKind;

    bool Passed() const { return problems.empty(); }
    // One line a problem ("file: definition: message"), then the summary line.
    void Print(std::ostream& _out) const;
};

} // namespace Brindell::Zintar2::Content
