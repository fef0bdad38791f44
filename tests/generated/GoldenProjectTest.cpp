// The three generated files of a whole project, compared byte for byte with
// the files in tests/generated/golden/.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dataaccess/DataAccessStage.h"
#include "generate/Commands.h"
#include "tests/core/SessionFixture.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

namespace fs = std::filesystem;

// On a difference the generated text is written beside the test program, with
// the command that makes it the new golden file.
void ExpectGolden(const std::string& name, const std::string& actual)
{
    const fs::path golden = fs::path(std::getenv("SCRIBANT_SOURCE_DIR")) / "tests/generated/golden" / name;
    const std::string expected = testing::ReadFile(golden.string());
    if (actual == expected) return;
    const fs::path written = fs::absolute("golden-actual") / name;
    fs::create_directories(written.parent_path());
    testing::WriteFile(written.string(), actual);
    const auto [at, ignored] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    ADD_FAILURE() << name << " differs from its golden file from byte " << (at - expected.begin())
                  << "; the generated text is in " << written << ". If the change is intended:\n  cp "
                  << written << " " << golden;
}

// Every file below `dir`, with its size and modification time.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> DirectoryState(const std::string& dir)
{
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

class GoldenProject : public testing::SessionTest {};

// The control-set example (two labels, an edit, a button, a connection and a
// query) with the Staff table's methods, from generate itself: a function of
// the inputs, the templates and the columns, which writes nothing and gives
// the same bytes every time.
TEST_F(GoldenProject, ControlSetExampleWithTheStaffTable)
{
    MainWindowInputs inputs;
    ControlSetInputs& c = inputs.controls;
    c.seTLabelNum = 2;
    c.seTEditNum = c.seTButtonNum = c.seTAdoConNum = c.seTAdoQryNum = 1;
    inputs.dataAccess.edtTabName = "Staff";
    testing::FixedColumns staff{{testing::StaffColumns(), {"ID"}}};
    ProjectTexts templates;
    LoadTemplates(state.DataDir, OutputProfile::Delphi7, templates);
    const auto before = DirectoryState(dir.path());
    const GeneratedProject project = Generate(inputs, templates, ReadChosenTable(inputs.dataAccess, &staff));
    ExpectGolden("Staff/Project1.dpr", project.texts.program);
    ExpectGolden("Staff/Unit1.pas", project.texts.unit);
    ExpectGolden("Staff/Unit1.dfm", project.texts.form);
    EXPECT_EQ(project.names.PrgName, "Project1");
    EXPECT_FALSE(project.notice);

    const GeneratedProject again = Generate(inputs, templates, ReadChosenTable(inputs.dataAccess, &staff));
    EXPECT_EQ(again.texts.program, project.texts.program);
    EXPECT_EQ(again.texts.unit, project.texts.unit);
    EXPECT_EQ(again.texts.form, project.texts.form);
    EXPECT_EQ(DirectoryState(dir.path()), before);  // no file written, not even the settings
}

}  // namespace
}  // namespace scribant
