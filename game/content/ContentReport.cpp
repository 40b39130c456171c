// The checker's printed form: problems first, so the summary stays the last line.
#include "game/content/ContentReport.h"

namespace Brindell::Zintar2::Content
{

// A problem without a file is listed under "content", and an empty definition is left out together
// with its colon: file "", definition "" and message "x" print as "content: x".
void ContentReport::Print(std::ostream& _out) const
{
    for (const ContentProblem& problem : problems)
    {
        _out << (problem.file.empty() ? std::string("content") : problem.file) << ": ";
        if (!problem.definition.empty())
            _out << problem.definition << ": ";
        _out << problem.message << "\n";
    }
    // The plural drops its "s" for exactly one problem: "0 problems;", "1 problem;", "2
    // problems;".
    _out << "content: " << problems.size() << " problem" << (problems.size() == 1 ? "" : "s") << ";";
    // The separator becomes a comma after the first entry, so commas stand only between databases:
    // " a 3, b 5".
    const char* separator = " ";
    for (const auto& [database, count] : definitionsByDatabase)
    {
        _out << separator << database << " " << count;
        separator = ", ";
    }
    _out << "; providers used " << providersUsed.size() << "/" << providerCount << "; modifier classes used "
         << modifierClassesUsed.size() << "/" << modifierClassCount << "; classic worlds "
         << classicWorldCount << "; dated levels " << datedLevelCount << " for " << generationDate
         << "; runs generated " << generatedRuns << "; played on the cube " << fairRuns;
    // The map is sorted by kind, so the same counts print in the same order on each run.
    for (const auto& [kind, count] : assetsByKind)
        _out << "; " << kind << " " << count;
    _out << "\n";
}

} // namespace Brindell::Zintar2::Content
