// Regenerating a saved project keeps the user's edits: each save keeps the
// texts as generated in .scribant/, and the next save merges the user's
// changes since then onto the new texts.
#include <filesystem>

#include "core/Error.h"
#include "generate/Commands.h"
#include "tests/core/SessionFixture.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// A unit whose lines the user and the generator each change.
std::string Unit(const std::string& uses, const std::string& fields, const std::string& body)
{
    return "unit Unit1;\r\n\r\ninterface\r\n\r\nuses " + uses + ";\r\n\r\ntype\r\n  TForm1 = class(TForm)\r\n" + fields +
           "  end;\r\n\r\nimplementation\r\n\r\n" + body + "end.\r\n";
}

class MergeOnSave : public testing::SessionTest {
protected:
    std::string Out(const std::string& name) const { return dir.path() + name; }

    // Saves `tabs` as generated, answering a question with `choice`.
    std::optional<SaveOutcome> Save(const ProjectTexts& tabs, SaveChoice choice = SaveChoice::Merge)
    {
        return actSaveFileExecute(state, testing::Fp(dir.path()), {names, tabs, &tabs}, [&](const SavePlan& plan) {
            asked.push_back(plan);
            return choice;
        });
    }

    ProjectNames names;
    std::vector<SavePlan> asked;
    const std::string userBody = "procedure TForm1.FormCreate(Sender: TObject);\r\nbegin\r\n  Caption := 'mine';\r\nend;\r\n\r\n";
};

TEST_F(MergeOnSave, KeepsTheUsersEditsInTheNewTextAndTheOldFileAsItsBackup)
{
    const ProjectTexts first{"program\r\n", Unit("Forms", "    edtID: TEdit;\r\n", ""), "form\r\n", ""};
    ASSERT_TRUE(Save(first));
    EXPECT_TRUE(asked.empty());  // nothing there yet
    EXPECT_EQ(ReadFile(Out(".scribant/Unit1.pas")), first.unit);

    // The user writes a handler; the table gains a column.
    const std::string edited = Unit("Forms", "    edtID: TEdit;\r\n", userBody);
    WriteFile(Out("Unit1.pas"), edited);
    const ProjectTexts second{"program\r\n", Unit("Forms", "    edtID: TEdit;\r\n    edtName: TEdit;\r\n", ""), "form\r\n", ""};
    const auto outcome = Save(second);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].targets[1].base);
    EXPECT_FALSE(asked[0].targets[1].merge);  // merged only once merging is chosen

    const std::string merged = Unit("Forms", "    edtID: TEdit;\r\n    edtName: TEdit;\r\n", userBody);
    EXPECT_EQ(ReadFile(Out("Unit1.pas")), merged);
    EXPECT_EQ(ReadFile(Out("Unit1.~pas")), edited);
    EXPECT_EQ(ReadFile(Out(".scribant/Unit1.pas")), second.unit);  // the next base is the new generation
    ASSERT_EQ(outcome->merged.size(), 1u);
    EXPECT_EQ(outcome->merged[0].index, 1u);
    EXPECT_EQ(outcome->merged[0].text, merged);
    EXPECT_EQ(outcome->Conflicts(), 0);
    EXPECT_FALSE(std::filesystem::exists(Out("Project1.~dpr")));  // unchanged files are left alone
}

TEST_F(MergeOnSave, OverlappingEditsGetConflictMarkersAndAreCountedAndNamed)
{
    const auto body = [](const char* caption) {
        return "procedure TForm1.FormCreate(Sender: TObject);\r\nbegin\r\n  Caption := '" + std::string(caption) +
               "';\r\nend;\r\n\r\n";
    };
    ASSERT_TRUE(Save({"program\r\n", Unit("Forms", "", body("base")), "form\r\n", ""}));
    WriteFile(Out("Unit1.pas"), Unit("Forms, Dialogs", "", body("mine")));
    const auto outcome = Save({"program\r\n", Unit("Forms, Variants", "", body("theirs")), "form\r\n", ""});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->Conflicts(), 1);
    ASSERT_EQ(outcome->merged.size(), 1u);
    EXPECT_EQ(outcome->merged[0].conflicts, std::vector<std::string>{"TForm1.FormCreate"});
    EXPECT_EQ(ReadFile(Out("Unit1.pas")),
              Unit("Forms, Variants, Dialogs", "",
                   "procedure TForm1.FormCreate(Sender: TObject);\r\nbegin\r\n<<<<<<< Unit1.pas (yours)\r\n"
                   "  Caption := 'mine';\r\n=======\r\n  Caption := 'theirs';\r\n>>>>>>> Unit1.pas (generated)\r\n"
                   "end;\r\n\r\n"));
    EXPECT_EQ(ReadFile(Out("Unit1.~pas")), Unit("Forms, Dialogs", "", body("mine")));
}

// Files saved before bases were kept, and files whose base is gone, are
// replaced as before, with consent, or not at all.
TEST_F(MergeOnSave, WithoutABaseTheFileCanOnlyBeReplaced)
{
    WriteFile(Out("Unit1.pas"), "older project\r\n");
    const ProjectTexts tabs{"program\r\n", Unit("Forms", "", ""), "form\r\n", ""};
    EXPECT_FALSE(Save(tabs, SaveChoice::Cancel));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].targets[1].base);
    EXPECT_FALSE(std::filesystem::exists(Out(".scribant")));
    const auto outcome = Save(tabs, SaveChoice::Merge);  // nothing to merge with: replaced
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->merged.empty());
    EXPECT_EQ(ReadFile(Out("Unit1.pas")), tabs.unit);
    EXPECT_EQ(ReadFile(Out("Unit1.~pas")), "older project\r\n");
}

// A user who edited in the window saves the edits; the base stays the text
// as generated, so the edits count as the user's at the next merge.
TEST_F(MergeOnSave, TheBaseIsTheGeneratedTextNotTheEditedTab)
{
    const ProjectTexts generated{"program\r\n", Unit("Forms", "", ""), "form\r\n", ""};
    ProjectTexts edited = generated;
    edited.unit = Unit("Forms", "", userBody);
    ASSERT_TRUE(actSaveFileExecute(state, testing::Fp(dir.path()), {names, edited, &generated}));
    EXPECT_EQ(ReadFile(Out("Unit1.pas")), edited.unit);
    EXPECT_EQ(ReadFile(Out(".scribant/Unit1.pas")), generated.unit);

    ASSERT_TRUE(Save({"program\r\n", Unit("Forms", "    btnShow: TButton;\r\n", ""), "form\r\n", ""}));
    EXPECT_EQ(ReadFile(Out("Unit1.pas")), Unit("Forms", "    btnShow: TButton;\r\n", userBody));
}

// Lazarus files are UTF-8 with LF breaks on disk: the merge works on those
// bytes and hands the window engine text back.
TEST_F(MergeOnSave, LazarusFilesMergeAsTheyAreOnDisk)
{
    names.Profile = OutputProfile::Lazarus;
    const ProjectTexts first{"program\r\n", Unit("Forms", "", ""), "form\r\n", "lpi\r\n"};
    ASSERT_TRUE(Save(first));
    EXPECT_EQ(ReadFile(Out(".scribant/Unit1.pas")), FileBytes(names.Profile, first.unit));
    const std::string caption = testing::Cp("  Caption := '员工';\r\n");
    WriteFile(Out("Unit1.pas"), FileBytes(names.Profile, Unit("Forms", "", "begin\r\n" + caption + "end;\r\n")));
    const auto outcome = Save({"program\r\n", Unit("Forms, DB", "", ""), "form\r\n", "lpi\r\n"});
    ASSERT_TRUE(outcome);
    const std::string merged = Unit("Forms, DB", "", "begin\r\n" + caption + "end;\r\n");
    EXPECT_EQ(ReadFile(Out("Unit1.pas")), FileBytes(names.Profile, merged));
    ASSERT_EQ(outcome->merged.size(), 1u);
    EXPECT_EQ(outcome->merged[0].text, merged);
}

}  // namespace
}  // namespace scribant
