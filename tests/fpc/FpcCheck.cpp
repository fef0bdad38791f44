#include "FpcCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "DelphiLimits.h"
#include "FpcProcess.h"

namespace scribant::testing {
namespace {

using detail::Run;
using detail::RunOutcome;
using detail::WorkDir;
using detail::WriteFile;

// Resources. Free Pascal on Linux honours {$R} the Delphi way: "*" stands for
// the source file's name, and at link time fpcres merges the listed files into
// the executable. {$R *.dfm} needs nothing extra, because fpcres reads text form
// files itself. {$R *.res} needs <program>.res to exist, and Delphi's IDE would
// have made one; the check writes the smallest valid one in its place: a
// resource file holding only the 32-byte empty header entry (data size 0,
// header size 32, type and name ordinal 0).
constexpr char kEmptyRes[32] = {0, 0, 0, 0, 32, 0, 0, 0, '\xff', '\xff', 0, 0, '\xff', '\xff', 0, 0};

RunOutcome RunDfmCheck(const DelphiProject& project, const WorkDir& dir, bool caption) {
  const std::string file = project.unitName + ".dfm";
  WriteFile(dir / file, project.dfm);
  std::vector<std::string> args{SCRIBANT_DFMCHECK, file};
  if (caption) args.emplace_back("--caption");
  return Run(args, dir);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A declared component: a field of the form class or an object of the form file,
// keyed by lower-case name since Pascal identifiers ignore case.
struct Component {
  std::string name, type;
};
using Components = std::map<std::string, Component>;

void Add(Components& into, const std::string& name, const std::string& type,
         const char* where, std::string& problems) {
  if (!into.emplace(Lower(name), Component{name, type}).second)
    problems += name + " is declared twice in the " + where + "\n";
}

// The form class's name and its component fields, read from the lines after
// "class(TForm)" up to the first visibility section or "end".
std::string FormClassFields(const std::string& pas, Components& fields, std::string& problems) {
  static const std::regex header(R"(^\s*(\w+)\s*=\s*class\s*\(\s*TForm\s*\))", std::regex::icase);
  static const std::regex sectionEnd(R"(^\s*(private|protected|public|published|end)\b)", std::regex::icase);
  static const std::regex field(R"(^\s*(\w+(?:\s*,\s*\w+)*)\s*:\s*(\w+)\s*;)");
  static const std::regex name(R"(\w+)");
  std::string formClass;
  std::smatch m;
  for (const auto& line : Lines(pas)) {
    if (formClass.empty()) {
      if (std::regex_search(line, m, header)) formClass = m[1];
      continue;
    }
    if (std::regex_search(line, sectionEnd)) break;
    if (!std::regex_search(line, m, field)) continue;
    const std::string names = m[1], type = m[2];
    for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it)
      Add(fields, it->str(), type, "form class", problems);
  }
  if (formClass.empty()) problems += "the unit has no line \"TFormX = class(TForm)\"\n";
  return formClass;
}

// The type of the form file's top object and the objects below it.
std::string FormFileObjects(const std::string& dfm, Components& objects, std::string& problems) {
  static const std::regex object(R"(^\s*(?:object|inherited|inline)\s+(\w+)\s*:\s*(\w+))", std::regex::icase);
  std::string rootType;
  bool root = true;
  std::smatch m;
  for (const auto& line : Lines(dfm)) {
    if (!std::regex_search(line, m, object)) continue;
    if (root)
      rootType = m[2];
    else
      Add(objects, m[1], m[2], "form file", problems);
    root = false;
  }
  if (root) problems += "the form file has no \"object Name: TType\" line\n";
  return rootType;
}

// Delphi opens the file a "Name in 'File'" clause names and stops if it is not
// there; Free Pascal quietly searches the unit path instead. So every such file
// must be the project's unit file.
std::string ForeignUsesFiles(const DelphiProject& project) {
  static const std::regex inClause(R"(\b(\w+)\s+in\s+'([^']*)')", std::regex::icase);
  const std::string unitFile = project.unitName + ".pas";
  std::string problems;
  for (std::sregex_iterator it(project.dpr.begin(), project.dpr.end(), inClause), end; it != end; ++it)
    if (Lower((*it)[2]) != Lower(unitFile))
      problems += "the program uses " + it->str(1) + " in '" + it->str(2) + "', but the project's unit file is " +
                  unitFile + "\n";
  return problems;
}

// fpc compiling and linking a program in Delphi mode against the stand-ins. A
// -Fu given on the command line is searched before the unit directories of
// fpc.cfg, so the stand-in DB unit hides Free Pascal's own DB unit.
std::vector<std::string> FpcCommand(const std::string& program) {
  return {SCRIBANT_FPC_EXECUTABLE, "-Mdelphi", "-l-", "-viewn", "-Fu" SCRIBANT_FPC_STUB_UNITS, program};
}

std::string ProgramFaults(const DelphiProject& project) {
  return ForeignUsesFiles(project) + DelphiLimitFaults(project.prgName + ".dpr", project.dpr);
}

std::string UnitFaults(const DelphiProject& project) {
  return DelphiLimitFaults(project.unitName + ".pas", project.pas);
}

// The program file with the project's program, unit, form and form class
// names masked, to tell whether two programs differ in anything but those
// names.
std::string ProgramShape(const DelphiProject& project) {
  static const std::regex topObject(R"(^\s*object\s+(\w+)\s*:)", std::regex::icase);
  std::smatch m;
  std::string form = "<no form>";
  if (std::regex_search(project.dfm, m, topObject)) form = m[1];
  const std::regex names("\\b(" + project.prgName + "|" + project.unitName + "|T?" + form + ")\\b",
                         std::regex::icase);
  return std::regex_replace(project.dpr, names, "<name>");
}

}  // namespace

FpcCheckResult CompileWithFpc(const DelphiProject& project) {
  WorkDir dir;
  const std::string program = project.prgName + ".dpr";
  WriteFile(dir / program, project.dpr);
  WriteFile(dir / (project.unitName + ".pas"), project.pas);
  WriteFile(dir / (project.unitName + ".dfm"), project.dfm);
  WriteFile(dir / (project.prgName + ".res"), std::string_view(kEmptyRes, sizeof kEmptyRes));
  const std::vector<std::string> args = FpcCommand(program);
  const RunOutcome run = Run(args, dir);
  const std::string faults = ProgramFaults(project) + UnitFaults(project);
  return dir.Finish(run.exitCode == 0 && faults.empty(), faults + detail::CommandLine(args) + run.out + run.err);
}

FpcCheckResult ParseFormFile(const DelphiProject& project) {
  WorkDir dir;
  const RunOutcome run = RunDfmCheck(project, dir, false);
  std::string log = run.err;
  if (run.exitCode != 0 && log.empty()) log = "dfmcheck failed with exit code " + std::to_string(run.exitCode) + "\n";
  return dir.Finish(run.exitCode == 0, log);
}

FpcCheckResult CheckComponentsMatch(const DelphiProject& project) {
  std::string problems;
  Components fields, objects;
  const std::string formClass = FormClassFields(project.pas, fields, problems);
  const std::string rootType = FormFileObjects(project.dfm, objects, problems);
  if (!formClass.empty() && !rootType.empty() && Lower(formClass) != Lower(rootType))
    problems += "the form file's top object is a " + rootType + ", the unit's form class is " + formClass + "\n";
  for (const auto& [key, f] : fields) {
    const auto o = objects.find(key);
    if (o == objects.end())
      problems += "field " + f.name + ": " + f.type + " has no object in the form file\n";
    else if (Lower(o->second.type) != Lower(f.type))
      problems += "field " + f.name + ": " + f.type + " is an object of type " + o->second.type + " in the form file\n";
  }
  for (const auto& [key, o] : objects)
    if (!fields.contains(key))
      problems += "object " + o.name + ": " + o.type + " of the form file has no field in the form class\n";
  return {problems.empty(), problems};
}

FpcCheckResult CheckDelphiProject(const DelphiProject& project) {
  FpcCheckResult all{true, ""};
  const std::pair<const char*, FpcCheckResult (*)(const DelphiProject&)> checks[] = {
      {"compile", CompileWithFpc}, {"form file", ParseFormFile}, {"components", CheckComponentsMatch}};
  for (const auto& [name, check] : checks) {
    const FpcCheckResult result = check(project);
    if (result.ok) continue;
    all.ok = false;
    all.log += std::string("--- ") + name + " check failed\n" + result.log;
  }
  return all;
}

FpcCheckResult CheckDelphiProjects(const std::vector<DelphiProject>& projects) {
  if (projects.empty()) return {true, ""};
  WorkDir dir;
  std::set<std::string> unitNames;
  std::string uses, faults;
  std::vector<std::string> parse{SCRIBANT_DFMCHECK};
  const std::string firstShape = ProgramShape(projects.front());
  for (const DelphiProject& project : projects) {
    if (!unitNames.insert(Lower(project.unitName)).second)
      throw std::invalid_argument("two projects have the unit " + project.unitName);
    WriteFile(dir / (project.unitName + ".pas"), project.pas);
    WriteFile(dir / (project.unitName + ".dfm"), project.dfm);
    uses += (uses.empty() ? "\n  " : ",\n  ") + project.unitName;
    parse.push_back(project.unitName + ".dfm");
    std::string own = ProgramFaults(project) + UnitFaults(project) + CheckComponentsMatch(project).log;
    if (ProgramShape(project) != firstShape)
      own += "the program file differs from " + projects.front().unitName + "'s in more than the names\n";
    if (!own.empty()) faults += "--- " + project.unitName + "\n" + own;
  }
  // Every unit, its form file linked in as a resource, in one program.
  const std::string all = "ScribantUnits.dpr";
  WriteFile(dir / all, "program ScribantUnits;\n\nuses" + uses + ";\n\nbegin\nend.\n");
  const RunOutcome compiled = Run(FpcCommand(all), dir);
  const RunOutcome parsed = Run(parse, dir);
  const FpcCheckResult program = CompileWithFpc(projects.front());
  const bool ok = faults.empty() && compiled.exitCode == 0 && parsed.exitCode == 0 && program.ok;
  std::string log = faults;
  if (compiled.exitCode != 0) log += "--- compile check failed\n" + compiled.out + compiled.err;
  if (parsed.exitCode != 0) log += "--- form file check failed\n" + parsed.err;
  if (!program.ok) log += "--- " + projects.front().unitName + "'s program failed\n" + program.log;
  return dir.Finish(ok, log);
}

std::string FormCaptionOf(const DelphiProject& project) {
  WorkDir dir;
  const RunOutcome run = RunDfmCheck(project, dir, true);
  if (run.exitCode != 0)
    throw std::runtime_error(dir.Finish(false, "no form caption: " + run.err).log);
  return run.out;
}

}  // namespace scribant::testing
