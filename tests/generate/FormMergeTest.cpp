// Form files merge by object and property, so a form the IDE re-saved in
// its own way merges with the generator's new text wherever the two changed
// different things.
#include <gtest/gtest.h>

#include "generate/FormMerge.h"
#include "generate/FormTree.h"

namespace scribant {
namespace {

// A generated form, trailing blanks and all.
const std::string kBase =
    "object Form1: TForm1 \r\n"
    "  Left = 192 \r\n"
    "  Top = 107 \r\n"
    "  Caption = 'Form1' \r\n"
    "  object lbl1: TLabel \r\n"
    "    Left = 8 \r\n"
    "    Top = 8 \r\n"
    "    Caption = 'ID' \r\n"
    "  end \r\n"
    "  object edtID: TEdit \r\n"
    "    Left = 80 \r\n"
    "    Top = 8 \r\n"
    "  end \r\n"
    "  object lbl2: TLabel \r\n"
    "    Left = 8 \r\n"
    "    Top = 32 \r\n"
    "    Caption = 'Old' \r\n"
    "  end \r\n"
    "  object btnShow: TButton \r\n"
    "    Left = 8 \r\n"
    "    Top = 56 \r\n"
    "  end \r\n"
    "end \r\n";

// The same form after a save in the IDE: blanks gone, properties in the
// IDE's order, TabOrder added.
const std::string kResaved =
    "object Form1: TForm1\r\n"
    "  Left = 192\r\n"
    "  Top = 107\r\n"
    "  Caption = 'Form1'\r\n"
    "  object lbl1: TLabel\r\n"
    "    Left = 8\r\n"
    "    Top = 8\r\n"
    "    Caption = 'ID'\r\n"
    "  end\r\n"
    "  object edtID: TEdit\r\n"
    "    Top = 8\r\n"
    "    Left = 80\r\n"
    "    TabOrder = 0\r\n"
    "  end\r\n"
    "  object lbl2: TLabel\r\n"
    "    Left = 8\r\n"
    "    Top = 32\r\n"
    "    Caption = 'Old'\r\n"
    "  end\r\n"
    "  object btnShow: TButton\r\n"
    "    Left = 8\r\n"
    "    Top = 56\r\n"
    "    TabOrder = 1\r\n"
    "  end\r\n"
    "end\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The generator's next text: lbl2 (a dropped column) gone, a new column's
// label and edit after edtID, the button moved down.
std::string Regenerated()
{
    std::string text = Replaced(kBase,
                                "  object lbl2: TLabel \r\n    Left = 8 \r\n    Top = 32 \r\n    Caption = 'Old' \r\n  end \r\n",
                                "  object lbl3: TLabel \r\n    Left = 8 \r\n    Top = 32 \r\n    Caption = 'Name' \r\n  end \r\n"
                                "  object edtName: TEdit \r\n    Left = 80 \r\n    Top = 32 \r\n  end \r\n");
    return Replaced(text, "    Top = 56 \r\n", "    Top = 80 \r\n");
}

StructuralMerge Merged(const std::string& yours, const std::string& generated = Regenerated())
{
    auto merged = MergeForms(kBase, yours, generated, "Unit1.dfm");
    EXPECT_TRUE(merged);
    return merged.value_or(StructuralMerge{});
}

TEST(FormTree, WritesBackEveryByteOfMultiLineValues)
{
    const std::string form =
        "object Form1: TForm1\n"
        "  Caption = 'a' + \n"
        "    'b'#13#10'(c' +\n"
        "    'd'\n"
        "  Lines.Strings = (\n"
        "    'one)'\n"
        "    'two')\n"
        "  Picture.Data = {\n"
        "    0A54426974}\n"
        "  Columns = <\n"
        "    item\n"
        "      Title.Caption = '<x'\n"
        "      Sub = <\n"
        "        item\n"
        "        end>\n"
        "    end>\n"
        "  Empty = <>\n"
        "\n"
        "  Options = [a, b]\n"
        "  ConnectionString = \n"  // a long string starts on the next line
        "    'Provider=A;' +\n"
        "    'B'\n"
        "  Hint =\n"  // as the IDE writes it, with no blank after the sign
        "    'long'\n"
        "  inline Frame1: TFrame1\n"
        "  end\n"
        "end\n";
    const auto tree = ParseFormTree(form);
    ASSERT_TRUE(tree);
    const FormObject& root = tree->root;
    EXPECT_EQ(root.Text(), form);
    ASSERT_EQ(root.properties.size(), 8u);
    EXPECT_EQ(root.properties[0].value, "'a' +\n'b'#13#10'(c' +\n'd'");
    EXPECT_EQ(root.properties[3].name, "Columns");
    EXPECT_EQ(root.properties[4].name, "Empty");
    EXPECT_EQ(root.properties[6].value, "\n'Provider=A;' +\n'B'");
    EXPECT_EQ(root.properties[7].value, "\n'long'");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "Frame1");
}

TEST(FormTree, RefusesWhatIsNoForm)
{
    for (const char* text : {"", "unit Unit1;\n", "object Form1: TForm1\n  Left = 1\n", "object Form1: TForm1\nend\nx\n",
                             "object Form1: TForm1\n  object a: TA\n  end\n  Left = 1\nend\n"})
        EXPECT_FALSE(ParseFormTree(text)) << text;
}

// The IDE's re-save of the whole file is no change of the user's: the
// generator's changes arrive, the rest keeps the re-saved bytes.
TEST(FormMerge, AFormResavedByTheIdeTakesTheGeneratorsChangesInItsOwnStyle)
{
    const StructuralMerge merged = Merged(kResaved);
    EXPECT_TRUE(merged.conflicts.empty());
    EXPECT_EQ(merged.text,
              "object Form1: TForm1\r\n  Left = 192\r\n  Top = 107\r\n  Caption = 'Form1'\r\n"
              "  object lbl1: TLabel\r\n    Left = 8\r\n    Top = 8\r\n    Caption = 'ID'\r\n  end\r\n"
              "  object edtID: TEdit\r\n    Top = 8\r\n    Left = 80\r\n    TabOrder = 0\r\n  end\r\n"
              "  object lbl3: TLabel\r\n    Left = 8\r\n    Top = 32\r\n    Caption = 'Name'\r\n  end\r\n"
              "  object edtName: TEdit\r\n    Left = 80\r\n    Top = 32\r\n  end\r\n"
              "  object btnShow: TButton\r\n    Left = 8\r\n    Top = 80\r\n    TabOrder = 1\r\n  end\r\nend\r\n");
}

// Blanks after the values stay wherever the IDE did not drop them.
TEST(FormMerge, AnUneditedFormTakesTheNewTextByteForByte)
{
    const StructuralMerge merged = Merged(kBase);
    EXPECT_TRUE(merged.conflicts.empty());
    EXPECT_EQ(merged.text, Regenerated());
}

TEST(FormMerge, TheUsersChangesAndTheGeneratorsMeetWithoutConflict)
{
    std::string yours = Replaced(kResaved, "  Caption = 'Form1'\r\n", "  Caption = 'Staff'\r\n");
    yours = Replaced(yours, "    Top = 8\r\n    Left = 80\r\n", "    Top = 8\r\n    Left = 300\r\n");  // edtID moved
    yours = Replaced(yours, "    TabOrder = 1\r\n  end\r\n",
                     "    TabOrder = 1\r\n  end\r\n  object Button1: TButton\r\n    Left = 8\r\n    Top = 120\r\n"
                     "    OnClick = Button1Click\r\n  end\r\n");
    const StructuralMerge merged = Merged(yours);
    EXPECT_TRUE(merged.conflicts.empty());
    for (const char* kept : {"  Caption = 'Staff'\r\n", "    Top = 8\r\n    Left = 300\r\n",
                             "  object Button1: TButton\r\n    Left = 8\r\n    Top = 120\r\n    OnClick = Button1Click\r\n",
                             "  object edtName: TEdit\r\n", "    Top = 80\r\n    TabOrder = 1\r\n"})
        EXPECT_NE(merged.text.find(kept), std::string::npos) << kept << "\n" << merged.text;
    EXPECT_EQ(merged.text.find("lbl2"), std::string::npos);
}

struct ConflictCase {
    const char* name;
    std::string yours;
    std::string generated;
    std::vector<std::string> conflicts;
    std::string marked;  // in the merged text
};

TEST(FormMerge, ConflictsAreMarkedAndNamedByObjectAndProperty)
{
    const ConflictCase cases[] = {
        {"the same caption changed differently", Replaced(kResaved, "'Form1'", "'Mine'"),
         Replaced(Regenerated(), "'Form1'", "'Theirs'"), {"Form1.Caption"},
         "<<<<<<< Unit1.dfm (yours)\r\n  Caption = 'Mine'\r\n=======\r\n  Caption = 'Theirs'\r\n"
         ">>>>>>> Unit1.dfm (generated)\r\n"},
        {"a dropped object the user changed", Replaced(kResaved, "'Old'", "'Older'"), Regenerated(), {"lbl2"},
         "<<<<<<< Unit1.dfm (yours)\r\n  object lbl2: TLabel\r\n    Left = 8\r\n    Top = 32\r\n    Caption = 'Older'\r\n"
         "  end\r\n=======\r\n>>>>>>> Unit1.dfm (generated)\r\n"},
        {"a removed property the generator changed", Replaced(kResaved, "  Top = 107\r\n", ""),
         Replaced(Regenerated(), "  Top = 107 \r\n", "  Top = 99 \r\n"), {"Form1.Top"},
         "<<<<<<< Unit1.dfm (yours)\r\n=======\r\n  Top = 99\r\n>>>>>>> Unit1.dfm (generated)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StructuralMerge merged = Merged(c.yours, c.generated);
        EXPECT_EQ(merged.conflicts, c.conflicts);
        EXPECT_NE(merged.text.find(c.marked), std::string::npos) << merged.text;
        EXPECT_FALSE(ParseFormTree(merged.text));  // no reader takes it until resolved
    }
}

// An object the generator dropped goes when the user left it alone, even
// re-saved; one the user removed stays removed.
TEST(FormMerge, DroppedAndRemovedObjectsStayGone)
{
    std::string yours = Replaced(kResaved, "  object lbl1: TLabel\r\n    Left = 8\r\n    Top = 8\r\n    Caption = 'ID'\r\n  end\r\n", "");
    yours = Replaced(yours, "    Caption = 'Old'\r\n", "    Caption = 'Old'\r\n    TabOrder = 2\r\n");  // the IDE's, not the user's
    const StructuralMerge merged = Merged(yours);
    EXPECT_TRUE(merged.conflicts.empty());
    EXPECT_EQ(merged.text.find("lbl1"), std::string::npos);
    EXPECT_EQ(merged.text.find("lbl2"), std::string::npos);
}

}  // namespace
}  // namespace scribant
