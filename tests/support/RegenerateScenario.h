#pragma once

// Regenerating an edited project as a user does it: generate Staff and save;
// edit the unit (a unit added to the uses clause, a private field, a method
// with its body) and the form (an edit moved, the caption changed) on disk;
// add a column; generate and save again with merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SessionState.h"
#include "generate/Commands.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TempDir.h"

namespace scribant::testing {

class RegenerateScenario {
public:
    RegenerateScenario(SessionState& state, std::string dir, OutputProfile profile)
        : state_(state), dir_(std::move(dir)), profile_(profile), nl_(profile == OutputProfile::Lazarus ? "\n" : "\r\n")
    {
        inputs_.project.cbProfile = profile;
        inputs_.controls.seTAdoConNum = 1;
        inputs_.controls.seTAdoQryNum = 1;
        inputs_.dataAccess.edtTabName = "Staff";
    }

    std::string Path(const std::string& name) const { return dir_ + name; }
    std::string Unit() const { return ReadFile(Path("Unit1.pas")); }
    std::string Form() const { return ReadFile(Path(profile_ == OutputProfile::Lazarus ? "Unit1.lfm" : "Unit1.dfm")); }

    // Generates Staff with `columns` and saves it, merging any file that
    // differs. Returns the outcome.
    SaveOutcome GenerateAndSave(const std::vector<Column>& columns)
    {
        FixedColumns table{{columns, {"ID"}}};
        GeneratedProject project;
        actGenCodeExecute(state_, inputs_, project, &table);
        auto outcome = actSaveFileExecute(state_, dir_, {project.names, project.tabs, &project.tabs},
                                          [](const SavePlan&) { return SaveChoice::Merge; });
        EXPECT_TRUE(outcome);
        return outcome.value_or(SaveOutcome{});
    }

    // The user's edits, made in the files on disk.
    void EditAsAUser()
    {
        std::string unit = Unit();
        Replace(unit, "uses" + nl_ + "  ", "uses" + nl_ + "  StrUtils, ");
        Replace(unit, "{ Private declarations }", "{ Private declarations }" + nl_ + "    FShown: Integer;" + nl_ +
                                                      "    procedure Greet;");
        ReplaceLast(unit, "end.", "procedure TForm1.Greet;" + nl_ + "begin" + nl_ + "  FShown := Length(LeftStr('ab', 1));" +
                                     nl_ + "end;" + nl_ + nl_ + "end.");
        WriteFile(Path("Unit1.pas"), unit);
        std::string form = Form();
        Replace(form, "Caption = 'Form1'", "Caption = 'Staff list'");
        const size_t edit = form.find("object edtName: TEdit");
        ASSERT_NE(edit, std::string::npos);
        const size_t left = form.find("Left = ", edit);
        form.replace(left, form.find(nl_, left) - left, "Left = 300");
        WriteFile(Path(profile_ == OutputProfile::Lazarus ? "Unit1.lfm" : "Unit1.dfm"), form);
    }

    // Every edit of EditAsAUser is still there.
    void ExpectTheUsersEdits() const
    {
        const std::string unit = Unit(), form = Form();
        for (const std::string& kept : {"uses" + nl_ + "  StrUtils, ", "    FShown: Integer;" + nl_ + "    procedure Greet;",
                                        std::string("procedure TForm1.Greet;")})
            EXPECT_NE(unit.find(kept), std::string::npos) << kept;
        EXPECT_NE(form.find("Caption = 'Staff list'"), std::string::npos);
        EXPECT_NE(form.find("object edtName: TEdit" + nl_ + "    Left = 300"), std::string::npos);
    }

    // The user's own change of the insert's statement, which the generator
    // changes too when a column is added.
    void EditTheInsertStatement()
    {
        std::string unit = Unit();
        Replace(unit, "  voSql_InsertStaff = 'insert into", "  voSql_InsertStaff = 'insert /* audited */ into");
        WriteFile(Path("Unit1.pas"), unit);
    }

    static std::vector<Column> StaffWith(std::vector<Column> more)
    {
        std::vector<Column> columns = StaffColumns();
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    }

private:
    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    static void ReplaceLast(std::string& text, const std::string& from, const std::string& to)
    {
        const size_t at = text.rfind(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    SessionState& state_;
    std::string dir_;
    OutputProfile profile_;
    std::string nl_;
    MainWindowInputs inputs_;
};

}  // namespace scribant::testing
