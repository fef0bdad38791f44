// The hand-written target project and the Lazarus templates build with the
// real lazbuild; a project that cannot build fails with the compiler's words.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "FpcProcess.h"
#include "LazarusCheck.h"

namespace scribant::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kData = SCRIBANT_DATA_SOURCE_DIR;

LazarusProject Target() { return LoadLazarusProject(SCRIBANT_LAZARUS_TARGET_DIR); }

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder("<#(\\w+)>");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) names.insert((*it)[1]);
  return names;
}

std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    const std::string placeholder = "<#" + name + ">";
    for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size())
      text.replace(at, placeholder.size(), value);
  }
  return text;
}

// The four templates with the names and caption filled in, and every buffer
// empty or, when !emptyBuffers, still a placeholder.
LazarusProject FilledTemplates(const std::string& prgName, const std::string& unitName, const std::string& formName,
                               const std::string& captionLiteral, bool emptyBuffers = true) {
  const LazarusProject templates = LoadLazarusProject(kData / "LazarusTemplates");
  std::map<std::string, std::string> values{
      {"PrgName", prgName},         {"UnitName", unitName},  {"FormName", formName},
      {"TFormName", "T" + formName}, {"FormCaption", captionLiteral}};
  for (const char* buffer :
       {"AddUseGlobal", "AddUseLocal", "AddControl", "AddPrivateData", "AddPrivateFunc", "AddPublicData",
        "AddPublicFunc", "AddGlobalFunc", "AddFormFunc", "AddFormFuncHead", "AddControlDfm"})
    values[buffer] = emptyBuffers ? "" : std::string("<#") + buffer + ">";
  return {prgName, unitName, Filled(templates.lpr, values), Filled(templates.lpi, values),
          Filled(templates.pas, values), Filled(templates.lfm, values)};
}

// Whether text is the template with some text in place of each placeholder:
// the template's pieces between placeholders appear in order, the first at
// the start and the last at the end.
bool FillsTemplate(const std::string& text, const std::string& templateText) {
  static const std::regex placeholder("<#\\w+>");
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::sregex_iterator it(templateText.begin(), templateText.end(), placeholder), end; it != end; ++it) {
    pieces.push_back(templateText.substr(from, it->position() - from));
    from = it->position() + it->length();
  }
  pieces.push_back(templateText.substr(from));
  if (pieces.size() == 1) return text == pieces[0];
  if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
  std::size_t at = pieces.front().size();
  const std::size_t last = text.size() - pieces.back().size();
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = text.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  return at <= last;
}

// The target is what the templates give for Project1, Unit1 and Form1 with
// the Staff table's components and methods in the buffers.
TEST(LazarusTarget, IsTheTemplatesFilledIn) {
  const LazarusProject target = Target();
  const LazarusProject named = FilledTemplates("Project1", "Unit1", "Form1", "'Form1'", false);
  EXPECT_EQ(target.lpr, named.lpr);
  EXPECT_EQ(target.lpi, named.lpi);
  EXPECT_TRUE(FillsTemplate(target.pas, named.pas)) << target.pas;
  EXPECT_TRUE(FillsTemplate(target.lfm, named.lfm)) << target.lfm;
}

TEST(LazarusTarget, BuildsForTheNoguiAndTheDefaultWidgetSet) {
  for (WidgetSet widgetSet : {WidgetSet::NoGui, WidgetSet::Default}) {
    const LazarusResult built = LazbuildProject(Target(), widgetSet);
    EXPECT_TRUE(built.ok) << built.log;
  }
}

// Each Lazarus template takes the placeholders of its Delphi counterpart, so
// nothing the generator fills in is lost; the project file only names.
TEST(LazarusTemplates, TakeTheDelphiTemplatesPlaceholders) {
  const std::string sb = (kData / "SBTemplates").string() + "/";
  const LazarusProject lazarus = LoadLazarusProject(kData / "LazarusTemplates");
  EXPECT_EQ(Placeholders(lazarus.lpr), Placeholders(detail::ReadFile(sb + "Project1.dpr")));
  EXPECT_EQ(Placeholders(lazarus.pas), Placeholders(detail::ReadFile(sb + "Unit1.pas")));
  EXPECT_EQ(Placeholders(lazarus.lfm), Placeholders(detail::ReadFile(sb + "Unit1.dfm")));
  EXPECT_EQ(Placeholders(lazarus.lpi), (std::set<std::string>{"FormName", "PrgName", "UnitName"}));
}

TEST(LazarusTemplates, BuildWithTheDefaultAndWithOtherNames) {
  struct Case {
    const char *prgName, *unitName, *formName, *caption;
  };
  const Case cases[] = {
      {"Project1", "Unit1", "Form1", "'Form1'"},
      {"Demo", "MainUnit", "MainForm", "'员工信息 O''Brien'"},
      {"Demo", "MainUnit", "MainForm", "#21592#24037'1'"},
  };
  for (const Case& c : cases) {
    const LazarusResult built = LazbuildProject(FilledTemplates(c.prgName, c.unitName, c.formName, c.caption));
    EXPECT_TRUE(built.ok) << c.prgName << " " << c.caption << "\n" << built.log;
  }
}

TEST(LazbuildProject, FailsWithTheCompilersMessage) {
  LazarusProject broken = Target();
  broken.pas.replace(broken.pas.find("qry1.ExecSQL;"), 13, "qry1.ExecSQLL;");
  const LazarusResult built = LazbuildProject(broken);
  EXPECT_FALSE(built.ok);
  EXPECT_NE(built.log.find("Unit1.pas("), std::string::npos) << built.log;
  EXPECT_NE(built.log.find("Error: (5038) identifier idents no member \"ExecSQLL\""), std::string::npos) << built.log;
  static const std::regex kept("files kept in: (.*)\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(built.log, m, kept)) << built.log;
  EXPECT_TRUE(fs::exists(fs::path(m.str(1)) / "Unit1.pas"));
  fs::remove_all(m.str(1));
}

TEST(LoadLazarusProject, NamesTheFileItCannotRead) {
  try {
    LoadLazarusProject(SCRIBANT_LAZARUS_TARGET_DIR, "Project1", "Missing");
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "cannot read " + (fs::path(SCRIBANT_LAZARUS_TARGET_DIR) / "Missing.pas").string());
  }
}

}  // namespace
}  // namespace scribant::testing
