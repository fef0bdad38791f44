// The three generated files of a whole project, compared byte for byte with
// the files in tests/generated/golden/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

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

class GoldenProject : public testing::SessionTest {};

// The control-set example (two labels, an edit, a button, a connection and a
// query) with the Staff table's methods.
TEST_F(GoldenProject, ControlSetExampleWithTheStaffTable)
{
    MainWindowInputs inputs;
    ControlSetInputs& c = inputs.controls;
    c.seTLabelNum = 2;
    c.seTEditNum = c.seTButtonNum = c.seTAdoConNum = c.seTAdoQryNum = 1;
    inputs.dataAccess.edtTabName = "Staff";
    testing::FixedColumns staff{{testing::StaffColumns(), {"ID"}}};
    GeneratedProject generated;
    actGenCodeExecute(state, inputs, generated, &staff);
    CodeTabs& tabs = generated.tabs;
    ExpectGolden("Staff/Project1.dpr", tabs.mmoDpr);
    ExpectGolden("Staff/Unit1.pas", tabs.mmoPas);
    ExpectGolden("Staff/Unit1.dfm", tabs.mmoDfm);
}

}  // namespace
}  // namespace scribant
