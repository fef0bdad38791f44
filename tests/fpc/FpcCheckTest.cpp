// Self-test of the Free Pascal checker, run on the Delphi templates in
// data/SBTemplates: filled trivially they must pass, filled with components and
// data-access methods they must pass, and broken projects must fail with a log
// that names the fault.
#include "FpcCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace scribant::testing {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// Binary mode keeps CR LF as stored, which the line end tests below depend on. An unreadable
// template is reported without stopping the test, and the result is then empty.
std::string Template(const std::string& name) {
  std::ifstream in(fs::path(SCRIBANT_TEMPLATE_DIR) / name, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read template " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char above 0x7F may be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Replaces every <#Name> of values, ignoring case, as the generator does.
std::string Fill(std::string text, const Values& values) {
  for (const auto& [name, value] : values) {
    const std::string key = Lower("<#" + name + ">");
    // The search runs on a lower-case copy, and since Lower keeps the length, its positions hold
    // for text as well. It resumes behind the inserted value, so a value that holds its own
    // placeholder cannot loop forever. With UnitName = Unit1 and "<#unitname>" at position 2, 11
    // characters are replaced and the search goes on at 2 + 5 = 7.
    for (auto at = Lower(text).find(key); at != std::string::npos; at = Lower(text).find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

// The placeholders of Unit1.pas. FillTemplates takes its empty defaults from this list and
// HoldExactlyTheirOwnPlaceholders compares the template with it, so a placeholder added to the
// template must be added here too.
constexpr const char* kUnitPlaceholders[] = {
    "UnitName",       "FormName",       "TFormName",     "AddUseGlobal",  "AddUseLocal",
    "AddControl",     "AddPrivateData", "AddPrivateFunc", "AddPublicData", "AddPublicFunc",
    "AddGlobalFunc",  "AddFormFunc",    "AddFormFuncHead"};

// Takes values by copy because it adds the defaults to it; try_emplace leaves given values alone.
// PrgName has no default, so at() throws std::out_of_range without it. FormCaption has none
// either: left out, its placeholder would stay in the form file.
DelphiProject FillTemplates(Values values) {
  // Placeholders not given are filled with nothing, as for a project without additions.
  for (const char* name : kUnitPlaceholders) values.try_emplace(name, "");
  // Stands apart from the list above because this placeholder belongs to the form file, not to the
  // unit.
  values.try_emplace("AddControlDfm", "");
  return {values.at("PrgName"), values.at("UnitName"), Fill(Template("Project1.dpr"), values),
          Fill(Template("Unit1.pas"), values), Fill(Template("Unit1.dfm"), values)};
}

DelphiProject DefaultProject() {
  // The caption carries its Pascal quotes, since the value becomes the whole right-hand side of
  // the property.
  return FillTemplates({{"PrgName", "Project1"}, {"UnitName", "Unit1"}, {"FormName", "Form1"},
                        {"TFormName", "TForm1"}, {"FormCaption", "'Form1'"}});
}

// Every placeholder filled the way the generator fills it: component lines and
// method lines each preceded by CR LF, whole method bodies, extra uses clauses.
// Names differ from the template's defaults so that a hard-coded name shows up.
DelphiProject StaffProject() {
  return FillTemplates({
      {"PrgName", "StaffAdmin"},
      {"UnitName", "StaffMain"},
      {"FormName", "frmStaff"},
      {"TFormName", "TfrmStaff"},
      {"FormCaption", "#21592#24037'1'"},
      {"AddUseGlobal", ", StrUtils"},
      {"AddUseLocal", "uses Math;"},
      {"AddControl",
       "\r\n    lblID: TLabel;\r\n    edtID: TEdit;\r\n    edtName: TEdit;\r\n    btnShow: TButton;"
       "\r\n    con1: TADOConnection;\r\n    qry1: TADOQuery;"},
      {"AddPrivateData", "\r\n    FShown: Integer;"},
      {"AddPrivateFunc",
       "\r\n    procedure ShowStaff(const SID: string);"
       "\r\n    function InsertStaff(const ID: Integer; Name: string; Pay: Single): Boolean;"},
      {"AddPublicData", "\r\n    LastID: string;"},
      {"AddPublicFunc", "\r\n    function ShownCount: Integer;"},
      {"AddGlobalFunc", "\r\nfunction StaffTitle: string;"},
      {"AddFormFuncHead",
       "\r\nconst\r\n  voSql_ShowStaff = 'select * from Staff where ID = %s';"
       "\r\n  voSql_InsertStaff = 'insert into Staff values(%d, %s, %f)';\r\n"},
      {"AddFormFunc",
       "\r\nfunction StaffTitle: string;\r\nbegin\r\n  Result := LeftStr('Staff list', 5);\r\nend;\r\n"
       "\r\nprocedure TfrmStaff.ShowStaff(const SID: string);\r\nvar\r\n  ExeSql: string;\r\nbegin"
       "\r\n  ExeSql := Format(voSql_ShowStaff, [QuotedStr(SID)]);\r\n  with qry1 do\r\n  begin"
       "\r\n    close;\r\n    sql.clear;\r\n    sql.add(ExeSql);\r\n    Open;\r\n    if RecordCount=1 then"
       "\r\n    begin\r\n      edtID.Text := FieldByName('ID').AsString;"
       "\r\n      edtName.Text := FieldByName('Name').AsString;\r\n      FShown := Max(FShown, 1);"
       "\r\n    end;\r\n  end;\r\nend;\r\n"
       "\r\nfunction TfrmStaff.InsertStaff(const ID: Integer; Name: string; Pay: Single): Boolean;"
       "\r\nvar\r\n  ExeSql: string;\r\nbegin\r\n  Result := true;"
       "\r\n  ExeSql := Format(voSql_InsertStaff, [ID, QuotedStr(Name), Pay]);\r\n  try"
       "\r\n    con1.BeginTrans;\r\n    with qry1 do\r\n    begin\r\n      close;\r\n      sql.clear;"
       "\r\n      sql.add(ExeSql);\r\n      ExecSql;\r\n    end;\r\n    con1.CommitTrans;\r\n  except"
       "\r\n    con1.RollbackTrans;\r\n    Result := false;\r\n  end;\r\nend;\r\n"
       "\r\nfunction TfrmStaff.ShownCount: Integer;\r\nbegin\r\n  Result := FShown;\r\nend;\r\n"},
      {"AddControlDfm",
       "\r\n  object lblID: TLabel\r\n    Left = 16\r\n    Top = 20\r\n    Width = 12\r\n    Height = 13"
       "\r\n    Caption = 'ID'\r\n  end"
       "\r\n  object edtID: TEdit\r\n    Left = 64\r\n    Top = 16\r\n    Width = 121\r\n    Height = 21"
       "\r\n    TabOrder = 0\r\n  end"
       "\r\n  object edtName: TEdit\r\n    Left = 64\r\n    Top = 48\r\n    Width = 121\r\n    Height = 21"
       "\r\n    TabOrder = 1\r\n  end"
       "\r\n  object btnShow: TButton\r\n    Left = 64\r\n    Top = 80\r\n    Width = 75\r\n    Height = 25"
       "\r\n    Caption = #26174#31034\r\n    TabOrder = 2\r\n  end"
       "\r\n  object con1: TADOConnection\r\n    LoginPrompt = False\r\n    Left = 208\r\n    Top = 16\r\n  end"
       "\r\n  object qry1: TADOQuery\r\n    Connection = con1\r\n    Parameters = <>\r\n    Left = 240"
       "\r\n    Top = 16\r\n  end"},
  });
}

// Removes the directory a failed check kept, after making sure it exists.
void ExpectKeptAndRemove(const std::string& log) {
  std::smatch m;
  static const std::regex kept("files kept in: (.*)\n");
  // ASSERT_TRUE returns from this helper alone, so without the line that names the directory
  // nothing is removed and the caller carries on.
  ASSERT_TRUE(std::regex_search(log, m, kept)) << log;
  EXPECT_TRUE(fs::is_directory(m.str(1))) << m.str(1);
  fs::remove_all(m.str(1));
}

TEST(Templates, AreAsciiCrLfWithoutBom) {
  for (const char* name : {"Project1.dpr", "Unit1.pas", "Unit1.dfm"}) {
    SCOPED_TRACE(name);
    const std::string text = Template(name);
    // Must stop the test here: for a text shorter than 2 characters, size() - 2 would wrap round
    // to a huge position and substr would throw.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line must end in CR LF";
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; }));
    // With every CR LF pair taken out, any CR or LF still left stood alone. "a\r\nb\n" becomes
    // "ab\n", and the search finds the stray LF at position 2.
    const std::string rest = std::regex_replace(text, std::regex("\r\n"), "");
    EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos) << "a line break other than CR LF";
  }
}

// Each file holds exactly its own placeholders: one left out is never filled,
// one of another file stays in the output unreplaced.
TEST(Templates, HoldExactlyTheirOwnPlaceholders) {
  const std::set<std::string> unit(std::begin(kUnitPlaceholders), std::end(kUnitPlaceholders));
  // UnitName, FormName and TFormName occur in more than one file, so each file gets its own full
  // set and not a share of one common list.
  const std::map<std::string, std::set<std::string>> expected{
      {"Project1.dpr", {"PrgName", "UnitName", "FormName", "TFormName"}},
      {"Unit1.pas", unit},
      {"Unit1.dfm", {"FormName", "TFormName", "FormCaption", "AddControlDfm"}}};
  static const std::regex placeholder("<#(\\w+)>");
  for (const auto& [name, names] : expected) {
    const std::string text = Template(name);
    std::set<std::string> found;
    // Collects the names as spelled, with repeats folded by the set. The comparison minds case
    // although Fill does not: a template with <#unitname> would be filled correctly but fail here.
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
      found.insert(it->str(1));
    EXPECT_EQ(found, names) << name;
  }
}

// Without these the form file would not be linked into the program, or the
// program's resources (icon, version) would be lost.
TEST(Templates, KeepTheResourceDirectives) {
  // The line ends are part of the search, so the directive must fill a line of its own; the same
  // text inside a longer line does not count.
  EXPECT_NE(Template("Project1.dpr").find("\r\n{$R *.res}\r\n"), std::string::npos);
  EXPECT_NE(Template("Unit1.pas").find("\r\n{$R *.dfm}\r\n"), std::string::npos);
}

// Shows that the bare templates form a valid project, so that a failure with StaffProject points
// at the added parts.
TEST(Projects, FilledWithNothingPass) {
  const auto result = CheckDelphiProject(DefaultProject());
  EXPECT_TRUE(result.ok) << result.log;
}

TEST(Projects, FilledWithComponentsAndMethodsPass) {
  const auto result = CheckDelphiProject(StaffProject());
  EXPECT_TRUE(result.ok) << result.log;
}

TEST(Projects, CaptionsDecodeAsFreePascalReadsThem) {
  // Captions are given in form file syntax and expected as UTF-8 bytes. #21592 is U+5458, which is
  // E5 91 98 in UTF-8. The literal before "1" is split in two because a hex escape takes every hex
  // digit that follows, so "\xA51" would be read as one escape.
  const struct {
    const char* value;
    const char* utf8;
  } cases[] = {{"'Form1'", "Form1"},
               {"#21592#24037#20449#24687", "\xE5\x91\x98\xE5\xB7\xA5\xE4\xBF\xA1\xE6\x81\xAF"},  // 员工信息
               {"#21592#24037'1'", "\xE5\x91\x98\xE5\xB7\xA5" "1"},
               {"'It''s'", "It's"},
               {"''", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    DelphiProject project = DefaultProject();
    // Rebuilds just the form file, as FormCaptionOf reads nothing else of the project.
    project.dfm = Fill(Template("Unit1.dfm"), {{"FormName", "Form1"}, {"TFormName", "TForm1"},
                                               {"FormCaption", c.value}, {"AddControlDfm", ""}});
    EXPECT_EQ(FormCaptionOf(project), c.utf8);
  }
}

// Each case breaks the passing staff project in one place; the named check
// must fail and its log must point at the fault.
TEST(BrokenProjects, FailWithALogNamingTheFault) {
  using Check = FpcCheckResult (*)(const DelphiProject&);
  const struct {
    const char* fault;
    // A pointer to member picks which of the project's texts the case breaks.
    std::string DelphiProject::*file;
    // Must occur in that text; the first occurrence alone is replaced. "Left = 64" stands in
    // several objects, for example, and the one in edtID is changed.
    const char* from;
    // A std::string, not a const char*, because two cases build long texts. The directive of 10
    // characters plus 1014 spaces makes a line of 1024, one over the limit of 1023; the literal of
    // 256 is one over 255.
    std::string to;
    Check check;
    std::string inLog;
    // False for CheckComponentsMatch, which compares the texts in memory, makes no work directory
    // and so names none in its log.
    bool keepsFiles;
  } cases[] = {
      {"unterminated string in the form file", &DelphiProject::dfm, "Caption = 'ID'", "Caption = 'ID",
       ParseFormFile, "Unterminated string (at ", true},
      {"stray end drops later objects", &DelphiProject::dfm, "TabOrder = 0\r\n  end", "TabOrder = 0\r\n  end\r\n  end",
       ParseFormFile, "after the end of the top object", true},
      {"property without =", &DelphiProject::dfm, "Left = 64", "Left 64", ParseFormFile, "= expected", true},
      {"program names another unit file", &DelphiProject::dpr, "in 'StaffMain.pas'", "in 'Unit1.pas'",
       CompileWithFpc, "StaffMain in 'Unit1.pas'", true},
      {"literal Delphi 7 refuses", &DelphiProject::pas, "'Staff list'", "'" + std::string(256, 's') + "'",
       CompileWithFpc, "StaffMain.pas(42): String literals may have at most 255 elements: this one has 256", true},
      {"line Delphi 7 refuses", &DelphiProject::dpr, "{$R *.res}", "{$R *.res}" + std::string(1014, ' '),
       CompileWithFpc, "StaffAdmin.dpr(7): Line too long: 1024 characters (at most 1023)", true},
      {"unknown member", &DelphiProject::pas, "edtName.Text :=", "edtName.Txt :=", CompileWithFpc, "no member \"Txt\"", true},
      {"TEdit has no Caption", &DelphiProject::pas, "edtName.Text :=", "edtName.Caption :=", CompileWithFpc,
       "no member \"Caption\"", true},
      {"method without body", &DelphiProject::pas, "function ShownCount: Integer;",
       "function ShownCount: Integer;\r\n    procedure Forgotten;", CompileWithFpc, "not solved \"Forgotten;\"", true},
      {"unit missing from uses", &DelphiProject::pas, "ADODB", "ADODBX", CompileWithFpc, "Can't find unit ADODBX", true},
      {"field without object", &DelphiProject::dfm, "object edtName: TEdit", "object edtOther: TEdit",
       CheckComponentsMatch, "field edtName: TEdit has no object", false},
      {"object without field", &DelphiProject::pas, "    edtName: TEdit;\r\n", "", CheckComponentsMatch,
       "object edtName: TEdit of the form file has no field", false},
      {"types differ", &DelphiProject::dfm, "object btnShow: TButton", "object btnShow: TLabel",
       CheckComponentsMatch, "field btnShow: TButton is an object of type TLabel", false},
      {"top object of another class", &DelphiProject::dfm, "object frmStaff: TfrmStaff", "object frmStaff: TForm1",
       CheckComponentsMatch, "top object is a TForm1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh project for every case, so that each holds a single fault.
    DelphiProject project = StaffProject();
    std::string& text = project.*c.file;
    const auto at = text.find(c.from);
    // Without this a changed template or project text would leave the case unbroken, and the
    // failure below would say nothing about the cause. It ends the whole test, so later cases do
    // not run.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);

    const FpcCheckResult result = c.check(project);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.log.find(c.inLog), std::string::npos) << result.log;
    if (c.keepsFiles) ExpectKeptAndRemove(result.log);
  }
}

TEST(BrokenProjects, FullCheckReportsEveryFailingPart) {
  DelphiProject project = StaffProject();
  // 17 is the length of "Result := FShown;" and 11 that of "object qry1"; both must change along
  // with the search text. If the text is not found, replace throws std::out_of_range.
  project.pas.replace(project.pas.find("Result := FShown;"), 17, "Result := FShow;");
  // The renamed object is still well-formed, so the form file parses, but the field qry1 loses its
  // object and qry2 has no field.
  project.dfm.replace(project.dfm.find("object qry1"), 11, "object qry2");
  const FpcCheckResult result = CheckDelphiProject(project);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.log.find("--- compile check failed"), std::string::npos) << result.log;
  // A check that passes adds no section to the log, which shows that the parts are judged
  // separately.
  EXPECT_EQ(result.log.find("--- form file check failed"), std::string::npos) << result.log;
  EXPECT_NE(result.log.find("--- components check failed"), std::string::npos) << result.log;
  // Compiling is the one failing check here that uses a work directory, so there is a single
  // directory to remove.
  ExpectKeptAndRemove(result.log);
}

// The staff project under other unit and form names, as a batch holds it.
DelphiProject StaffProjectNamed(const std::string& unit, const std::string& form) {
  // prgName and the program line stay StaffAdmin in every project of a batch; ProgramShape masks
  // the names that differ.
  DelphiProject project = StaffProject();
  // The checks build file names from unitName, so it must change together with the texts below.
  project.unitName = unit;
  // The word boundary also matches before the dot, so 'StaffMain.pas' in the uses clause becomes
  // 'U2.pas'. (T?) keeps an optional T: with form F2, frmStaff turns into F2 and TfrmStaff into
  // TF2. The name must not start with a digit, which would be read as part of the group number in
  // "$1".
  for (std::string* text : {&project.dpr, &project.pas, &project.dfm}) {
    *text = std::regex_replace(*text, std::regex("\\bStaffMain\\b"), unit);
    *text = std::regex_replace(*text, std::regex("\\b(T?)frmStaff\\b"), "$1" + form);
  }
  return project;
}

// A batch passes as its projects do one by one; a fault in one project fails
// the batch with a log naming that project or its file.
TEST(ProjectBatches, PassWholeAndNameTheProjectThatFails) {
  // Builds the three projects anew at each call, so a case's fault does not reach the next one.
  const auto batch = [] {
    return std::vector<DelphiProject>{StaffProjectNamed("U1", "F1"), StaffProjectNamed("U2", "F2"),
                                      StaffProjectNamed("U3", "F3")};
  };
  const FpcCheckResult whole = CheckDelphiProjects(batch());
  EXPECT_TRUE(whole.ok) << whole.log;

  const struct {
    const char* fault;
    std::string DelphiProject::*file;
    const char* from;
    const char* to;
    const char* inLog;
  } cases[] = {
      {"unit does not compile", &DelphiProject::pas, "Result := FShown;", "Result := FShow;", "U2.pas("},
      {"form file does not parse", &DelphiProject::dfm, "Caption = 'ID'", "Caption = 'ID", "U2.dfm: EParserError"},
      {"components differ", &DelphiProject::dfm, "object qry1", "object qry2", "--- U2\nfield qry1: TADOQuery"},
      {"program differs beyond the names", &DelphiProject::dpr, "Application.Run;", "Application.Run; Halt;",
       "--- U2\nthe program file differs from U1's"},
      {"program names another unit file", &DelphiProject::dpr, "in 'U2.pas'", "in 'U1.pas'", "U2 in 'U1.pas'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    std::vector<DelphiProject> projects = batch();
    // Breaks the second project on purpose. The first one is the pattern the other program files
    // are compared with, and the one whose own program is compiled, so a fault there would show up
    // differently.
    std::string& text = projects[1].*c.file;
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    const FpcCheckResult result = CheckDelphiProjects(projects);
    EXPECT_FALSE(result.ok);
    // Where the expected text starts with "--- U2\n", the fault must be the first one listed under
    // that project's heading, not just somewhere in the log.
    EXPECT_NE(result.log.find(c.inLog), std::string::npos) << result.log;
    ExpectKeptAndRemove(result.log);
  }
  // Unit names that differ in case alone are duplicates, as Pascal ignores case: both become "u1"
  // and the second insert into the set fails.
  EXPECT_THROW(CheckDelphiProjects({StaffProjectNamed("U1", "F1"), StaffProjectNamed("u1", "F2")}),
               std::invalid_argument);
}

TEST(BrokenProjects, UnreadableCaptionThrows) {
  DelphiProject project = DefaultProject();
  // 12 is a valid property value, so the form file still parses and the failure must come from the
  // type of the caption. 17 is the length of the text replaced.
  project.dfm.replace(project.dfm.find("Caption = 'Form1'"), 17, "Caption = 12");
  // Caught by hand, since EXPECT_THROW would not give access to the message, which is needed for
  // the reason and for the directory to remove.
  try {
    FormCaptionOf(project);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Caption is not a string"), std::string::npos) << e.what();
    ExpectKeptAndRemove(e.what());
  }
}

}  // namespace
}  // namespace scribant::testing
