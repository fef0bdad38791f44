#pragma once

// The user's work on a saved Staff project, made in the files on disk as the
// IDE makes it, and the checks that a regenerate kept it: for the engine's
// scenario (RegenerateScenario) and the window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/OutputProfile.h"
#include "dataaccess/TableColumns.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TempDir.h"

namespace scribant::testing {

class SavedProjectEdits {
public:
    SavedProjectEdits(std::string dir, OutputProfile profile)
        : dir_(std::move(dir)), profile_(profile), nl_(profile == OutputProfile::Lazarus ? "\n" : "\r\n")
    {
    }

    std::string Path(const std::string& name) const { return dir_ + name; }
    std::string Unit() const { return ReadFile(Path("Unit1.pas")); }
    std::string Form() const { return ReadFile(FormPath()); }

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
        WriteFile(FormPath(), form);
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

    // The form as the IDE leaves it after its first save: `resave` gets the
    // file's text and gives what the IDE writes.
    void ResaveTheForm(const std::function<std::string(const std::string&)>& resave)
    {
        WriteFile(FormPath(), resave(Form()));
    }

    // What a user does in the IDE: moves an edit, changes the form's caption,
    // drops a button on the form and double-clicks it (the IDE adds its
    // field and its handler's declaration after the form's components and
    // the handler's body before the unit's end), adds a unit to the uses and
    // a line to a generated method.
    void EditInTheDesigner()
    {
        std::string form = Form();
        ReplaceIn(form, "Caption = 'Form1'", "Caption = 'Staff list'");
        const size_t edit = form.find("object edtName: TEdit");
        ASSERT_NE(edit, std::string::npos);
        const size_t left = form.find("Left = ", edit);
        form.replace(left, form.find(nl_, left) - left, "Left = 300");
        ReplaceLast(form, "end" + nl_, "  object Button1: TButton" + nl_ + "    Left = 400" + nl_ + "    Top = 200" + nl_ +
                                            "    Width = 75" + nl_ + "    Height = 25" + nl_ + "    Caption = 'Hello'" +
                                            nl_ + "    OnClick = Button1Click" + nl_ + "  end" + nl_ + "end" + nl_);
        WriteFile(FormPath(), form);

        std::string unit = Unit();
        ReplaceIn(unit, "uses" + nl_ + "  ", "uses" + nl_ + "  StrUtils, ");
        const std::string handler = "    procedure Button1Click(Sender: TObject);" + nl_;
        const size_t fieldsEnd = std::min(unit.find("    procedure "), unit.find("  private" + nl_));
        unit.insert(fieldsEnd, "    Button1: TButton;" + nl_);
        ReplaceIn(unit, "  private" + nl_, handler + "  private" + nl_);
        const size_t show = unit.find("procedure TForm1.ShowStaff");
        ASSERT_NE(show, std::string::npos);
        const size_t begin = unit.find(nl_ + "begin" + nl_, show) + nl_.size() + 5 + nl_.size();
        unit.insert(begin, "  Tag := Length(LeftStr(SID, 1));" + nl_);
        ReplaceLast(unit, "end.", "procedure TForm1.Button1Click(Sender: TObject);" + nl_ + "begin" + nl_ +
                                      "  Caption := ReverseString(Caption);" + nl_ + "end;" + nl_ + nl_ + "end.");
        WriteFile(Path("Unit1.pas"), unit);
    }

    // Every edit of EditInTheDesigner is still there.
    void ExpectTheDesignerEdits() const
    {
        const std::string unit = Unit(), form = Form();
        for (const std::string& kept : std::vector<std::string>{"uses" + nl_ + "  StrUtils, ", "    Button1: TButton;" + nl_, "    procedure Button1Click(Sender: TObject);",
              "  Tag := Length(LeftStr(SID, 1));" + nl_, "  Caption := ReverseString(Caption);" + nl_})
            EXPECT_NE(unit.find(kept), std::string::npos) << kept;
        for (const std::string& kept : std::vector<std::string>{"Caption = 'Staff list'", "object edtName: TEdit",
                                                                "Left = 300", "OnClick = Button1Click" + nl_})
            EXPECT_NE(form.find(kept), std::string::npos) << kept;
        const size_t edit = form.find("object edtName: TEdit");
        EXPECT_EQ(form.find("Left = ", edit), form.find("Left = 300", edit));
    }

    // Staff with Pay dropped and `more` added.
    static std::vector<Column> StaffWithoutPay(std::vector<Column> more)
    {
        std::vector<Column> columns = StaffColumns();
        columns.pop_back();
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    }

    static std::vector<Column> StaffWith(std::vector<Column> more)
    {
        std::vector<Column> columns = StaffColumns();
        columns.insert(columns.end(), more.begin(), more.end());
        return columns;
    }

private:
    std::string FormPath() const { return Path(profile_ == OutputProfile::Lazarus ? "Unit1.lfm" : "Unit1.dfm"); }
    static void ReplaceIn(std::string& text, const std::string& from, const std::string& to) { Replace(text, from, to); }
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

    std::string dir_;
    OutputProfile profile_;
    std::string nl_;
};

}  // namespace scribant::testing
