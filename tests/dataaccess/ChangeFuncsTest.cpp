#include "dataaccess/ChangeFuncs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "dataaccess/ValueHelpers.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::ChangeFunctionLines;
using testing::CodeFor;
using testing::Cp;

// One generator run with the exact lines it must append. The gen callbacks capture the table and
// target of the test by reference, so a case must not outlive them.
struct FuncCase {
    std::string name;
    std::function<void(FragmentBuffers&)> gen;
    LineList privateFuncs;
    LineList formFuncs;
};

// Starts from empty buffers, so equality also catches extra lines. The control buffers must stay
// empty because these generators write code only, no form objects.
void ExpectFunc(const FuncCase& c)
{
    FragmentBuffers b;
    c.gen(b);
    EXPECT_EQ(b.PrivateFuncs, c.privateFuncs) << c.name;
    EXPECT_EQ(b.FormFuncs, c.formFuncs) << c.name;
    EXPECT_TRUE(b.ControlDecls.empty() && b.ControlDfm.empty()) << c.name;
}

TEST(ChangeFuncs, StaffGolden)
{
    // The update takes SID beside ID: SID finds the row by its present key and ID is the value to
    // store, so a key can itself be changed. Pay, a float, is what makes HelpersCalled ask for the
    // two float helpers.
    const TableCode staff = testing::StaffCode();
    const MethodTarget target{"TForm1", "qry1", "con1", staff};
    const FuncCase cases[] = {
        {"insert", [&](FragmentBuffers& b) { testing::Gen(GenInsertFunc, MethodKind::Insert, b, target); },
         {"    function InsertStaff(const ID: Integer; Name: string; Pay: Double): Boolean;"},
         testing::StaffInsertLines()},
        {"update", [&](FragmentBuffers& b) { testing::Gen(GenUpdateFunc, MethodKind::Update, b, target); },
         {"    function UpdateStaff(const SID: string; const ID: Integer; Name: string; Pay: Double): Boolean;"},
         testing::StaffUpdateLines()},
        {"delete", [&](FragmentBuffers& b) { testing::Gen(GenDelFunc, MethodKind::Delete, b, target); },
         {"    function DelStaff(const SID: string): Boolean;"},
         testing::StaffDelLines()},
        {"float helper", [&](FragmentBuffers& b) { GenValueHelpers(b, HelpersCalled(ModelMethods(staff), OutputProfile::Delphi7), "TForm1"); },
         {"    function SqlFloat(const Value: Double): string;", "    function FloatShown(Field: TField): string;"},
         testing::FloatHelperLines()},
    };
    for (const auto& c : cases) ExpectFunc(c);
}

// Names that are not identifiers are spelled as identifiers with the real
// name in a comment; the SQL brackets them, and "?" cuts no line.
TEST(ChangeFuncs, AwkwardNamesBecomeIdentifiersAndBracketedSql)
{
    // The type "n?char" matches no known type, so the column is treated as text and passed through
    // QuotedStr. The table name T? becomes T_ in identifiers but stays [T?] in the SQL, and the
    // Chinese column name is spelled in Latin letters as XingMing.
    const TableCode table = CodeFor("T?", {{{"a?b", "int"}, {Cp("姓名"), "n?char"}}, {"a?b"}}, "q1", "c1");
    const std::string formClass = Cp("T窗体");
    const MethodTarget target{formClass, "q1", "c1", table};
    struct Case {
        std::string name;
        std::function<void(FragmentBuffers&)> gen;
        std::string decl, head, statement, formatCall;
    } cases[] = {
        {"insert", [&](FragmentBuffers& b) { testing::Gen(GenInsertFunc, MethodKind::Insert, b, target); },
         Cp("    function InsertT_(const a_b: Integer { a?b }; XingMing: string { 姓名 }): Boolean; { T? }"),
         Cp("function T窗体.InsertT_(const a_b: Integer { a?b }; XingMing: string { 姓名 }): Boolean;"),
         Cp("  voSql_InsertT_ = 'insert into [T?]([a?b], [姓名]) values( %d,  %s); '; "),
         "  ExeSql := Format(voSql_InsertT_, [a_b, QuotedStr(XingMing)]);"},
        {"update", [&](FragmentBuffers& b) { testing::Gen(GenUpdateFunc, MethodKind::Update, b, target); },
         Cp("    function UpdateT_(const SID: string; const a_b: Integer { a?b }; XingMing: string { 姓名 }): "
            "Boolean; { T? }"),
         Cp("function T窗体.UpdateT_(const SID: string; const a_b: Integer { a?b }; XingMing: string { 姓名 }): "
            "Boolean;"),
         Cp("  voSql_UpdateT_ = 'update [T?] set [a?b]= %d, [姓名]= %s where [a?b] =  %s ; '; "),
         "  ExeSql := Format(voSql_UpdateT_, [a_b, QuotedStr(XingMing), QuotedStr(SID)]);"},
        {"delete", [&](FragmentBuffers& b) { testing::Gen(GenDelFunc, MethodKind::Delete, b, target); },
         "    function DelT_(const SID: string): Boolean; { T? }", Cp("function T窗体.DelT_(const SID: string): Boolean;"),
         "  voSql_DelT_ = 'delete  from [T?] where [a?b] = %s; '; ", "  ExeSql := Format(voSql_DelT_, [QuotedStr(SID)]);"},
    };
    // The private declaration ends with the table's real name in a comment, while the head of the
    // body does not; the comments after the parameters appear in both.
    for (const auto& c : cases) {
        FragmentBuffers b;
        c.gen(b);
        EXPECT_EQ(b.PrivateFuncs, LineList{c.decl}) << c.name;
        EXPECT_EQ(b.FormFuncs, ChangeFunctionLines(c.head, c.statement, c.formatCall, "q1", "c1")) << c.name;
    }
}

// Parameters never hide what the body names, nor each other.
TEST(ChangeFuncs, ParametersKeepClearOfTheBodyAndOfEachOther)
{
    // Pascal ignores case, so the names compete without regard to it. SID is the update's own key
    // parameter, so the column SID becomes SID_2; the column sid then finds both SID and SID_2
    // taken and becomes sid_3. The reserved word type gets a bare underscore, and the remaining
    // names are ones the function body uses itself.
    const TableCode table = CodeFor("Pay Roll", {{{"SID", "int"}, {"sid", "int"}, {"type", "varchar"},
                                                 {"Result", "int"}, {"qry1", "int"}, {"Format", "int"},
                                                 {"ExeSql", "int"}, {"voSql_UpdatePay_Roll", "int"}},
                                                {"SID"}});
    std::vector<std::string> params;
    for (const ColumnCode& column : table.columns) params.push_back(column.param);
    EXPECT_EQ(params, (std::vector<std::string>{"SID_2", "sid_3", "type_", "Result_2", "qry1_2", "Format_2",
                                                "ExeSql_2", "voSql_UpdatePay_Roll_2"}));
    FragmentBuffers b;
    testing::Gen(GenUpdateFunc, MethodKind::Update, b, {"TForm1", "qry1", "con1", table});
    // Only the Pascal parameters are renamed. The SQL must keep the column names as the server
    // knows them, so SID and sid stand here without a suffix.
    EXPECT_EQ(b.FormFuncs[2], "  voSql_UpdatePay_Roll = 'update [Pay Roll] set SID= %d, sid= %d, type= %s, "
                              "Result= %d, qry1= %d, Format= %d, ExeSql= %d, voSql_UpdatePay_Roll= %d where SID =  %s ; '; ");
}

// Each type reaches the statement whole: integers as %d (bigint through
// Int64), floats through SqlFloat, exact numbers and the rest as quoted text.
TEST(ChangeFuncs, EveryKindOfValueReachesTheStatementWhole)
{
    // Every column is not null, so no Null helper comes between the value and Format. R uses %s
    // although it is a number, because SqlFloat has already turned it into text.
    const TableCode table = CodeFor("V", {{{"I", "int"}, {"B", "bigint"}, {"R", "real"}, {"D", "decimal"},
                                           {"M", "money"}, {"T", "datetime"}},
                                          {"I"}});
    FragmentBuffers b;
    testing::Gen(GenInsertFunc, MethodKind::Insert, b, {"TForm1", "qry1", "con1", table});
    EXPECT_EQ(b.PrivateFuncs[0], "    function InsertV(const I: Integer; B: Int64; R: Double; D: string; M: string; "
                                 "T: string): Boolean;");
    EXPECT_EQ(b.FormFuncs[2], "  voSql_InsertV = 'insert into V(I, B, R, D, M, T) values( %d,  %d,  %s,  %s,  %s,  %s); '; ");
    EXPECT_EQ(b.FormFuncs[7], "  ExeSql := Format(voSql_InsertV, [I, B, SqlFloat(R), QuotedStr(D), QuotedStr(M), "
                              "QuotedStr(T)]);");
}

// A "%" in a name would start a Format directive; an apostrophe would end the
// Pascal string.
// National text goes as N'...', so no character is lost to a code page;
// the key too, and a nullable column through its own helper.
TEST(ChangeFuncs, NationalTextIsWrittenAsUnicodeLiterals)
{
    // C is a plain varchar and keeps an ordinary quoted literal, which shows that the N prefix
    // follows the column type. SID takes the prefix because the key column K is nvarchar.
    const TableCode table = CodeFor("N", {{{"K", "nvarchar"}, {"A", "nchar"}, {"B", "ntext", true}, {"C", "varchar"},
                                           {"S", "sysname"}},
                                          {"K"}});
    FragmentBuffers b;
    testing::Gen(GenUpdateFunc, MethodKind::Update, b, {"TForm1", "qry1", "con1", table});
    EXPECT_EQ(b.FormFuncs[7], "  ExeSql := Format(voSql_UpdateN, ['N' + QuotedStr(K), 'N' + QuotedStr(A), "
                              "SqlNullNational(B), QuotedStr(C), 'N' + QuotedStr(S), 'N' + QuotedStr(SID)]);");
    // The helpers are appended to the buffers that already hold the update, so their lines are
    // looked up from the end. B, the one nullable national column, is what calls for
    // SqlNullNational.
    GenValueHelpers(b, HelpersCalled(ModelMethods(table), OutputProfile::Delphi7), "TForm1");
    EXPECT_EQ(b.PrivateFuncs.back(), "    function SqlNullNational(const Value: Variant): string;");
    EXPECT_EQ(b.FormFuncs[b.FormFuncs.size() - 3], "    Result := 'N' + QuotedStr(VarToStr(Value));");
}

TEST(ChangeFuncs, PercentAndApostropheInNamesAreEscaped)
{
    // The function name gets an underscore for the apostrophe, the space and the percent sign
    // alike. In the constant, Pascal reads '' as one apostrophe and Format turns %% into one
    // percent sign, so the server receives [O'Brien 100%].
    const TableCode table = CodeFor("O'Brien 100%", {{{"Rate%", "int"}}, {"Rate%"}});
    FragmentBuffers b;
    testing::Gen(GenDelFunc, MethodKind::Delete, b, {"TForm1", "qry1", "con1", table});
    EXPECT_EQ(b.FormFuncs[2], "  voSql_DelO_Brien_100_ = 'delete  from [O''Brien 100%%] where [Rate%%] = %s; '; ");
}

// Delphi 7 takes at most 255 elements in one string literal and 1023
// characters in one line: long statements come in pieces, long
// declarations and argument lists wrap.
TEST(ChangeFuncs, LongStatementsAndDeclarationsStayWithinDelphiLimits)
{
    // Sixty names of 15 or 16 characters make 951 characters, and 59 separators of two bring the
    // list to 1069, so the column names alone exceed both limits.
    std::vector<Column> columns;
    for (int i = 1; i <= 60; ++i) columns.push_back({"Column_Number_" + std::to_string(i), "varchar"});
    const TableCode table = CodeFor("Wide", {columns, {"Column_Number_1"}});
    FragmentBuffers b;
    testing::Gen(GenInsertFunc, MethodKind::Insert, b, {"TForm1", "qry1", "con1", table});
    testing::Gen(GenUpdateFunc, MethodKind::Update, b, {"TForm1", "qry1", "con1", table});
    for (const LineBuffer* lines : {&b.PrivateFuncs, &b.FormFuncs})
        for (const std::string_view line : *lines) EXPECT_LE(line.size(), 1023u) << line;
    // Two methods on one line each would give two declaration lines; more than two proves that a
    // declaration was wrapped.
    EXPECT_GT(b.PrivateFuncs.size(), 2u);
    // The insert constant: pieces joined by "+", each within 255 bytes.
    std::string statement;
    // The insert was generated first, so the first "const" line is its own and the statement
    // starts on the next line.
    size_t i = std::find(b.FormFuncs.begin(), b.FormFuncs.end(), "const") - b.FormFuncs.begin() + 1;
    // When no "const" line is found, the index is one past the size, and the assertion ends the
    // test before it is used.
    ASSERT_LT(i, b.FormFuncs.size());
    EXPECT_EQ(b.FormFuncs[i].rfind("  voSql_InsertWide = 'insert into Wide(Column_Number_1, ", 0), 0u);
    // Joins the literals back into one statement. The first and last apostrophe of a line delimit
    // its piece, which holds none itself because the names are plain, so the distance minus one is
    // its length. A piece ending in "' +" promises another line and "'; " ends the constant.
    for (;; ++i) {
        const std::string_view line = b.FormFuncs[i];
        const size_t open = line.find('\''), close = line.rfind('\'');
        EXPECT_LE(close - open - 1, 255u) << line;
        statement += line.substr(open + 1, close - open - 1);
        if (line.ends_with("'; ")) break;
        EXPECT_TRUE(line.ends_with("' +")) << line;
    }
    // The start, the end and the passage from column 60 to the values are checked on the joined
    // text, so a break between two pieces cannot make these checks fail.
    EXPECT_EQ(statement.rfind("insert into Wide(Column_Number_1, Column_Number_2, ", 0), 0u);
    EXPECT_TRUE(statement.ends_with(" %s,  %s); ")) << statement;
    EXPECT_NE(statement.find("Column_Number_59, Column_Number_60) values( %s,  %s,"), std::string::npos);
}

TEST(ChangeFuncs, AppendAfterWhatTheBuffersHold)
{
    // The generators must append: lines already in the buffers, here one in each, stay first and
    // unchanged.
    FragmentBuffers b;
    b.PrivateFuncs = {"p"};
    b.FormFuncs = {"f"};
    const TableCode staff = testing::StaffCode();
    testing::Gen(GenDelFunc, MethodKind::Delete, b, {"TForm1", "qry1", "con1", staff});
    EXPECT_EQ(b.PrivateFuncs, (LineList{"p", "    function DelStaff(const SID: string): Boolean;"}));
    EXPECT_EQ(b.FormFuncs, testing::Joined({{"f"}, testing::StaffDelLines()}));
}

}  // namespace
}  // namespace scribant
