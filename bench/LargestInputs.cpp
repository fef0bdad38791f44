/*
 * Builds the heaviest input set the benchmarks feed to the generator: Largest sets the counts and
 * captions and takes its columns from WideTable.
 */
#include "bench/LargestInputs.h"

#include <iterator>

namespace scribant {

namespace {

constexpr const char* kServerTypes[] = {
    "image",    "text",        "uniqueidentifier", "tinyint",  "smallint",   "int",       "smalldatetime",
    "real",     "money",       "datetime",         "float",    "sql_variant", "ntext",    "bit",
    "decimal",  "numeric",     "smallmoney",       "bigint",   "varbinary",  "varchar",   "binary",
    "char",     "timestamp",   "nvarchar",         "sysname",  "nchar"};

}  // namespace

TableColumns WideTable()
{
    TableColumns table;
    for (int i = 0; i < 1024; ++i) {
        std::string name = "Column" + std::to_string(i) + "_";
        // Cuts or pads to exactly 60 bytes; the index comes before the padding, so the names stay
        // distinct.
        name.resize(60, 'x');
        // The list holds 26 types, so column 26 is image again, and 1024 columns use each type at
        // least 39 times.
        table.columns.push_back({name, kServerTypes[i % std::size(kServerTypes)]});
    }
    // The key is the first column, an image.
    table.keyColumns = {table.columns.front().name};
    return table;
}

Case Largest()
{
    Case c{"Largest", {}, WideTable()};
    const std::string longText(60, 'L');
    c.inputs.project.edtFormCaption = longText;
    ControlSetInputs& k = c.inputs.controls;
    k.seTLabelNum = k.seTEditNum = k.seTButtonNum = k.seTAdoConNum = k.seTAdoQryNum = 9999;
    k.edtLabelCaption = longText;
    k.edtBtnCaption = std::string(30, '\xD6') + longText;  // half Chinese: "\xD6\xD6" is one character
    c.inputs.dataAccess.edtTabName = "Staff";
    return c;
}
}  // namespace scribant
