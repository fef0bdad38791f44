/*
 * Checks the model that stands between a table's columns and the code written for them.
 * ModelMethods turns a named table into methods, each with its key values, written values and
 * flags, plus a sentence for each omission. The first two tests read that model directly; the
 * later ones pass it on to HelpersCalled, SqlTextArg and GenSqldbInsertFunc, to see that both
 * output profiles draw the right Pascal from the same values.
 */
#include "dataaccess/MethodModel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dataaccess/ColumnPass.h"
#include "dataaccess/SqldbMethods.h"
#include "tests/dataaccess/StaffGolden.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::CodeFor;

// Keeps the order of the model, so comparing the result checks the sequence of the methods as well
// as their presence.
std::vector<MethodKind> Kinds(const TableMethods& methods)
{
    std::vector<MethodKind> kinds;
    for (const MethodModel& method : methods.methods) kinds.push_back(method.kind);
    return kinds;
}

std::vector<std::string> Params(const std::vector<StatementValue>& values)
{
    std::vector<std::string> params;
    for (const StatementValue& value : values) params.emplace_back(value.param);
    return params;
}

// Which methods a table gets, and the sentence for each thing left out.
TEST(MethodModel, MethodsFollowTheKeyAndWhatCanBeWritten)
{
    // The identity column and the timestamp are both filled by the server, so a table of just
    // these two has nothing for an update to set and gets none, while its insert stays.
    const Column id{"ID", "int", false, true}, stamp{"Stamp", "timestamp"}, name{"Name", "varchar"};
    const struct {
        const char* what;
        TableColumns table;
        std::vector<MethodKind> kinds;
        std::vector<std::string> omissions;
    } cases[] = {
        {"keyed", {{{"ID", "int"}, name}, {"ID"}},
         {MethodKind::Show, MethodKind::Insert, MethodKind::Update, MethodKind::Delete}, {}},
        {"keyless", {{{"ID", "int"}, name}, {}}, {MethodKind::Show, MethodKind::Insert},
         {"No update or delete: T has neither a primary key nor a unique key of NOT NULL columns, so nothing finds "
          "exactly one of its rows"}},
        {"nothing to write", {{id, stamp}, {"ID"}}, {MethodKind::Show, MethodKind::Insert, MethodKind::Delete},
         {"Stamp is not written: the server fills it"}},
    };
    for (const auto& c : cases) {
        const TableCode code = CodeFor("T", c.table);
        const TableMethods methods = ModelMethods(code);
        EXPECT_EQ(Kinds(methods), c.kinds) << c.what;
        EXPECT_EQ(methods.omissions.size(), c.omissions.size()) << c.what;
        // EXPECT_EQ lets the test go on after a wrong count, so the loop stops at the shorter
        // list. Twenty characters are compared, enough to tell the sentences apart: "No update or
        // delete:" or "Stamp is not written".
        for (size_t i = 0; i < c.omissions.size() && i < methods.omissions.size(); ++i)
            EXPECT_EQ(methods.omissions[i].substr(0, 20), c.omissions[i].substr(0, 20)) << c.what;
    }
}

// The key finds the row by its texts, in key order (bytes for a binary
// column); insert and update write what the server does not fill, NULL
// where it is allowed; insert hands back the identity, update and delete
// count the rows.
TEST(MethodModel, ValuesOfKeysServerFilledColumnsNullAndBytes)
{
    // The flags after the type are nullable, identity and computed, in that order: Line is the
    // identity, Note may be NULL, Total is computed. Stamp needs no flag, as its type alone marks
    // it as filled by the server.
    const TableCode code = CodeFor("Lines", {{{"Line", "int", false, true},
                                              {"Order", "varbinary"},
                                              {"Product", "int"},
                                              {"Note", "nvarchar", true},
                                              {"Total", "money", false, false, true},
                                              {"Stamp", "rowversion"}},
                                             {"Order", "Product"}});
    const TableMethods methods = ModelMethods(code);
    const MethodModel& show = *methods.Find(MethodKind::Show);
    // The S in front keeps a key value apart from a written value of the same column: Order is
    // both, as SOrder here and as Order in the insert below.
    EXPECT_EQ(Params(show.key), (std::vector<std::string>{"SOrder", "SProduct"}));
    EXPECT_TRUE(show.key[0].Binary());
    // The kind is a pointer to a shared description, so this compares which description is used,
    // not its contents.
    EXPECT_EQ(show.key[1].kind, &kTextValue) << "an int key travels as its text";
    EXPECT_TRUE(show.written.empty());

    const MethodModel& insert = *methods.Find(MethodKind::Insert);
    EXPECT_EQ(Params(insert.written), (std::vector<std::string>{"Order", "Product", "Note"}));
    EXPECT_TRUE(insert.written[2].nullable && insert.written[2].national);
    // Compares addresses: the model points at the column inside code instead of holding a copy, so
    // code must outlive the model.
    EXPECT_EQ(insert.identity, &code.columns[0]);
    EXPECT_TRUE(insert.key.empty());
    EXPECT_FALSE(insert.reportsRowsTouched);

    const MethodModel& update = *methods.Find(MethodKind::Update);
    // Update writes the key columns too, so a row's key can itself be changed; the separate key
    // values still find the old row.
    EXPECT_EQ(Params(update.written), Params(insert.written));
    EXPECT_EQ(update.identity, nullptr);
    EXPECT_TRUE(update.reportsRowsTouched && methods.Find(MethodKind::Delete)->reportsRowsTouched);
    EXPECT_EQ(methods.omissions.size(), 2u) << "Total and Stamp; the identity is handed back, not left out";
}

// Each profile's helpers follow from the values it writes: Delphi's SQL
// text needs a writer per kind and a null helper per nullable kind; a
// Lazarus parameter takes values as they are but for a float's digits.
TEST(MethodModel, HelpersFollowTheValuesEachProfileWrites)
{
    const TableCode code = CodeFor("T", {{{"Key", "binary"}, {"Rate", "float", true}, {"Title", "nvarchar", true},
                                          {"Price", "decimal"}},
                                         {"Key"}});
    const TableMethods methods = ModelMethods(code);
    // The order of the names counts as well. Rate, a nullable float, brings both SqlFloat and
    // SqlNullFloat, while Price adds no more than DecimalShown.
    EXPECT_EQ(HelpersCalled(methods, OutputProfile::Delphi7),
              (std::vector<std::string_view>{"SqlFloat", "SqlBinary", "BinaryText", "FloatShown", "DecimalShown",
                                             "SqlNullFloat", "SqlNullNational"}));
    // The SqlNull helpers drop out here, and FloatText joins right after SqlFloat.
    EXPECT_EQ(HelpersCalled(methods, OutputProfile::Lazarus),
              (std::vector<std::string_view>{"SqlFloat", "FloatText", "SqlBinary", "BinaryText", "FloatShown",
                                             "DecimalShown"}));
}

// How each emitter renders one written value: Delphi as a Format argument
// of its SQL text, Lazarus as the statement parameter's assignment.
TEST(MethodModel, EachEmitterRendersAValueOfEachKind)
{
    // Every column is called N, so in the nchar row the quoted 'N' is the SQL prefix of a national
    // string and the bare N is the Pascal parameter. In the sqldb texts a nullable int or text
    // goes through Value, a Variant that can carry Null, where the typed properties cannot.
    const struct {
        Column column;
        std::string ado;
        std::string sqldb;
    } cases[] = {
        {{"N", "int"}, "N", "    qry1.ParamByName('N').AsInteger := N;"},
        {{"N", "int", true}, "SqlNullInt(N)", "    qry1.ParamByName('N').Value := N;"},
        {{"N", "bigint"}, "N", "    qry1.ParamByName('N').AsLargeInt := N;"},
        {{"N", "float"}, "SqlFloat(N)", "    qry1.ParamByName('N').Value := FloatText(N);"},
        {{"N", "float", true}, "SqlNullFloat(N)", "    qry1.ParamByName('N').Value := FloatText(N);"},
        {{"N", "money"}, "QuotedStr(N)", "    qry1.ParamByName('N').AsString := N;"},
        {{"N", "varchar", true}, "SqlNullText(N)", "    qry1.ParamByName('N').Value := N;"},
        {{"N", "nchar"}, "'N' + QuotedStr(N)", "    qry1.ParamByName('N').AsString := N;"},
        {{"N", "ntext", true}, "SqlNullNational(N)", "    qry1.ParamByName('N').Value := N;"},
        {{"N", "image"}, "SqlBinary(N)", "    qry1.ParamByName('N').Value := N;"},
    };
    for (const auto& c : cases) {
        // The key K comes first and is written too, so the column under test is always written[1].
        const TableCode code = CodeFor("T", {{{"K", "int"}, c.column}, {"K"}});
        const TableMethods methods = ModelMethods(code);
        const MethodModel& insert = *methods.Find(MethodKind::Insert);
        EXPECT_EQ(SqlTextArg(insert.written[1]), c.ado) << c.column.type;
        FragmentBuffers b;
        GenSqldbInsertFunc(b, {"TForm1", "qry1", "con1", code}, insert);
        // Looks for the whole line, indentation included, anywhere in the method, so the lines
        // around it may change without failing this test.
        EXPECT_NE(std::find(b.FormFuncs.begin(), b.FormFuncs.end(), c.sqldb), b.FormFuncs.end()) << c.column.type;
    }
}

}  // namespace
}  // namespace scribant
