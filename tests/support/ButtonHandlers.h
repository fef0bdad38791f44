// Whether a generated form's events and its unit's handlers agree: every
// event the form file assigns (OnClick = btnShowStaffClick, BeforeConnect =
// ...) names a handler the form class declares in its published part and the
// unit implements, and every handler the unit implements is assigned by some
// event. Works for both profiles' files and any number of handlers.
#pragma once

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace scribant::testing {

namespace handlers_detail {

inline std::set<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) names.insert((*it)[1]);
    return names;
}

inline void Report(std::ostringstream& out, const std::set<std::string>& names, const std::set<std::string>& within,
                   const char* what)
{
    for (const std::string& name : names)
        if (!within.contains(name)) out << name << ": " << what << "\n";
}

}  // namespace handlers_detail

// An empty text when they agree, else one line per fault. `formClass` is the
// form's class (TForm1).
inline std::string EventHandlerFaults(const std::string& unit, const std::string& form, const std::string& formClass)
{
    using handlers_detail::Matches;
    using handlers_detail::Report;
    const std::set<std::string> assigned =
        Matches(form, std::regex(R"(\n[ \t]*(?:On|Before|After)\w* = (\w+)[ \t]*\r?\n)"));
    const size_t classStart = unit.find("= class(TForm)");
    const size_t published = classStart == std::string::npos ? std::string::npos : unit.find("\n  private", classStart);
    const std::string publishedPart =
        published == std::string::npos ? std::string() : unit.substr(classStart, published - classStart);
    const std::set<std::string> declared =
        Matches(publishedPart, std::regex(R"(\n    procedure (\w+)\(Sender: TObject\);)"));
    const std::set<std::string> implemented =
        Matches(unit, std::regex("\nprocedure " + formClass + R"(\.(\w+)\(Sender: TObject\);)"));
    std::ostringstream faults;
    Report(faults, assigned, declared, "assigned in the form file, not declared in the published part");
    Report(faults, assigned, implemented, "assigned in the form file, not implemented");
    Report(faults, declared, assigned, "declared, not assigned to any event");
    Report(faults, implemented, assigned, "implemented, not assigned to any event");
    return faults.str();
}

}  // namespace scribant::testing
